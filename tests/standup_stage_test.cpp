// The show on stage, run in the real stand-up room: the answer time and its
// timer, scoring with the meter and the combo, the waves and what they
// throw, the audience, pause and resume, Quit Menu during a throw, the end
// of a show and Quit Game.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "runtime/audio.h"
#include "shell/achievements.h"
#include "shell/corner_button.h"
#include "shell/curtains.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/online.h"
#include "shell/sound.h"
#include "standup/audience.h"
#include "standup/balloon.h"
#include "standup/items_manager.h"
#include "standup/mic.h"
#include "standup/punchline_buttons.h"
#include "standup/score_table.h"
#include "standup/show_random.h"
#include "standup/stage.h"
#include "standup/stage_texts.h"
#include "standup/standup_bot.h"
#include "standup/standup_menu.h"
#include "standup/thrown_items.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

std::function<double()> seeded(uint64_t s) {
  return [s]() mutable {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(s >> 11) / 9007199254740992.0;
  };
}

// An online service that records what the show posts.
struct FakeOnline : OnlineService {
  bool up = true;
  std::vector<std::string>* log;
  explicit FakeOnline(std::vector<std::string>* l, bool available) : up(available), log(l) {}
  bool networkConnected() const override { return up; }
  bool signedIn() const override { return up; }
  bool available() const override { return up; }
  void startSignIn() override {}
  void postAchievement(const std::string& id, int) override { log->push_back("ach " + id); }
  void postScore(const std::string& board, long long score) override {
    log->push_back("score " + board + " " + std::to_string(score));
  }
  void showLeaderboards() override { log->push_back("leaderboards"); }
};

struct Stage : ::testing::Test {
  std::unique_ptr<GameBoot> game;
  std::vector<std::string> online;

  void SetUp() override {
    showrand::setSource(seeded(5));
    testsupport::BootOptions o;
    o.settings = "[Settings]\nstandUp=on\nlanguage=EN_us\n";
    game = std::make_unique<GameBoot>(o);
    ASSERT_TRUE(testsupport::toMainMenu(*game));
    g.standUpOn = 1;  // as the main menu's Stand-up button leaves it
    rt::gotoRoom("rm_standupBot");
    game->step(30);
  }
  void TearDown() override {
    game.reset();
    showrand::setSource({});
    setOnlineService(nullptr);
  }

  bool waitFor(const std::function<bool()>& f, int frames) { return game->stepUntil(f, frames) >= 0; }
  void tap() { game->engine().tapAt(viewCentreX(), 60); }
  void tapOn(const rt::Instance* i) { testsupport::tapOn(*game, i); }
  StandupBot* bot() { return standupBot(); }

  // Start, and the opening lines tapped away: the first setup stands still.
  StandupBot* toFirstSetup() {
    tapOn(rt::instanceFirst<StandupStartButton>());
    EXPECT_TRUE(waitFor([&] { return bot() && bot()->state == "Intro"; }, 300));
    for (size_t i = 0; i < bot()->introLines.size(); ++i) tap();
    EXPECT_TRUE(waitFor([&] { return setupStill(); }, 200));
    return bot();
  }
  bool setupStill() {
    StandupBalloon* b = rt::instanceFirst<StandupBalloon>();
    return bot() && bot()->state == "Start" && b && b->still;
  }
  // From a still setup: the punchlines are up.
  void ask() {
    tap();
    EXPECT_TRUE(waitFor([&] { return bot()->state == ""; }, 60));
  }
  // The punchlines are up: a right or wrong one is pressed, and the verdict
  // is tapped once the answer stands still.
  void answer(bool right) {
    game->step(StandupQuestionButton::kGuardFrames + 1);
    rt::Instance* b = right ? static_cast<rt::Instance*>(rt::instanceFirst<StandupRightQuestion>())
                            : rt::instanceFirst<StandupWrongQuestion>();
    ASSERT_NE(b, nullptr);
    tapOn(b);
    verdictWhenStill();
  }
  void verdictWhenStill() {
    ASSERT_TRUE(waitFor([&] {
      StandupBalloon* bl = rt::instanceFirst<StandupBalloon>();
      return bot()->state == "Repeat" && bl && bl->still;
    }, 100));
    tap();
  }
  // A whole joke; then back at the next still setup.
  void joke(bool right) {
    ask();
    answer(right);
    ASSERT_TRUE(waitFor([&] { return setupStill() || bot()->state == "End"; }, 2500));
  }
  // The flying things' positions.
  std::map<rt::InstanceId, std::pair<double, double>> flights() {
    std::map<rt::InstanceId, std::pair<double, double>> m;
    for (StandupThrown* t : rt::instances<StandupThrown>()) m[t->id()] = {t->x, t->y};
    return m;
  }
  bool anyPaused() {
    const auto& table = game->engine().assets().sounds();
    for (size_t i = 0; i < table.size(); ++i)
      if (rt::audioIsPaused(rt::SoundId{static_cast<int>(i)})) return true;
    return false;
  }
};

