// The stand-up show played as a player plays it, in both languages: from the
// main menu's Stand-up button through the entry card into the show room, a
// whole show by taps (right and wrong punchlines, an answer left to time
// out, the waves, the lives running out, the closing lines), the score
// table, and Quit Game back to the main menu. The jokes are known to the
// test from the shipped jokes file, as a player who knows them would; the
// show's dice are a seeded stub.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "runtime/files.h"
#include "shell/find.h"
#include "standup/show_random.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"
#include "support/player.h"
#include "support/stage_taps.h"

using testsupport::GameBoot;
using testsupport::textDrawnBy;
using testsupport::textsDrawn;

namespace {

// The jokes file as its author wrote it.
struct Script {
  std::vector<std::string> intro, bye;
  struct Joke {
    std::string setup, right, wrong;
  };
  std::vector<Joke> jokes;
  const Joke* bySetup(const std::string& s) const {
    for (const Joke& j : jokes)
      if (j.setup == s) return &j;
    return nullptr;
  }
};

Script readScript(const std::string& file) {
  std::ifstream in(std::string(VELSOR_SOURCE_DIR) + "/assets/convs/" + file);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  Script s;
  size_t i = 1;
  for (; i < lines.size() && lines[i] != "-1"; ++i) s.intro.push_back(lines[i]);
  for (++i; i < lines.size() && lines[i] != "0"; ++i) s.bye.push_back(lines[i]);
  for (; i + 4 < lines.size(); i += 5) s.jokes.push_back({lines[i + 1], lines[i + 2], lines[i + 3]});
  return s;
}

struct Case {
  const char* systemLanguage;
  const char* jokesFile;
  const char* startPrompt;  // the entry card's blinking prompt
  const char* startButton;
  const char* tableTitle;
  const char* showLine;     // the table's line of the last show
};

class StandUpShow : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    uint64_t state = 20240611;
    velsor::showrand::setSource([state]() mutable {
      state = state * 6364136223846793005ULL + 1442695040888963407ULL;
      return static_cast<double>(state >> 11) / 9007199254740992.0;
    });
    testsupport::BootOptions o;
    o.language = GetParam().systemLanguage;
    o.settings = "[Settings]\nstandUp=on\n";
    game = std::make_unique<GameBoot>(o);
    player = std::make_unique<testsupport::Player>(*game);
    script = readScript(GetParam().jokesFile);
  }
  void TearDown() override {
    player.reset();
    game.reset();
    velsor::showrand::setSource({});
  }

  rt::Engine& engine() { return game->engine(); }
  std::string balloon() { return textDrawnBy(engine(), "objStandup_baloon"); }
  std::string score() { return textDrawnBy(engine(), "objStandup_Mic"); }
  std::vector<std::string> punchlines() {
    std::vector<std::string> out;
    for (const rt::DrawCmd* c : textsDrawn(engine()))
      if (c->owner.rfind("objStandup_button_", 0) == 0) out.push_back(c->text);
    return out;
  }
  bool shouted(const std::string& word) {
    for (const rt::DrawCmd* c : textsDrawn(engine(), "objStandup_crowdText"))
      if (c->text == word) return true;
    return false;
  }
  // Spectators on screen.
  int spectators() {
    int n = 0;
    const rt::View& v = rt::view();
    for (const rt::DrawCmd& c : engine().lastFrameCommands())
      if (c.kind == rt::DrawCmd::Sprite && c.owner == "objStandup_Audience" && c.x > v.x && c.x < v.x + v.w) ++n;
    return n;
  }
  bool waitFor(const std::function<bool()>& seen, int frames) { return player->waitUntil(seen, frames); }
  // A tap on the stage away from everything (the top of the view).
  void tapStage() { player->tapRoom(rt::view().x + rt::view().w / 2, 60); }

  // One joke: waits for its setup, asks for the punchlines and answers with
  // the right one, a wrong one, or nothing. Returns the joke told.
  enum class Answer { Right, Wrong, None };
  const Script::Joke* tellJoke(Answer a) {
    const Script::Joke* j = nullptr;
    EXPECT_TRUE(waitFor([&] { return (j = script.bySetup(balloon())) != nullptr; }, 1500)) << "no setup came";
    if (!j) return nullptr;
    tapStage();
    EXPECT_TRUE(waitFor([&] { return punchlines().size() == 3; }, 60)) << "no punchlines for " << j->setup;
    const std::vector<std::string> shown = punchlines();
    EXPECT_NE(std::find(shown.begin(), shown.end(), j->right), shown.end());
    // The answer timer is drawn while the robot waits.
    bool pie = false;
    for (const rt::DrawCmd& c : engine().lastFrameCommands()) pie |= c.kind == rt::DrawCmd::TriangleFan;
    EXPECT_TRUE(pie);
    game->step(12);  // the buttons take presses after their first frames
    std::string said;
    if (a == Answer::None) {
      said = "...";
    } else {
      said = a == Answer::Right ? j->right : j->wrong;
      EXPECT_TRUE(testsupport::tapText(*game, *player, said));
    }
    EXPECT_TRUE(waitFor([&] { return balloon() == said; }, 400)) << "the robot did not say " << said;
    EXPECT_TRUE(punchlines().empty());
    tapStage();  // the verdict
    return j;
  }

  std::unique_ptr<GameBoot> game;
  std::unique_ptr<testsupport::Player> player;
  Script script;
};

