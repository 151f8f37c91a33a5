// The data checker over the game's own data files, and over a copy of them
// with deliberate faults; and the game's files read by the game's readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "characters/npc.h"
#include "conversation/balloons.h"
#include "conversation/conv_links.h"
#include "conversation/data_check.h"
#include "conversation/item_conv.h"
#include "conversation/item_keys.h"
#include "conversation/question_menu.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "shell/globals.h"
#include "support/conv_fixture.h"
#include "support/temp_dir.h"

using namespace velsor;

namespace {

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += l + "\n";
  return s;
}

bool mentions(const std::vector<std::string>& problems, const std::string& a, const std::string& b) {
  return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
    return p.find(a) != std::string::npos && p.find(b) != std::string::npos;
  });
}

}  // namespace

TEST(DataCheck, TheGamesDataFilesPassInBothLanguages) {
  const std::vector<std::string> problems = checkDataFiles(std::string(VELSOR_SOURCE_DIR) + "/assets");
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(DataCheck, ABrokenCopyReportsEveryFault) {
  namespace fs = std::filesystem;
  testsupport::TempDir dir;
  const fs::path root = dir.path();
  fs::copy(std::string(VELSOR_SOURCE_DIR) + "/assets", root, fs::copy_options::recursive);
  fs::copy(std::string(VELSOR_SOURCE_DIR) + "/tests/fixtures/broken_data", root,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const std::vector<std::string> p = checkDataFiles(root.string());
  const std::string cvs = "convs/PT/cvs1_PT.qvd.gm";
  EXPECT_TRUE(mentions(p, cvs, "<garcia> <conv1>: line 2: unknown action code \"12\"")) << joined(p);
  EXPECT_TRUE(mentions(p, cvs, "answer of question 0 (\"40\") is no line of the record")) << joined(p);
  EXPECT_TRUE(mentions(p, cvs, "crowd cue at \"99\" is no line of the record")) << joined(p);
  EXPECT_TRUE(mentions(p, cvs, "<bot> <conv1>: line 1: code 11 but no other speaker for line 2")) << joined(p);
  EXPECT_TRUE(mentions(p, cvs, "<bot> <conv2>: the record has no closing <other> section")) << joined(p);
  EXPECT_TRUE(mentions(p, cvs, "<agente1> <conv1> is missing")) << joined(p);
  // The story's rules: a record the story needs, and a repeatable talk that would advance.
  EXPECT_TRUE(mentions(p, cvs, "<garcia> <conv3> is missing: the talk before his interview opens it")) << joined(p);
  EXPECT_TRUE(mentions(p, cvs, "<garcia> <conv2>: line 1 ends with code 3, not 5")) << joined(p);
  EXPECT_TRUE(mentions(p, cvs, "<garcia> <conv1> differs from convs/EN_us/cvs1_EN_us.qvd.gm")) << joined(p);
  EXPECT_TRUE(mentions(p, "misc_PT.qvd.gm", "of a conversation record starts the phrase list of \"bob\"")) << joined(p);
  EXPECT_TRUE(mentions(p, "taxi_EN_us.qvd.gm", "holds 3 taxi remarks, fewer than 16")) << joined(p);
  EXPECT_TRUE(mentions(p, "convs/itms_PT.qvd.gm", "no item text for \"knife\"")) << joined(p);
  EXPECT_TRUE(mentions(p, "convs/itms_PT.qvd.gm", "key \"knife\" is missing")) << joined(p);
  // Nothing else of the untouched files is blamed.
  for (const std::string& line : p) {
    const bool touched = line.find("cvs1_PT") != std::string::npos || line.find("misc_PT") != std::string::npos ||
                         line.find("taxi_EN_us") != std::string::npos || line.find("itms_PT") != std::string::npos;
    EXPECT_TRUE(touched) << line;
  }
}

TEST(DataCheck, AHugeQuestionTableCountIsReportedNotFatal) {
  testsupport::TempDir dir;
  std::filesystem::copy(std::string(VELSOR_SOURCE_DIR) + "/assets", dir.path(),
                        std::filesystem::copy_options::recursive);
  const std::string name = "convs/PT/cvs1_PT.qvd.gm";
  std::string text = dir.read(name);
  const size_t at = text.find("<qta>");
  ASSERT_NE(at, std::string::npos);
  const size_t count = text.find('\n', at) + 1;
  text.replace(count, text.find('\n', count) - count, "\t\t3000000000");
  dir.write(name, text);
  const std::vector<std::string> p = checkDataFiles(dir.path());
  EXPECT_TRUE(mentions(p, name, "declares 3000000000 rows")) << joined(p);
}

TEST(DataCheck, AMissingFileIsReported) {
  testsupport::TempDir dir;
  std::filesystem::copy(std::string(VELSOR_SOURCE_DIR) + "/assets", dir.path(),
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(dir.file("qsts/PT/qst2_PT.qvd.gm"));
  const std::vector<std::string> p = checkDataFiles(dir.path());
  EXPECT_TRUE(mentions(p, "qsts/PT/qst2_PT.qvd.gm", "missing or unreadable")) << joined(p);
}

namespace {

// A copy of the game's data files with one record edited: the first `from`
// after the opening of a record (a character block and its <convN>, or an
// act block and an object's key) becomes `to`.
void copyDataWithEdit(const testsupport::TempDir& dir, const std::string& file, const std::string& block,
                      const std::string& record, const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  const fs::path src = std::string(VELSOR_SOURCE_DIR) + "/assets";
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    if (!e.is_regular_file() || e.path().extension() != ".gm") continue;
    const fs::path dest = fs::path(dir.path()) / fs::relative(e.path(), src);
    fs::create_directories(dest.parent_path());
    fs::copy_file(e.path(), dest, fs::copy_options::overwrite_existing);
  }
  std::string text = dir.read(file);
  const size_t b = text.find("<" + block + ">\n");
  ASSERT_NE(b, std::string::npos) << block;
  const size_t r = text.find("\t<" + record + ">\n", b);
  ASSERT_NE(r, std::string::npos) << record;
  const size_t at = text.find(from, r);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  dir.write(file, text);
}

}  // namespace

// The story's rules of the act files, of the side quests and of the small scenes, and the
// balloons' room, each broken once in a copy of the game's files.
TEST(DataCheck, EachBreakOfTheStoryFilesIsReported) {
  struct Case {
    const char* file;
    const char* block;
    const char* record;
    const char* from;
    const char* to;
    const char* expected;
  };
  const Case cases[] = {
      // A repeatable talk that would advance into the interview.
      {"convs/PT/cvs22_PT.qvd.gm", "vilaLobos", "conv3", "\t\t5\n", "\t\t3\n",
       "<vilaLobos> <conv3>: line 1 ends with code 3, not 5"},
      // An interview opener that does not open it.
      {"convs/EN_us/cvs22_EN_us.qvd.gm", "love", "conv2", "\t\t10\n", "\t\t5\n",
       "<love> <conv2>: line 2 ends with code 5, not 10"},
      // Filo's tracker needs Garcia's number to stay at 3.
      {"convs/EN_us/cvs4_EN_us.qvd.gm", "garcia", "conv3", "\t\t5\n", "\t\t3\n",
       "<garcia> <conv3>: line 2 ends with code 3, not 5"},
      // A record the taxi starts.
      {"convs/EN_us/cvs2_EN_us.qvd.gm", "garcia", "conv13", "<conv13>", "<conv31>", "<garcia> <conv13> is missing"},
      // The act-2 trio is read from cvs22 only.
      {"convs/EN_us/cvs22_EN_us.qvd.gm", "stuart", "conv2", "<conv2>", "<conv12>",
       "cvs22_EN_us.qvd.gm: <stuart> <conv2> is missing"},
      // The cues the scenes need.
      {"convs/PT/cvs4_PT.qvd.gm", "garcia", "conv1", "anim_garcia_phone_off", "anim_noLamp",
       "<garcia> <conv1> does not play the cue anim_garcia_phone_off"},
      {"convs/EN_us/cvs5_EN_us.qvd.gm", "bot", "conv1", "anim_verrin_rising", "anim_verrin_turns",
       "<bot> <conv1> does not play the cue anim_verrin_rising"},
      // A phone's conversation of an act.
      {"convs/itmsCvs_PT.qvd.gm", "act2", "phone2", "<phone2>", "<phone9>", "<act2> <phone2> is missing"},
      // A line the biggest balloon cannot hold, in a record and in an object conversation.
      {"convs/EN_us/cvs5_EN_us.qvd.gm", "zibbet", "conv4", "a full-time job.",
       "a full-time job, with no holidays, no pension and no lunch break, and the costume itches in July, "
       "and in August, and in the rain.",
       "<zibbet> <conv4>: line 1 holds 200 characters, more than the biggest balloon shows"},
      {"convs/itmsCvs_PT.qvd.gm", "act6", "phone", "pelo fim da história.",
       "pelo fim da história, pelo fim do filme, pelo fim da semana, pelo fim do mês, pelo fim do ano e pelo fim "
       "do mundo, que está para breve.",
       "<act6> <phone>: line 1 holds 175 characters"},
      // Garcia's fallback would walk into his quest interview's opener.
      {"qsts/PT/qst1_PT.qvd.gm", "garcia", "conv2", "\t\t5\n", "\t\t3\n",
       "<garcia> <conv2>: line 5 ends with code 3, not 5"},
      // The quest button's talk must raise the quest's card.
      {"qsts/EN_us/qst1_EN_us.qvd.gm", "garcia", "conv1", "anim_quest01_start", "anim_quest02_start",
       "<garcia> <conv1> does not play the cue anim_quest01_start"},
      // Stuart's hook hands over the pill only at 3.
      {"qsts/EN_us/qst2_EN_us.qvd.gm", "stuart", "conv2", "\t\t3\n", "\t\t5\n",
       "<stuart> <conv2>: line 5 ends with code 5, not 3"},
      // No television in the office: no voice from an object.
      {"qsts/PT/qst3_PT.qvd.gm", "toze", "conv7", "\t\t11\n", "\t\t8\n", "<toze> <conv7>: line 1 uses code 8"},
      // A number Maria's talk can store.
      {"qsts/EN_us/qst3_EN_us.qvd.gm", "maria", "conv3", "<conv3>", "<conv4>", "<maria> <conv3> is missing"},
      // The tablet's save must keep the robot's number.
      {"misc_EN_us.qvd.gm", "tablet", "conv0", "\t\t5\n", "\t\t3\n",
       "<tablet> <conv0>: line 7 ends with code 3, not 5"},
      // A tape's chapter, and the television's random lines.
      {"convs/itmsCvs_PT_all.qvd.gm", "all", "tvQuestNew3", "<tvQuestNew3>", "<tvQuestNew9>",
       "<all> <tvQuestNew3> is missing"},
      {"convs/itmsCvs_EN_us_all.qvd.gm", "all", "tvNormal", "\t\t3\n", "\t\t0\n",
       "<all> <tvNormal>: a random start may open at line 1, which does not end it"},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    copyDataWithEdit(dir, c.file, c.block, c.record, c.from, c.to);
    const std::vector<std::string> p = checkDataFiles(dir.path());
    EXPECT_TRUE(mentions(p, c.file, c.expected)) << c.expected << "\n" << joined(p);
  }
}

// --- The game's files through the game's readers ----------------------------------------

namespace {

struct GameData : convtest::ConvFixture {
  void SetUp() override {
    ConvFixture::SetUp();
    namespace fs = std::filesystem;
    const fs::path src = std::string(VELSOR_SOURCE_DIR) + "/assets";
    for (const auto& e : fs::recursive_directory_iterator(src)) {
      if (!e.is_regular_file() || e.path().extension() != ".gm") continue;
      const fs::path to = fs::path(dir.path()) / fs::relative(e.path(), src);
      fs::create_directories(to.parent_path());
      fs::copy_file(e.path(), to, fs::copy_options::overwrite_existing);
    }
  }
};

}  // namespace

TEST_F(GameData, EveryLanguageHasEveryTextAndList) {
  for (const std::string& lang : dataLanguages()) {
    g.language = lang;
    rt::instanceDestroyAll<XmlItems>();
    engine->step();
    createItemTextReader();
    ASSERT_NE(xmlItems(), nullptr);
    for (const std::string& key : requiredItemTextKeys()) {
      EXPECT_FALSE(itemLook(key).empty()) << lang << " " << key;
      EXPECT_FALSE(itemBad(key).empty()) << lang << " " << key;
    }
    for (const std::string& key : itemTextKeysOfItems()) {
      EXPECT_FALSE(itemOver(key).empty()) << lang << " " << key;
      EXPECT_FALSE(itemDesc(key).empty()) << lang << " " << key;
    }
    for (const char* key : {"bot", "phone", "officeLeftDoor"}) EXPECT_FALSE(itemDesc(key).empty()) << key;

    loadMiscConvs();
    for (const std::string& key : phraseKeys()) EXPECT_GE(phraseList(key)->size(), 4u) << lang << " " << key;

    loadTaxiPhrases();
    EXPECT_GE(g.taxiPhrases.size(), 16u) << lang;
    std::string empty, notReady;
    convLinks().robotPhrases = [&](const std::string& e, const std::string& n) {
      empty = e;
      notReady = n;
    };
    loadBotPhrases();
    EXPECT_FALSE(empty.empty());
    EXPECT_FALSE(notReady.empty());
    EXPECT_GE(g.jokesMax, 1);
    EXPECT_EQ(g.jokesMax, static_cast<int>(g.botJokes.size()));
  }
}

TEST_F(GameData, GarciasFirstTalkRunsThroughItsMenuInBothLanguages) {
  for (const std::string& lang : dataLanguages()) {
    g.language = lang;
    g.act = 1;
    g.tutorial = 0;
    g.convsInds.set("garcia", 1);
    actors(260, true, 320);
    g.npcClicked = character("garcia", 150);
    startUniConv(0, -1);
    settle();
    EXPECT_FALSE(convtest::shownText().empty()) << lang;
    for (int i = 0; i < 5 && !rt::instanceExists<ButtonQuestion>(); ++i) {
      tap();
      settle();
    }
    ASSERT_TRUE(rt::instanceExists<ButtonQuestion>()) << lang;
    // The third question leads on to the end.
    const Baloon* vb = verrinBalloon();
    engine->tapAt(vb->x - kMenuLeft + 5, vb->y - kMenuTop + 2 * kMenuSlot);
    for (int i = 0; i < 10 && rt::instanceExists<UniConv>(); ++i) {
      settle();
      tap();
    }
    EXPECT_FALSE(rt::instanceExists<UniConv>()) << lang;
    EXPECT_EQ(g.convsInds.get("garcia"), 2) << lang;
  }
}

TEST_F(GameData, TheRobotClimbsOutOfItsCrateOnItsCue) {
  g.act = 1;
  actors(400, true, 340);
  g.npcClicked = robot;
  startUniConv(0, -1);
  settle();
  tap();  // the detective reads the crate's card
  settle();
  tap();  // line 2's code 6: the crate opens, and the robot speaks when it ends
  settle();
  EXPECT_TRUE(npcBalloon()->visible);
  EXPECT_TRUE(npcBalloon()->robotStyle());
  EXPECT_EQ(npcBalloon()->str, "Beep! Unpacking... Please stand back and applaud.");
}

TEST_F(GameData, ARealCharacterTalksOnArrivalAndRunsItsHookAfterwards) {
  resetConvLinks();  // the links' own defaults know the character family
  g.act = 1;
  g.tutorial = 0;
  createItemTextReader();
  actors(260, true, 320);
  auto* garcia = engine->create<Npc>(150, 180);
  garcia->name = "garcia";
  garcia->readTexts();
  EXPECT_EQ(garcia->look_string, "Inspector Garcia. Thick glasses, thick moustache, thin patience. And a sandwich somewhere.");
  garcia->clicked = 1;
  g.npcClicked = garcia;
  garcia->setAlarm(kTalkOnArrival, 1);
  engine->step();
  ASSERT_TRUE(rt::instanceExists<UniConv>());
  EXPECT_EQ(garcia->clicked, 1);
  for (int i = 0; i < 5 && !rt::instanceExists<ButtonQuestion>(); ++i) {
    settle();
    tap();
  }
  settle();
  EXPECT_EQ(garcia->matrixHeight, 4);  // the partner carries the record's question data
  EXPECT_EQ(garcia->npc_questions.size(), 3u);
  const Baloon* vb = verrinBalloon();
  engine->tapAt(vb->x - kMenuLeft + 5, vb->y - kMenuTop + 2 * kMenuSlot);
  for (int i = 0; i < 10 && rt::instanceExists<UniConv>(); ++i) {
    settle();
    tap();
  }
  EXPECT_FALSE(rt::instanceExists<UniConv>());
  EXPECT_TRUE(g.npcClicked == garcia);  // the end codes leave the partner for its hook
  engine->stepFrames(7);
  EXPECT_TRUE(g.npcClicked.empty());  // its after-talk hook ran
  EXPECT_EQ(g.convsInds.get("garcia"), 2);
  endConv();
  EXPECT_EQ(garcia->clicked, 0);
}