TEST_F(Stage, AnswerTimeShrinksASecondEveryFiveJokesDownToTwo) {
  StandupBot* b = toFirstSetup();
  const std::vector<std::pair<int, int>> table = {{1, 8}, {5, 8}, {6, 7}, {10, 7}, {11, 6}, {15, 6}, {16, 5},
                                                  {20, 5}, {21, 4}, {25, 4}, {26, 3}, {30, 3}, {31, 2}, {90, 2}};
  for (auto [joke, seconds] : table) EXPECT_EQ(b->answerTimeFor(joke), seconds * rt::kFps) << "joke " << joke;
}

TEST_F(Stage, TheTimerPieGoesFromGreenToRedAsTheTimeRunsOut) {
  toFirstSetup();
  ask();
  // The pie of the frame the buttons came: full, from the top round.
  auto pie = [&]() -> const rt::DrawCmd* {
    for (const rt::DrawCmd& c : game->engine().lastFrameCommands())
      if (c.kind == rt::DrawCmd::TriangleFan) return &c;
    return nullptr;
  };
  const int total = bot()->punchlineTimer;
  ASSERT_EQ(total, 8 * rt::kFps);
  struct Step {
    int left;
    rt::Colour colour;
  };
  // Green the first 2 seconds (a quarter), red the last sixth (1.33 s).
  const std::vector<Step> steps = {{180, 0x00C700}, {179, 0x5ED400}, {120, 0x5ED400}, {119, 0xC7C700},
                                   {80, 0xC7C700}, {79, 0xC76900}, {40, 0xC76900}, {39, 0xFF0000}};
  for (const Step& s : steps) {
    ASSERT_TRUE(waitFor([&] { return bot()->alarm[2] == s.left; }, total));
    const rt::DrawCmd* p = pie();
    ASSERT_NE(p, nullptr) << s.left;
    EXPECT_EQ(p->vertices.back().colour, s.colour) << "frames left " << s.left;
    // The centre, then one vertex a degree from the shrinking edge to the top.
    const double a = 360.0 * s.left / total - 270;
    EXPECT_EQ(p->vertices.size(), static_cast<size_t>(std::lround(a) + 270 + 2)) << s.left;
  }
  EXPECT_EQ(answerPieColour(0.75), 0x00C700u);
  EXPECT_EQ(answerPieColour(1.0 / 6), 0xC76900u);
}

TEST_F(Stage, QuestionBalloonsAndTheirRowsFollowTheLongestPunchline) {
  struct Row {
    size_t chars;
    QuestionBalloon size;
    double spacing;
  };
  for (const Row& r : {Row{25, QuestionBalloon::Medium, 28}, Row{26, QuestionBalloon::Big, 32},
                       Row{40, QuestionBalloon::Big, 32}, Row{41, QuestionBalloon::Wide, 32}}) {
    EXPECT_EQ(questionBalloonFor(std::string(r.chars, 'a')), r.size) << r.chars;
    // Characters, not bytes: "é" is one.
    EXPECT_EQ(questionBalloonFor(std::string(r.chars - 1, 'a') + "\xC3\xA9"), r.size) << r.chars;
    double x1, y1, x2, y2;
    punchlineRowPlace(r.size, 500, 156, 1, x1, y1);
    punchlineRowPlace(r.size, 500, 156, 2, x2, y2);
    EXPECT_DOUBLE_EQ(y2 - y1, r.spacing);
    EXPECT_DOUBLE_EQ(x1, x2);
  }
}

