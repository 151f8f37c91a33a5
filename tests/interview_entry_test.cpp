// The way into an interview and back: readiness, the robot's own interview,
// the kid who stays with Garcia, the evidence grid's pages, and interview
// files the game cannot play, which end the interview the Exit way.
#include <gtest/gtest.h>

#include <filesystem>

#include "characters/inventory.h"
#include "characters/npc.h"
#include "exploration/bot.h"
#include "interview/asker_choice.h"
#include "interview/asker_figure.h"
#include "interview/entry.h"
#include "interview/evidence_grid.h"
#include "interview/go_exit.h"
#include "interview/interview.h"
#include "interview/interview_title.h"
#include "interview/portraits.h"
#include "shell/globals.h"
#include "support/game_boot.h"
#include "support/interview_play.h"
#include "support/lifecycle.h"
#include "support/temp_dir.h"

using namespace testsupport;
using velsor::g;

// Readiness is asked of a bare character made on the spot, so only the held items, the name and
// the second argument can change the answer. With 0 the character's own itemsList is read.
TEST(InterviewEntry, ReadinessFollowsTheEvidenceHeld) {
  GameBoot game;
  ASSERT_TRUE(startExploring(game, "savefile1"));
  auto* n = rt::instanceCreate<velsor::Npc>(400, 200);
  n->name = "garcia";
  EXPECT_TRUE(velsor::readyForInterview(n, 0)) << "an empty list is ready";
  // Two keys, handed over one at a time: the false answer between them proves that every listed
  // item is needed, not just one.
  n->itemsList = {"badge", "glasses"};
  velsor::handOverItem("badge");
  EXPECT_FALSE(velsor::readyForInterview(n, 0));
  velsor::handOverItem("glasses");
  EXPECT_TRUE(velsor::readyForInterview(n, 0));
  // The side quest's interview checks its own fixed list.
  EXPECT_FALSE(velsor::readyForInterview(n, 1));
  // Badge and glasses are still held when this turns true, so items outside the list do no harm.
  for (const char* k : {"receipt", "policePaper", "hotelCard"}) velsor::handOverItem(k);
  EXPECT_TRUE(velsor::readyForInterview(n, 1));
  // Only the name changes here, with the same five items held, so the refusal comes from the
  // character key.
  n->name = "serafim";
  EXPECT_FALSE(velsor::readyForInterview(n, 1)) << "no side-quest interview";
}

TEST(InterviewEntry, TheRobotsOwnInterviewIsPutByTheDetective) {
  GameBoot game;
  ASSERT_TRUE(startExploring(game, "savefile1"));
  // Act 3 with the key "special" is a pair that either asker can crack, so the detective's third
  // right answer ends in the crack.
  g.act = 3;
  g.hasBot = 1;
  game.enterGameRoom("rm_jail");
  // One item for each of the three rounds, in the order they are put below.
  for (const char* k : {"oil", "restaurantPhoto", "knife"}) velsor::handOverItem(k);
  velsor::Bot* bot = velsor::theBot();
  ASSERT_TRUE(bot);
  bot->visible = true;
  // The conversation's code 10 with the robot as the partner.
  bot->name = "special";
  // The flag goes in as 1 and must be back at 0 by the first question, so it cannot carry over
  // into a later interview.
  g.intVerrin = 1;
  g.npcClicked = bot;
  g.npcInterview = bot;
  velsor::makeInterviewTitle(rt::view().x + rt::view().w / 2, 0, velsor::langSprite("spr_interview_bot"));
  InterviewPlay play(game);
  ASSERT_TRUE(play.toChoosing(600));
  // The robot is along (hasBot is 1), yet no choice of asker is offered, since it is the one being
  // questioned.
  EXPECT_FALSE(rt::instanceExists<velsor::AskerButton>());
  EXPECT_EQ(g.intVerrin, 0);
  EXPECT_EQ(g.asker, velsor::kDetective);
  EXPECT_EQ(play.questions()[1], "Is this oil yours?");
  ASSERT_TRUE(play.putQuestion("Is this oil yours?", "oil"));
  EXPECT_NE(play.verdictAnswer().find("lamp paraffin"), std::string::npos);
  play.moveOn();
  ASSERT_TRUE(play.toChoosing());
  ASSERT_TRUE(play.putQuestion("Why did you leak all over my office?", "restaurantPhoto"));
  play.verdictAnswer();
  play.moveOn();
  ASSERT_TRUE(play.toChoosing());
  ASSERT_TRUE(play.putQuestion("What did she whisper to you?", "knife"));
  // The last round is stepped by hand because it ends in the crack: after the tap the cracked
  // picture must show within 60 steps, and the answer balloon must fill within 200 more.
  play.tapAnywhere();
  ASSERT_GE(game.stepUntil([&] { return play.crackedShown(); }, 60), 0);
  ASSERT_GE(game.stepUntil([&] { return !play.answerBalloon().empty(); }, 200), 0);
  play.moveOn();
  ASSERT_TRUE(play.backInRoom());
  // The outcome is read a little after the room is back. Checked at once, the name could still be
  // "special".
  game.step(2);
  // The robot's own timer reads the outcome and takes its key back.
  EXPECT_EQ(bot->name, "bot");
  EXPECT_EQ(g.botInterviewed, 1);
  EXPECT_TRUE(bot->visible);
}