TEST_P(StandUpShow, AWholeShowByTapsFromTheMainMenuAndBack) {
  const Case& c = GetParam();
  ASSERT_TRUE(game->started());
  ASSERT_TRUE(testsupport::toMainMenu(*game));
  game->step(30);
  rt::Instance* standUp = rt::instanceNamed("button_standUp");
  ASSERT_NE(standUp, nullptr);
  player->tapOn(standUp);

  // The entry card fades in; a tap before the prompt does nothing.
  game->step(4);
  player->tapRoom(rt::view().x + 100, 200);
  EXPECT_EQ(rt::roomName(), "rm_menu");
  ASSERT_TRUE(waitFor([&] { return testsupport::spriteDrawn(engine(), c.startPrompt) > 0; }, 60));
  // The tap that enters the show lands where New Game stands under the card.
  player->tapRoom(rt::view().x + rt::view().w / 2, 128);
  game->step(2);
  ASSERT_EQ(rt::roomName(), "rm_standupBot");
  game->step(60);
  EXPECT_EQ(rt::roomName(), "rm_standupBot");  // no new game started as well
  EXPECT_FALSE(rt::instanceNamedExists("verrin"));

  // The menu behind the closed curtains: Start.
  ASSERT_TRUE(waitFor([&] { return testsupport::spriteDrawn(engine(), c.startButton) > 0; }, 60));
  player->tapOn("button_standupStart");
  EXPECT_TRUE(waitFor([&] { return testsupport::spriteDrawn(engine(), "spr_curtain") == 0; }, 200));

  // The opening lines, one tap each.
  ASSERT_TRUE(waitFor([&] { return balloon() == script.intro.front(); }, 200));
  EXPECT_EQ(spectators(), 6);
  EXPECT_EQ(score(), "0");
  for (size_t i = 1; i < script.intro.size(); ++i) {
    tapStage();
    ASSERT_TRUE(waitFor([&] { return balloon() == script.intro[i]; }, 60)) << i;
  }
  tapStage();

  // Three right punchlines: 10, 15 and 20 points; the third brings flowers.
  const char* points[] = {"10", "25", "45"};
  for (const char* p : points) {
    ASSERT_NE(tellJoke(Answer::Right), nullptr);
    EXPECT_TRUE(waitFor([&] { return score() == p; }, 10)) << "score " << score() << ", wanted " << p;
    EXPECT_TRUE(waitFor([&] { return shouted("Ah!"); }, 10));
  }
  ASSERT_TRUE(waitFor([&] { return testsupport::spriteDrawn(engine(), "spr_standup_flowers2_fly") > 0; }, 120));
  // The robot runs for the flowers: a held key moves it across the stage.
  engine().keyDown(rt::Key::Right);
  game->step(40);
  engine().keyUp(rt::Key::Right);
  game->step(200);
  tapStage();

  // A wrong punchline: boos, a spectator walks out, tomatoes fly.
  ASSERT_NE(tellJoke(Answer::Wrong), nullptr);
  EXPECT_TRUE(waitFor([&] { return shouted("Buh!"); }, 10));
  EXPECT_TRUE(waitFor([&] { return testsupport::spriteDrawn(engine(), "spr_standup_tomato_fly") > 0; }, 120));
  EXPECT_TRUE(waitFor([&] { return spectators() == 5; }, 200));

  // An answer left to time out: "..." and a miss.
  ASSERT_NE(tellJoke(Answer::None), nullptr);
  EXPECT_TRUE(waitFor([&] { return spectators() == 4; }, 200));

  // Three more misses end the show: the last brings no wave.
  for (int left = 3; left >= 1; --left) {
    ASSERT_NE(tellJoke(Answer::Wrong), nullptr);
    EXPECT_TRUE(waitFor([&] { return spectators() == left; }, 200));
  }
  EXPECT_EQ(spectators(), 1);  // one stays to the end

  // The closing lines, one tap each; then the curtains close.
  ASSERT_TRUE(waitFor([&] { return balloon() == script.bye.front(); }, 200));
  EXPECT_EQ(testsupport::spriteDrawn(engine(), "spr_standup_tomato_fly"), 0);
  for (size_t i = 1; i < script.bye.size(); ++i) {
    tapStage();
    ASSERT_TRUE(waitFor([&] { return balloon() == script.bye[i]; }, 60)) << i;
  }
  const std::string finalScore = score();
  tapStage();

  // The table of the best shows comes up over the curtains, with this one.
  ASSERT_TRUE(waitFor([&] { return testsupport::textShown(engine(), c.tableTitle); }, 400));
  EXPECT_TRUE(testsupport::textShown(engine(), "PIMBO"));
  EXPECT_TRUE(testsupport::textShown(engine(), std::string(c.showLine) + finalScore +
                                                   (std::string(c.systemLanguage) == "en" ? " points" : " pontos")));
  EXPECT_TRUE(testsupport::textShown(engine(), "DORVAN"));
  game->step(10);
  player->tapOn("button_standupBack");
  EXPECT_FALSE(testsupport::textShown(engine(), c.tableTitle));
  ASSERT_TRUE(waitFor([&] { return testsupport::spriteDrawn(engine(), c.startButton) > 0; }, 30));

  // The score stays in the settings file, beside the other settings.
  std::string settings;
  ASSERT_TRUE(rt::readWholeFile(game->userDir().file("settings.ini"), settings));
  EXPECT_NE(settings.find("[Standup]"), std::string::npos);
  EXPECT_NE(settings.find("standUp"), std::string::npos);

  // Quit Game: the title in the show room, then the main menu there.
  rt::Instance* quit = rt::instanceNamed("button_standupQuit");
  ASSERT_NE(quit, nullptr);
  player->tapOn(quit);
  ASSERT_TRUE(waitFor([&] { return rt::instanceNamedExists("title"); }, 10));
  ASSERT_TRUE(waitFor([&] {
    rt::Instance* t = rt::instanceNamed("title");
    return t && t->image_speed == 0;
  }, 300));
  tapStage();
  ASSERT_TRUE(waitFor([&] { return rt::instanceNamedExists("button_newGame"); }, 30));
  EXPECT_EQ(rt::roomName(), "rm_standupBot");
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, StandUpShow,
    ::testing::Values(Case{"en", "standupJokes_EN_us.qvd.gm", "spr_startMenu_EN", "spr_standup_start", "Best shows",
                           "This show: "},
                      Case{"pt", "standupJokes_PT.qvd.gm", "spr_startMenu_PT", "spr_standup_comecar",
                           "Melhores espetáculos", "Este espetáculo: "}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.systemLanguage); });

}  // namespace