TEST_F(Stage, TheMeterAndTheComboScoreEveryVerdict) {
  StandupBot* b = toFirstSetup();
  struct After {
    bool right;
    int pontos, meter, combo, lifes, comboLight;
  };
  // Three right: 10, 15, 20 (a flower wave at the top); then at the top the
  // combo grows (20 x 2); a miss empties the meter; right again: 1.
  const std::vector<After> verdicts = {{true, 10, 3, 1, 6, 0},  {true, 25, 4, 1, 6, 0}, {true, 45, 5, 1, 6, 0},
                                       {true, 85, 5, 2, 6, 1},  {false, 85, 0, 1, 5, 0}, {true, 86, 1, 1, 5, 0}};
  int flowerWaves = 0;
  for (const After& v : verdicts) {
    const int before = b->pontos;
    ask();
    answer(v.right);
    // Floating texts of the verdict: the points, green.
    if (v.right) {
      bool shown = false;
      for (StandupFadeText* t : rt::instances<StandupFadeText>())
        shown |= t->text == std::to_string(v.pontos - before) && t->color == 0x00FF00;
      EXPECT_TRUE(shown) << v.pontos;
    }
    EXPECT_EQ(b->pontos, v.pontos);
    EXPECT_EQ(b->audienceMeter, v.meter);
    EXPECT_EQ(b->combo, v.combo);
    EXPECT_EQ(b->lifes, v.lifes);
    EXPECT_EQ(b->comboLight, v.comboLight);
    // Waves bring things that may land on the robot: the scores from here on
    // count from what the waves left.
    if (v.right && v.meter == 5) ++flowerWaves;
    ASSERT_TRUE(waitFor([&] { return setupStill(); }, 2500));
    b->pontos = v.pontos;
  }
  EXPECT_EQ(flowerWaves, 2);
  bool logged = false;
  for (const std::string& l : game->engine().debugLog()) logged |= l == "lifes: 5";
  EXPECT_TRUE(logged);
}

TEST_F(Stage, WavesGrowWithTheTomatoCountAndTheCombo) {
  StandupBot* b = toFirstSetup();
  StandupItemsManager* m = b->itemManager.get();
  ASSERT_NE(m, nullptr);
  struct Wave {
    double speed;
    int rate, total, specials;
  };
  for (const Wave& w : {Wave{10, 30, 10, 0}, Wave{10.5, 26, 14, 1}, Wave{11, 22, 18, 2}, Wave{11.5, 18, 22, 3}}) {
    m->onUser(0);
    EXPECT_EQ(m->items, "Tomatoes");
    EXPECT_DOUBLE_EQ(m->itemSpeed, w.speed);
    EXPECT_EQ(m->itemRate, w.rate);
    EXPECT_EQ(m->itemNum, 1);
    EXPECT_EQ(m->itemTotal, w.total);
    EXPECT_EQ(m->specialNum, w.specials);
  }
  struct Flowers {
    int combo;
    double speed;
    int perVolley, total;
  };
  for (const Flowers& f : {Flowers{1, 10.5, 1, 13}, Flowers{5, 12.5, 2, 25}, Flowers{10, 15, 3, 40}}) {
    b->combo = f.combo;
    m->onUser(1);
    EXPECT_EQ(m->items, "Flowers");
    EXPECT_DOUBLE_EQ(m->itemSpeed, f.speed);
    EXPECT_EQ(m->itemRate, 30);
    EXPECT_EQ(m->itemNum, f.perVolley);
    EXPECT_EQ(m->itemTotal, f.total);
  }
}