TEST(InterviewEntry, TheKidStaysWithGarciaAcrossTheInterview) {
  GameBoot game;
  SceneSpec spec;
  spec.act = 2;
  spec.room = "rm_police";
  spec.items = {"garciaBadge", "suicideLetter", "handcuffs"};
  spec.tutorial = 0;
  InterviewScene scene(game, spec);
  ASSERT_TRUE(scene.ready);
  // The kid walks with Garcia in the station.
  g.withKid = 1;
  auto* kid = rt::instanceCreate<velsor::Npc>(440, 240);
  kid->name = "kid";
  // The Ref tells whether the kid still exists, which a raw pointer cannot. It is asserted before
  // kid->visible is read, so a destroyed kid ends the test instead of being read after its end.
  rt::Ref<> kidRef(kid);
  InterviewPlay play(game);
  ASSERT_TRUE(play.toAskerChoice());
  ASSERT_TRUE(kidRef.get()) << "the kid went with the station";
  EXPECT_FALSE(kid->visible);
  ASSERT_TRUE(play.chooseAsker(velsor::kDetective));
  ASSERT_TRUE(play.tapExit());
  ASSERT_TRUE(play.backInRoom());
  EXPECT_TRUE(kidRef.get());
}

TEST(InterviewEntry, TheGridPagesByRowsAndKeepsTheChoice) {
  GameBoot game;
  SceneSpec spec;
  // Nine items against eight boxes, so there is one item too many for the first page and Down has
  // somewhere to go.
  spec.items = {"badge", "glasses", "dossier", "doorKey", "idCard", "knife", "oil", "gafCard", "hair"};
  spec.tutorial = 0;
  InterviewScene scene(game, spec);
  ASSERT_TRUE(scene.ready);
  InterviewPlay play(game);
  ASSERT_TRUE(play.begin(velsor::kDetective));
  // Exit takes no press while it is still rising.
  auto* exitButton = rt::instanceFirst<velsor::ExitInterviewButton>();
  // The button must be caught in motion. Once at rest it would take the tap as a real exit, and
  // the rest of the test would have no grid.
  ASSERT_TRUE(exitButton && exitButton->moving == 1);
  tapOn(game, exitButton);
  game.step(40);
  EXPECT_EQ(g.interviewMode, 1);
  // index_obj is a box's place in g.itemsList, so the keys follow whatever page the boxes point at
  // now.
  auto boxes = [] {
    std::vector<std::string> keys;
    for (auto* b : rt::instances<velsor::ItemBox>()) keys.push_back(velsor::itemKey(g.itemsList[b->index_obj].get()));
    return keys;
  };
  // A missing arrow and a hidden one count the same.
  auto arrowShown = [](auto* a) { return a && a->visible; };
  EXPECT_EQ(boxes().size(), 8u);
  EXPECT_TRUE(arrowShown(rt::instanceFirst<velsor::ButtonIntDown>()));
  EXPECT_FALSE(arrowShown(rt::instanceFirst<velsor::ButtonIntUp>()));
  // Places 4 and 5 in the list are on both pages (0 to 7 and 4 to 8), so the choice can be checked
  // before and after paging.
  ASSERT_TRUE(play.tapEvidence("idCard"));
  ASSERT_TRUE(play.tapEvidence("knife"));
  auto chosenFrames = [] {
    int n = 0;
    for (auto* b : rt::instances<velsor::ItemBox>()) n += static_cast<int>(b->image_index) == velsor::kBoxChosen;
    return n;
  };
  EXPECT_EQ(chosenFrames(), 1) << "choosing again moves the choice";
  // Down moves by one row of four: the first box now points at place 4, idCard, and 9 - 4 = 5
  // boxes are left.
  tapOn(game, rt::instanceFirst<velsor::ButtonIntDown>());
  EXPECT_EQ(boxes(), (std::vector<std::string>{"idCard", "knife", "oil", "gafCard", "hair"}));
  EXPECT_FALSE(arrowShown(rt::instanceFirst<velsor::ButtonIntDown>()));
  EXPECT_TRUE(arrowShown(rt::instanceFirst<velsor::ButtonIntUp>()));
  EXPECT_EQ(chosenFrames(), 1) << "the chosen box is drawn chosen on every page";
  // Up takes the same four back, from place 4 to 0, where badge is.
  tapOn(game, rt::instanceFirst<velsor::ButtonIntUp>());
  EXPECT_EQ(boxes().front(), "badge");
  EXPECT_FALSE(arrowShown(rt::instanceFirst<velsor::ButtonIntUp>()));
}

