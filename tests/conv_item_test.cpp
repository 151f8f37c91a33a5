// Item conversations and the minor characters' phrases: the random start and
// its bias, the robot away, the act blocks, a missing record, the phrase draw
// and its repeat rule, lists shorter than the draw.
#include <gtest/gtest.h>

#include <deque>

#include "conversation/balloons.h"
#include "conversation/conv_links.h"
#include "conversation/item_conv.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "shell/globals.h"
#include "support/conv_fixture.h"

using namespace velsor;
using namespace convtest;

namespace {

// Fixture whose random source is a queue the test fills, so every random start and phrase draw is
// decided by the test. SetUp puts the queue behind the conversation links after the base fixture
// is ready, then places the actors and one clickable object named tvNormal.
struct ItemRun : ConvFixture {
  std::deque<int> draws;     // what the random source gives next
  std::vector<int> asked;    // the upper ends it was asked for
  StandInObject* object = nullptr;

  void SetUp() override {
    ConvFixture::SetUp();
    // The requested bound is logged before an answer is given, so a test can check the range even
    // when it queues nothing. An empty queue answers 0, and a queued value is returned as it is,
    // without being held to n.
    convLinks().randomInt = [this](int n) {
      asked.push_back(n);
      if (draws.empty()) return 0;
      const int d = draws.front();
      draws.pop_front();
      return d;
    };
    actors(400, true, 340);
    object = engine->create<StandInObject>(450, 180);
    object->name = "tvNormal";
    g.objClicked = object;
  }
  void allFile(const std::string& body) { write("convs/itmsCvs_EN_us_all.qvd.gm", "<all>\n" + body); }
  // Builds one record: the key tag, a lines section with its two head values, then n texts that
  // each carry code 3. With the default opener "1" the other speaker's balloon shows the line,
  // with "0" the detective's own does.
  static std::string oneLiners(const std::string& key, int n, const std::string& opener = "1") {
    std::string s = "\t<" + key + ">\n\t<lines>\n\t\t" + opener + "\n\t\t0\n";
    for (int i = 1; i <= n; ++i) s += "\t\tLine " + std::to_string(i) + ".\n\t\t3\n";
    return s + "\t</>\n";
  }
};

}  // namespace

TEST_F(ItemRun, ARandomStartGivesTheFirstLineTwiceTheChance) {
  // max is both the number of lines written to the file and the upper end the start must ask for.
  struct Case {
    std::string key;
    int max;
  } cases[] = {{"tvNormal", 5}, {"shower", 5}, {"door_hotel_corr", 7}, {"bd_dresser", 3}};
  for (const Case& c : cases) {
    allFile(oneLiners(c.key, c.max));
    std::vector<int> starts(c.max + 1, 0);
    // For bd_dresser with 3 lines the draws are 0, 1, 2 and 3: four draws spread over three lines,
    // so one line has to come up twice.
    for (int d = 0; d <= c.max; ++d) {
      asked.clear();
      draws = {d};
      // Set again in each round so that every start begins with the same clicked object.
      g.objClicked = object;
      startItemConv(c.key, 1, 1);
      EXPECT_EQ(asked, std::vector<int>{c.max}) << c.key;
      ++starts[currentUniConv()->cont];
      EXPECT_EQ(npcBalloon()->str, "Line " + std::to_string(currentUniConv()->cont) + ".");
      endConv();
    }
    // Draws 0 to M: line 1 twice, every other line once.
    EXPECT_EQ(starts[1], 2) << c.key;
    for (int l = 2; l <= c.max; ++l) EXPECT_EQ(starts[l], 1) << c.key << " line " << l;
  }
}

TEST_F(ItemRun, WithoutARandomStartTheFirstLineComesFirst) {
  allFile(oneLiners("tvNormal", 5));
  // The queued value must stay unused: with 0 as the second argument the start asks for no random
  // number, which the empty log shows.
  draws = {4};
  startItemConv("tvNormal", 0, 1);
  EXPECT_EQ(currentUniConv()->cont, 1);
  EXPECT_TRUE(asked.empty());
}

TEST_F(ItemRun, TheRobotsLineWithTheRobotAwayTakesTheCharactersStyleAtItsPlace) {
  allFile(oneLiners("mirror", 1));
  // The robot instance stays in the room in both rounds and only the flag changes, which is why
  // its x can still be compared when it counts as away.
  for (int hasBot : {1, 0}) {
    g.hasBot = hasBot;
    g.objClicked = object;
    startItemConv("mirror", 0, 1);
    settle();
    Baloon* b = npcBalloon();
    EXPECT_TRUE(b->visible);
    EXPECT_FALSE(verrinBalloon()->visible);
    EXPECT_EQ(b->robotStyle(), hasBot == 1);
    EXPECT_DOUBLE_EQ(b->x, robot->x);  // no fitting in an object's conversation
    EXPECT_EQ(rt::spriteName(robot->sprite_index), hasBot == 1 ? "spr_bot_talk" : "spr_bot_idle");
    endConv();
  }
}

TEST_F(ItemRun, ThePairFacesEachOtherUnlessTheObjectSaysNo) {
  allFile(oneLiners("mirror", 1));
  // The sign of image_xscale is the facing and 2 the size. The robot at 340 looks right and the
  // detective at 400 looks left, and the start must leave both that way.
  detective->image_xscale = -2;
  robot->image_xscale = 2;
  startItemConv("mirror", 0, 1);
  EXPECT_EQ(robot->image_xscale, 2);  // it stands left of him
  EXPECT_EQ(detective->image_xscale, -2);
  endConv();
  // With the link answering false, the detective set to look right, away from the robot, must not
  // be turned back to -2.
  convLinks().objectTurns = [](rt::Instance&) { return false; };
  detective->image_xscale = 2;
  g.objClicked = object;
  startItemConv("mirror", 0, 1);
  EXPECT_EQ(detective->image_xscale, 2);
}