TEST_F(Stage, EachTomatoWaveThrowsExactlyItsSpecialThingsAndTheKidAtMostOnce) {
  for (uint64_t s = 1; s <= 4; ++s) {
    showrand::setSource(seeded(s));
    StandupBot* b = bot() ? bot() : toFirstSetup();
    StandupItemsManager* m = b->itemManager.get();
    ASSERT_NE(m, nullptr);
    std::set<rt::InstanceId> kids;
    for (int n = 0; n < 4; ++n) {
      std::set<rt::InstanceId> things, specials;
      m->onUser(0);
      ASSERT_TRUE(waitFor([&] {
        for (StandupThrown* t : rt::instances<StandupThrown>()) {
          things.insert(t->id());
          if (auto* sp = dynamic_cast<StandupSpecial*>(t)) {
            specials.insert(t->id());
            if (sp->specialItem == kKidId) kids.insert(t->id());
          }
        }
        return m->items.empty();
      }, 2000)) << "wave " << n;
      EXPECT_EQ(things.size(), static_cast<size_t>(10 + 4 * n)) << "seed " << s << " wave " << n;
      EXPECT_EQ(specials.size(), static_cast<size_t>(n)) << "seed " << s << " wave " << n;
    }
    EXPECT_LE(kids.size(), 1u);
    // The next show starts afresh.
    standupMenu()->startShow();
    ASSERT_TRUE(waitFor([&] { return bot() && bot()->state == "Intro"; }, 300));
  }
}

TEST_F(Stage, ThingsLandOnTheRobotOrBesideIt) {
  StandupBot* b = toFirstSetup();
  // Every draw 0.1: tomatoes go for the robot, flowers beside it.
  showrand::setSource([] { return 0.1; });
  auto land = [&](StandupThrown* thing) {
    rt::Ref<StandupThrown> t(thing);
    thing->throwSpeed = 40;
    thing->onUser(0);
    EXPECT_TRUE(waitFor([&] { return !t || t->endOfPath; }, 100));
  };

  // A tomato at 10 points leaves 0, and the floating text says -20.
  b->pontos = 10;
  auto* tomato = rt::instanceCreate<StandupTomato>(0, 0);
  EXPECT_EQ(tomato->target, "Bot");
  rt::Ref<StandupThrown> t(tomato);
  land(tomato);
  EXPECT_EQ(b->pontos, 0);
  bool minus = false;
  for (StandupFadeText* f : rt::instances<StandupFadeText>()) minus |= f->text == "-20" && f->color == 0xFF0000;
  EXPECT_TRUE(minus);
  EXPECT_TRUE(t->hit);
  // It stays in front of the robot until the robot moves off it.
  EXPECT_DOUBLE_EQ(t->depth, stage::kDepthFlying);
  const double angle = t->image_angle;
  b->x += 200;
  game->step();
  EXPECT_DOUBLE_EQ(t->depth, stage::kDepthLanded);
  // Landed, it no longer spins, not even after a pause and a resume.
  t->onUser(1);
  t->onUser(2);
  game->step(5);
  EXPECT_DOUBLE_EQ(t->image_angle, angle);
  b->x -= 200;

  // A flower is never aimed at the robot; a caught one goes at once.
  for (double u : {0.0, 0.69, 0.7, 0.99}) {
    showrand::setSource([u] { return u; });
    rt::Ref<StandupThrown> f(rt::instanceCreate<StandupFlower>(0, 0));
    EXPECT_EQ(f->target, u < 0.7 ? "Miss" : "Rand") << u;
    rt::instanceDestroy(f.get());
  }
  b->combo = 3;
  const int before = b->pontos;
  auto* flower = rt::instanceCreate<StandupFlower>(0, 0);
  flower->path.points.back().x = b->x;  // straight onto the robot
  rt::Ref<StandupThrown> caught(flower);
  game->engine().clearPlayLog();
  land(flower);
  EXPECT_FALSE(caught);
  EXPECT_EQ(b->pontos, before + 15);
  EXPECT_TRUE(b->showsSprite("anim_bot_catch"));
  EXPECT_EQ(testsupport::plays(*game, "snd_catch"), 1);

  // A miss lands 25 to 75 pixels beside the robot, away from a near edge.
  showrand::setSource([] { return 0.9; });
  for (double botX : {viewLeft() + 60, viewCentreX(), viewRight() - 60}) {
    b->x = botX;
    auto* m = rt::instanceCreate<StandupTomato>(0, 0);
    EXPECT_EQ(m->target, "Miss");
    const double dx = m->path.points.back().x - botX;
    EXPECT_GE(std::fabs(dx), 25);
    EXPECT_LE(std::fabs(dx), 75);
    if (botX < viewCentreX()) {
      EXPECT_GT(dx, 0);
    } else if (botX > viewCentreX()) {
      EXPECT_LT(dx, 0);
    }
    EXPECT_DOUBLE_EQ(m->path.points.back().y, 220);
    EXPECT_DOUBLE_EQ(m->path.points.front().y, 432);
    rt::instanceDestroy(m);
  }
}