// --- Files the game cannot play ---------------------------------------------------------

namespace {

// The build's asset root seen through links, with its own copies of the
// interview files and of Garcia's portraits (which the tests may change).
struct AssetCopy {
  TempDir dir;
  // The relative path starts empty, so that the paths built on the way down can be compared with
  // the owned list.
  AssetCopy() { mirror(VELSOR_ASSET_ROOT, dir.path(), ""); }
  const std::string tutorial = "itrvws/EN_us/intrvw1_EN_us.qvd.gm";

 private:
  // Each entry takes one of three ways: an owned folder is copied whole, a folder on the way to an
  // owned one is made anew and entered, and the rest is linked. So sprts and sprts/chrs are real
  // folders, chr_gar is a copy and its neighbour chr_man is a link.
  static void mirror(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& rel) {
    namespace fs = std::filesystem;
    // A test may change files only under these paths. Anywhere else a change could go through a
    // link into the asset root that all tests share.
    const std::vector<std::string> owned = {"itrvws", "sprts/chrs/chr_gar"};
    for (const auto& e : fs::directory_iterator(from)) {
      const std::string r = rel + e.path().filename().string();
      bool own = false, inside = false;
      for (const std::string& o : owned) {
        own = own || r == o;
        // The search at position 0 matches only a beginning, and the added slash makes it end at a
        // whole folder name: "sprts/chrs/" begins "sprts/chrs/chr_gar", while "sprts/ch/" would
        // not.
        inside = inside || o.rfind(r + "/", 0) == 0;
      }
      if (own) {
        fs::copy(e.path(), to / e.path().filename(), fs::copy_options::recursive);
      } else if (inside) {
        fs::create_directory(to / e.path().filename());
        mirror(e.path(), to / e.path().filename(), r + "/");
      } else {
        // The asset root has to be an absolute path, because a relative link target is resolved
        // from the folder the link lies in.
        fs::create_symlink(e.path(), to / e.path().filename());
      }
    }
  }
};

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct Unplayable {
  const char* name;
  std::function<void(AssetCopy&)> breakIt;
};

class InterviewUnplayable : public ::testing::TestWithParam<Unplayable> {};

}  // namespace