TEST_F(ItemRun, AKeyMissingFromItsActBlockIsReadFromALaterOne) {
  g.act = 1;
  // The last argument 0 selects the file divided into acts. Act 1 holds only hat, so the search
  // for shower has to run on into the act 2 block.
  write("convs/itmsCvs_EN_us.qvd.gm", "<act1>\n" + oneLiners("hat", 1, "0") + "<act2>\n" +
                                          "\t<shower>\n\t<lines>\n\t\t0\n\t\t0\n\t\tAct two shower.\n\t\t3\n\t</>\n");
  startItemConv("shower", 0, 0);
  settle();
  EXPECT_EQ(verrinBalloon()->str, "Act two shower.");
}

TEST_F(ItemRun, AnObjectWithoutARecordEndsAndStillRunsItsHook) {
  allFile(oneLiners("mirror", 1));
  startItemConv("nothingHere", 0, 1);
  EXPECT_FALSE(rt::instanceExists<UniConv>());
  EXPECT_FALSE(rt::instanceExists<Baloon>());
  // Both timers count from the frame of the failed start: main's alarm 0 comes 5 frames later and
  // the object's alarm 1 after 7, so ten frames cover both. The second goes by the clicked
  // object's name, not by the missing key.
  const uint64_t at = engine->frame();
  engine->stepFrames(10);
  EXPECT_EQ(timers().firedAt("main", 0), at + 5);
  EXPECT_EQ(timers().firedAt("tvNormal", 1), at + 7);
}

TEST_F(ItemRun, AMinorCharacterSaysOnePhraseAndWaitsForAPress) {
  g.kidPhrases = {"One.", "Two.", "Three.", "Four.", "Five."};
  StandInCharacter* kid = character("kid", 300, 250);
  g.npcClicked = kid;
  // Draws are inclusive and count from zero, so 2 picks "Three." and the bound of 3 leaves "Five."
  // out.
  draws = {2};
  startMiscConv("kid");
  EXPECT_EQ(asked, std::vector<int>{3});  // one of the first four
  EXPECT_EQ(g.conversationMode, 1);
  EXPECT_FALSE(rt::instanceExists<UniConv>());
  settle();
  EXPECT_EQ(shownText(), "Three.");
  Baloon* b = rt::instanceFirst<Baloon>();
  EXPECT_DOUBLE_EQ(b->x, 300);
  // The balloon sits 36 above the character's own position, here at 214.
  EXPECT_DOUBLE_EQ(b->y, 250 - 36);
  EXPECT_FALSE(b->robotStyle());
  EXPECT_EQ(kid->talked, 1);
  EXPECT_GT(timers().firedAt("main", 1), 0u);
}

TEST_F(ItemRun, ARepeatedPhraseIsDrawnAgainOnceAndNotRemembered) {
  g.tonyPhrases = {"A", "B", "C", "D"};
  // The steps share g.lastMiscPhrase, so their order matters. After C is remembered as 2, a draw
  // of 2 is a repeat and is drawn again: a second 2 is accepted, a 3 gives D, and in both cases
  // the memory stays 2. The last step's 1 is no repeat, so it is remembered.
  struct Step {
    std::deque<int> draws;
    std::string phrase;
    int last;
  } steps[] = {{{2}, "C", 2}, {{2, 2}, "C", 2}, {{2, 3}, "D", 2}, {{1}, "B", 1}};
  for (const Step& s : steps) {
    draws = s.draws;
    EXPECT_EQ(getMiscPhrase("tony"), s.phrase);
    EXPECT_EQ(g.lastMiscPhrase, s.last);
    EXPECT_TRUE(draws.empty());
  }
}

TEST_F(ItemRun, ShortListsNeverDrawPastTheirEnd) {
  g.bobPhrases = {"Only one."};
  asked.clear();
  EXPECT_EQ(getMiscPhrase("bob"), "Only one.");
  // The bound is the last index, 0 for a single phrase. Only the first request is checked, since a
  // repeat could ask again.
  EXPECT_EQ(asked.front(), 0);
  g.bobPhrases.clear();
  EXPECT_EQ(getMiscPhrase("bob"), "");
  EXPECT_EQ(getMiscPhrase("nobody"), "");

  g.taxiPhrases = {"One.", "Two.", "Three."};
  asked.clear();
  draws = {2};
  EXPECT_EQ(randomTaxiRemark(), "Three.");
  EXPECT_EQ(asked, std::vector<int>{2});
  EXPECT_EQ(taxiRemark(15), "");
  // Twenty remarks would allow a bound of 19, but the request must stop at 15.
  g.taxiPhrases.assign(20, "x");
  asked.clear();
  randomTaxiRemark();
  EXPECT_EQ(asked, std::vector<int>{15});  // only the first 16 are told
  g.taxiPhrases.clear();
  EXPECT_EQ(randomTaxiRemark(), "");
}

TEST_F(ItemRun, AKeyWithoutAListShowsAnEmptyBalloon) {
  g.npcClicked = character("nobody", 300);
  startMiscConv("nobody");
  settle();
  // The missing list gives an empty phrase, and the balloon is still created and shown.
  Baloon* b = rt::instanceFirst<Baloon>();
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->visible);
  EXPECT_EQ(b->str, "");
}