TEST_F(Stage, SixSpectatorsFillTheEightSeatsWhateverTheDraw) {
  for (uint64_t s = 1; s <= 12; ++s) {
    showrand::setSource(seeded(s));
    rt::instanceDestroyAll<StandupAudience>();
    game->step();
    StandupAudience::seatAll();
    std::vector<StandupAudience*> row = rt::instances<StandupAudience>();
    ASSERT_EQ(row.size(), 6u);
    std::set<int> seats;
    int wide = 0;
    for (StandupAudience* a : row) {
      const double seat = (a->x - (viewCentreX() - 287)) / 82;
      if (a->wide()) {
        ++wide;
        EXPECT_NEAR(seat - std::floor(seat), 0.5, 1e-9);
        seats.insert(static_cast<int>(std::floor(seat)));
        seats.insert(static_cast<int>(std::floor(seat)) + 1);
      } else {
        EXPECT_NEAR(seat, std::round(seat), 1e-9);
        seats.insert(static_cast<int>(std::lround(seat)));
      }
      EXPECT_DOUBLE_EQ(a->y, viewBottom());
      EXPECT_EQ(a->text, "Clap!");
    }
    EXPECT_EQ(wide, 2);
    EXPECT_EQ(seats, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  }
  // A wide spectator, mirrored or not, shouts twice.
  for (StandupAudience* a : rt::instances<StandupAudience>()) {
    if (!a->wide()) continue;
    a->image_xscale = -a->image_xscale;
  }
  rt::instanceDestroyAll<StandupCrowdText>();
  game->step();
  EXPECT_EQ(rt::instanceNumber<StandupCrowdText>(), 4u + 2u * 2u);
}

TEST_F(Stage, ASpectatorWalksOut400PixelsBeyondTheViewAndFasterAfterAPause) {
  showrand::setSource([] { return 0.9; });  // the right side
  StandupAudience::seatAll();
  StandupAudience* a = rt::instanceFirst<StandupAudience>();
  rt::Ref<StandupAudience> ref(a);
  a->onUser(0);
  game->step(20);
  a->onUser(1);
  const double x = a->x, y = a->y;
  game->step(10);
  EXPECT_DOUBLE_EQ(a->x, x);
  EXPECT_DOUBLE_EQ(a->y, y);
  a->onUser(2);
  game->step(2);
  const double x1 = a->x;
  game->step();
  EXPECT_NEAR(a->x - x1, 15, 1e-6);
  double furthest = 0;
  ASSERT_TRUE(waitFor([&] {
    if (ref) furthest = std::max(furthest, ref->x);
    return !ref;
  }, 400));
  EXPECT_NEAR(furthest, viewRight() + 400, 1e-6);
}

TEST_F(Stage, PauseKeepsTheAnswerTimeFrameExact) {
  StandupBot* b = toFirstSetup();
  ask();
  game->step(30);
  // Escape: the timer is kept with its frames left, its display goes.
  game->engine().keyDown(rt::Key::Escape);
  game->step();
  const int left = b->alarmSaved[2];
  EXPECT_GT(left, 0);
  EXPECT_EQ(b->alarm[2], -1);
  EXPECT_EQ(b->drawUI, 0);
  game->engine().keyUp(rt::Key::Escape);
  ASSERT_TRUE(waitFor([&] { return g.curtainsMode == 0; }, 200));
  game->step(40);
  for (StandupQuestionButton* q : rt::instances<StandupQuestionButton>()) EXPECT_EQ(q->pause, 1);
  game->tapKey(rt::Key::Escape);  // Escape resumes too
  ASSERT_TRUE(waitFor([&] { return b->unpause == 0; }, 200));
  EXPECT_EQ(b->alarm[2], left);
  EXPECT_EQ(b->drawUI, 1);
  EXPECT_EQ(rt::instanceNumber<StandupQuestionButton>(), 3u);
  for (StandupQuestionButton* q : rt::instances<StandupQuestionButton>()) EXPECT_EQ(q->pause, 0);
}

TEST_F(Stage, PauseFreezesAThrowAndQuitMenuLeavesNothingPaused) {
  StandupBot* b = toFirstSetup();
  ask();
  answer(false);  // a miss: a tomato wave follows
  ASSERT_TRUE(waitFor([&] { return rt::instanceNumber<StandupThrown>() >= 2; }, 200));
  game->step(3);
  EXPECT_EQ(rt::instanceNumber<ButtonVerrinEsc>(), 1u);

  // Escape: the sounds pause and the stage stands still.
  game->tapKey(rt::Key::Escape);
  EXPECT_EQ(b->pause, 1);
  EXPECT_TRUE(rt::audioIsPaused(rt::sound("music_standuppimbo")));
  const auto frozen = flights();
  const int volley = b->itemManager->timer;
  // Escape again while the curtains close does nothing.
  game->tapKey(rt::Key::Escape);
  EXPECT_EQ(b->pause, 1);
  EXPECT_EQ(b->unpause, 0);
  ASSERT_TRUE(waitFor([&] { return g.curtainsMode == 0; }, 200));
  EXPECT_EQ(flights(), frozen);
  EXPECT_EQ(b->itemManager->timer, volley);

  // The pause menu: Continue gives everything back where it stood.
  StandupStartButton* cont = rt::instanceFirst<StandupStartButton>();
  ASSERT_TRUE(waitFor([&] { return cont->showsSprite("spr_continue_EN") && cont->counter == 0; }, 30));
  tapOn(cont);
  EXPECT_FALSE(cont->visible);
  tapOn(cont);  // a second press meets a hidden button
  EXPECT_EQ(b->unpause, 1);
  ASSERT_TRUE(waitFor([&] { return b->unpause == 0; }, 200));
  EXPECT_EQ(b->pause, 0);
  EXPECT_FALSE(anyPaused());
  game->step(2);
  EXPECT_NE(flights(), frozen);

  // Pause again, then Quit Menu: the room starts afresh with nothing paused.
  game->tapKey(rt::Key::Escape);
  ASSERT_TRUE(waitFor([&] { return g.curtainsMode == 0; }, 200));
  StandupQuitButton* quit = rt::instanceFirst<StandupQuitButton>();
  ASSERT_TRUE(waitFor([&] { return quit->showsSprite("spr_quitMenu_EN") && quit->counter == 0; }, 40));
  game->engine().clearPlayLog();
  tapOn(quit);
  game->step(2);
  EXPECT_FALSE(anyPaused());
  EXPECT_EQ(testsupport::plays(*game, "snd_jazz2"), 1);
  EXPECT_FALSE(standupBot());
  EXPECT_EQ(rt::instanceNumber<StandupThrown>(), 0u);
  EXPECT_EQ(rt::instanceNumber<ButtonVerrinEsc>(), 0u);
  EXPECT_TRUE(g.player.empty());
  EXPECT_TRUE(g.arrow.empty());
  EXPECT_TRUE(g.verrin_baloon.empty());
  EXPECT_EQ(g.standUpOn, 1);
  EXPECT_EQ(rt::instanceNumber<CurtainLeft>(), 1u);
  ASSERT_TRUE(rt::instanceFirst<StandupStartButton>());
  EXPECT_TRUE(rt::instanceFirst<StandupStartButton>()->showsSprite("spr_standup_start"));

  // A new show has one corner pause button again.
  toFirstSetup();
  EXPECT_EQ(rt::instanceNumber<ButtonVerrinEsc>(), 1u);
}

TEST_F(Stage, TheEndOfAShowPostsTheScoreKeepsItAndIgnoresEscape) {
  for (bool up : {true, false}) {
    SCOPED_TRACE(up ? "service up" : "service down");
    online.clear();
    setOnlineService(std::make_unique<FakeOnline>(&online, up));
    StandupBot* b = toFirstSetup();
    b->lifes = 2;
    b->pontos = 777;
    ask();
    answer(false);  // the last life: no wave, the closing lines
    ASSERT_TRUE(waitFor([&] { return b->state == "End"; }, 200));
    EXPECT_EQ(rt::instanceNumber<StandupThrown>(), 0u);
    for (size_t i = 0; i < b->byeLines.size(); ++i) {
      ASSERT_TRUE(waitFor([&] { return rt::instanceFirst<StandupBalloon>() && rt::instanceFirst<StandupBalloon>()->still; }, 60));
      tap();
    }
    // Goodbye said: the curtains close slowly, and Escape pauses nothing.
    EXPECT_TRUE(b->showsSprite("spr_bot_wave"));
    game->step();
    ASSERT_TRUE(rt::instanceFirst<CurtainLeft>());
    EXPECT_DOUBLE_EQ(rt::instanceFirst<CurtainLeft>()->curtainSpeed, kCurtainSpeed);
    game->tapKey(rt::Key::Escape);
    EXPECT_EQ(b->pause, 0);
    // Not even in the frame after the curtains have met, before the menu
    // has ended the show.
    ASSERT_TRUE(waitFor([&] { return g.curtainsMode == 0; }, 300));
    game->engine().keyDown(rt::Key::Escape);
    game->step();
    game->engine().keyUp(rt::Key::Escape);
    if (StandupBot* still = standupBot()) {
      EXPECT_EQ(still->pause, 0);
    }
    ASSERT_TRUE(waitFor([&] { return !standupBot(); }, 300));
    EXPECT_FALSE(anyPaused());
    EXPECT_TRUE(g.player.empty());
    const ScoreTable t = loadScoreTable(g.encryptKey);
    if (up) {
      EXPECT_EQ(online, (std::vector<std::string>{"score velsor_lb_standup 777", "leaderboards"}));
      EXPECT_TRUE(standupScoreTableShowing());
      EXPECT_FALSE(rt::instanceFirst<StandupStartButton>()->visible);
      tapOn(rt::instanceFirst<StandupBackButton>());
      // The show's score entered the table at its place and stays there.
      EXPECT_EQ(t.names[6], "PIMBO");
      EXPECT_EQ(t.scores[6], 777);
      EXPECT_EQ(t.names[5], "TAVIN");
    } else {
      EXPECT_TRUE(online.empty());
      EXPECT_FALSE(standupScoreTableShowing());
    }
    EXPECT_FALSE(standupScoreTableShowing());
    EXPECT_TRUE(rt::instanceFirst<StandupStartButton>()->visible);
    EXPECT_TRUE(rt::instanceFirst<StandupStartButton>()->showsSprite("spr_standup_start"));
    game->step(20);
  }
}

TEST_F(Stage, QuitGameLeavesForTheTitleWithTheApplauseBack) {
  toFirstSetup();
  game->step(200);  // the applause and the laughter have faded
  EXPECT_DOUBLE_EQ(rt::audioGain(rt::sound("snd_applaud")), 0);
  game->tapKey(rt::Key::Escape);
  ASSERT_TRUE(waitFor([&] { return rt::instanceFirst<StandupQuitButton>()->visible; }, 200));
  tapOn(rt::instanceFirst<StandupQuitButton>());  // Quit Menu
  game->step(30);
  ASSERT_TRUE(rt::instanceFirst<StandupQuitButton>()->showsSprite("spr_quitGame_EN"));
  tapOn(rt::instanceFirst<StandupQuitButton>());  // Quit Game
  game->step();
  EXPECT_EQ(g.standUpOn, 0);
  EXPECT_TRUE(rt::instanceNamedExists("title"));
  EXPECT_TRUE(rt::instanceExists<StandupMic>());
  EXPECT_EQ(rt::instanceNumber<Curtain>(), 2u);
  EXPECT_FALSE(rt::instanceExists<StandupMenu>());
  const double fx = soundManager()->_soundsVolume;
  EXPECT_DOUBLE_EQ(rt::audioGain(rt::sound("snd_applaud")), fx);
  EXPECT_DOUBLE_EQ(rt::audioGain(rt::sound("snd_laughs")), fx);
  EXPECT_TRUE(rt::audioIsPlaying(rt::sound("snd_mainMenu")));
}

TEST_F(Stage, ScoresAndCombosUnlockTheirAchievementsAtTheirMark) {
  StandupBot* b = toFirstSetup();
  b->pontos = 14999;
  b->ScoreGain(1);
  EXPECT_EQ(getAchievement(12), 1);
  b->combo = 29;
  b->rightPunchline = 1;
  b->audienceMeter = 5;
  ask();
  answer(true);
  EXPECT_EQ(b->combo, 30);
  EXPECT_EQ(getAchievement(13), 1);
}

}  // namespace