TEST_P(InterviewUnplayable, EndsTheExitWayWithoutAWin) {
  // The copy is damaged before the game boots from it, and it is declared first so that it is
  // destroyed last, after the game that reads it.
  AssetCopy assets;
  GetParam().breakIt(assets);
  GameBoot game(BootOptions{}, assets.dir.path());
  InterviewScene scene(game);
  ASSERT_TRUE(scene.ready);
  rt::Ref<> garcia(scene.suspect);
  bool askerChoiceSeen = false;
  // The mode and the room could already match before the interview begins, so the banner must be
  // gone too. The asker buttons are looked for at each check, since they might come and go during
  // the wait.
  const int frames = game.stepUntil([&] {
    askerChoiceSeen = askerChoiceSeen || rt::instanceExists<velsor::AskerButton>();
    return g.interviewMode == 0 && rt::roomName() == "set02" && !rt::instanceExists<velsor::InterviewTitle>();
  }, 600);
  ASSERT_GE(frames, 0) << "the game never came back";
  EXPECT_FALSE(askerChoiceSeen);
  EXPECT_FALSE(velsor::currentInterview());
  game.step(3);
  ASSERT_TRUE(garcia.get());
  EXPECT_TRUE(garcia->visible) << "his after-interview timer ran";
  // A won interview leaves 1 here, so 0 means that the broken file gave no win.
  EXPECT_EQ(static_cast<velsor::Npc*>(garcia.get())->interviewed, 0);
  EXPECT_TRUE(g.player->visible);
}

INSTANTIATE_TEST_SUITE_P(
    Files, InterviewUnplayable,
    ::testing::Values(
        Unplayable{"MissingFile", [](AssetCopy& a) { std::filesystem::remove(a.dir.file(a.tutorial)); }},
        Unplayable{"MissingBlock", [](AssetCopy& a) {
                     std::string t = a.dir.read(a.tutorial);
                     // Both names are eight characters long, so only the block's name changes. If
                     // the mark were not in the file, find would give npos and replace would
                     // throw, so the test cannot go on with an undamaged file.
                     t.replace(t.find("<garcia>"), 8, "<gracia>");
                     a.dir.write(a.tutorial, t);
                   }},
        Unplayable{"NoPhasesBeforeTheNextBlock", [](AssetCopy& a) {
                     std::string t = a.dir.read(a.tutorial);
                     const std::string tail = t.substr(t.find("<verrin>"));
                     // Everything from the first phases up to the verrin block is cut out and a
                     // love header put in its place, so the garcia block ends before it has any
                     // phases.
                     t = t.substr(0, t.find("\t<phases>")) + "<love>\n\t" + tail;
                     a.dir.write(a.tutorial, t);
                   }},
        Unplayable{"AnswerPastTheEnd", [](AssetCopy& a) {
                     std::string t = a.dir.read(a.tutorial);
                     // The last such line is taken, and five characters are replaced by five, so
                     // nothing else in the file moves.
                     t.replace(t.rfind("\t\t17\n"), 5, "\t\t99\n");
                     a.dir.write(a.tutorial, t);
                   }}),
    [](const ::testing::TestParamInfo<Unplayable>& i) { return std::string(i.param.name); });

TEST(InterviewEntry, AMissingPortraitStripShowsItsStandIn) {
  AssetCopy assets;
  std::filesystem::remove(assets.dir.file("sprts/chrs/chr_gar/ntrvws/spr_garcia_phase0_idle"));
  GameBoot game(BootOptions{}, assets.dir.path());
  InterviewScene scene(game);
  ASSERT_TRUE(scene.ready);
  InterviewPlay play(game);
  ASSERT_TRUE(play.toAskerChoice());
  EXPECT_EQ(rt::spriteName(g.normal_idle), velsor::kMissingPortrait);
  // Another strip of the same set is still valid: one missing file costs one picture, not the
  // whole set.
  EXPECT_TRUE(g.suspicious_idle.valid());
  ASSERT_TRUE(play.chooseAsker(velsor::kDetective));
  ASSERT_TRUE(play.tapExit());
  ASSERT_TRUE(play.backInRoom());
  // The nine strips read are freed; the stand-in stays in the manifest.
  EXPECT_EQ(velsor::freeInterviewPortraits(), 0);
  EXPECT_TRUE(rt::sprite(velsor::kMissingPortrait).valid());
}
