// The question menu: pages of three with empty slots and the exit, paging,
// greyed answers, the entry guard, leaving, and an answer that keeps the
// menu open.
#include <gtest/gtest.h>

#include <algorithm>

#include "conversation/balloons.h"
#include "conversation/conv_links.h"
#include "conversation/question_menu.h"
#include "conversation/uniconv.h"
#include "shell/globals.h"
#include "support/conv_fixture.h"

using namespace velsor;
using namespace convtest;

namespace {

// Line 1 opens the menu; the answers are lines 3, 5 and 7. Answer 3 comes
// back to the menu, answer 5 moves on, answer 7 keeps the menu open.
const std::string kMenuRecord =
    "<garcia>\n\t<conv1>\n\t<lines>\n\t\t2\n\t\t0\n"
    "\t\tAsk away.\n\t\t4\n\t\t...\n\t\t5\n"
    "\t\tThe cook.\n\t\t4\n\t\t...\n\t\t5\n"
    "\t\tLet's go, then.\n\t\t0\n\t\tOff we go.\n\t\t3\n"
    "\t\tAsk something else.\n\t\t3\n\t</>\n"
    "\t<questions>\n\t\tWho found him?\n\t\tCan we go?\n\t\tAnd the ladle?\n\t\tThat's all.\n\t</>\n"
    "\t<atq>\n\t\t3\n\t\t5\n\t\t7\n\t\t0\n\t</>\n"
    "\t<qta>\n\t\t2\n\t\t5\n"
    "\t\t#\n\t\t1\n\t\t0\n\t\t-2\n\t\t1\n\t\t-1\n\t\t--\n"
    "\t\t#\n\t\t3\n\t\t0\n\t\t2\n\t\t1\n\t\t-1\n\t\t--\n\t</>\n"
    "\t<other>\n\t</>\n";

struct MenuRun : ConvFixture {
  StandInCharacter* garcia = nullptr;
  void SetUp() override {
    ConvFixture::SetUp();
    // The menu spans 220 px left and 200 px right of the detective: he
    // stands mid-view.
    actors(260, true, 320);
    garcia = character("garcia", 150);
    g.act = 1;
    g.tutorial = 0;
  }
  void open(const std::string& file = kMenuRecord) {
    write("convs/EN_us/cvs1_EN_us.qvd.gm", file);
    g.npcClicked = garcia;
    startUniConv(0, -1);
    settle();
    tap();      // line 1's code 4
    settle();   // the question balloon pops in; the entries' guard runs out
  }
  struct Slot {
    std::string label;
    int grey;
  };
  // The page as the player sees it: slot 0 to 2 by their height.
  std::vector<Slot> page() {
    std::vector<Slot> s(3);
    const Baloon* vb = verrinBalloon();
    for (ButtonQuestion* b : rt::instances<ButtonQuestion>()) {
      const int n = static_cast<int>((b->y - (vb->y - kMenuTop)) / kMenuSlot + 0.5);
      s.at(n) = {b->str, b->grey};
    }
    for (ConvExit* e : rt::instances<ConvExit>()) {
      const int n = static_cast<int>((e->y - (vb->y - kMenuTop)) / kMenuSlot + 0.5);
      s.at(n) = {e->str, 0};
    }
    return s;
  }
  void choose(int slot) {
    const Baloon* vb = verrinBalloon();
    engine->tapAt(vb->x - kMenuLeft + 10, vb->y - kMenuTop + kMenuSlot * slot);
  }
  void pressArrow(bool down) {
    rt::Instance* a = down ? static_cast<rt::Instance*>(rt::instanceFirst<ButtonDown>())
                           : static_cast<rt::Instance*>(rt::instanceFirst<ButtonUp>());
    ASSERT_NE(a, nullptr);
    engine->tapAt(a->x, a->y);
    engine->stepFrames(6);
  }
};

}  // namespace

TEST_F(MenuRun, PagesShowThreeColumnsWithEmptySlotsAndTheExit) {
  open();
  ASSERT_TRUE(verrinBalloon()->question);
  auto p = page();
  EXPECT_EQ(p[0].label, "1. Who found him?");
  EXPECT_EQ(p[1].label, "");  // "-2": the slot stays empty
  EXPECT_EQ(p[2].label, "3. Can we go?");
  EXPECT_FALSE(rt::instanceExists<ButtonUp>());
  EXPECT_TRUE(rt::instanceExists<ButtonDown>());

  pressArrow(true);
  p = page();
  EXPECT_EQ(p[0].label, "");
  EXPECT_EQ(p[1].label, "3. Can we go?");
  EXPECT_EQ(p[2].label, "4. That's all.");  // the exit: number and text of the last columns
  EXPECT_TRUE(rt::instanceExists<ButtonUp>());
  EXPECT_FALSE(rt::instanceExists<ButtonDown>());

  pressArrow(false);
  EXPECT_EQ(page()[0].label, "1. Who found him?");
}

TEST_F(MenuRun, AnAnsweredQuestionIsGreyAndCanBeAskedAgain) {
  open();
  choose(0);
  EXPECT_FALSE(rt::instanceExists<ButtonQuestion>());
  EXPECT_FALSE(rt::instanceExists<ConvExit>());
  EXPECT_FALSE(rt::instanceExists<ButtonDown>());
  settle();
  EXPECT_EQ(npcBalloon()->str, "The cook.");
  EXPECT_EQ(currentUniConv()->cont, 3);
  tap();  // the answer's code 4: the menu keyed by the answer line
  settle();
  auto p = page();
  EXPECT_EQ(p[0].label, "1. Who found him?");
  EXPECT_EQ(p[0].grey, 1);
  EXPECT_EQ(p[1].label, "2. And the ladle?");
  EXPECT_EQ(p[1].grey, 0);
  choose(0);
  settle();
  EXPECT_EQ(npcBalloon()->str, "The cook.");
}

TEST_F(MenuRun, AnAnswerThatMovesOnLeadsToTheEnd) {
  open();
  choose(2);
  settle();
  EXPECT_EQ(npcBalloon()->str, "Let's go, then.");
  tap();
  settle();
  EXPECT_EQ(verrinBalloon()->str, "Off we go.");
  tap();
  EXPECT_FALSE(rt::instanceExists<UniConv>());
  EXPECT_EQ(g.convsInds.get("garcia"), 2);
}

TEST_F(MenuRun, EntriesTakeNoReleaseInTheirFirstFiveFrames) {
  write("convs/EN_us/cvs1_EN_us.qvd.gm", kMenuRecord);
  g.npcClicked = garcia;
  startUniConv(0, -1);
  settle();
  tap();
  // Step until the menu is built, then release on an entry at once.
  for (int i = 0; i < 30 && !rt::instanceExists<ButtonQuestion>(); ++i) engine->step();
  ASSERT_TRUE(rt::instanceExists<ButtonQuestion>());
  choose(0);
  EXPECT_TRUE(rt::instanceExists<ButtonQuestion>());
  EXPECT_EQ(currentUniConv()->cont, 2);
  engine->stepFrames(5);
  choose(0);
  EXPECT_EQ(currentUniConv()->cont, 3);
}

TEST_F(MenuRun, ThePausedMenuIgnoresEntriesArrowsAndTheExit) {
  open();
  g.pauseMode = 1;
  choose(0);
  pressArrow(true);
  EXPECT_EQ(page()[0].label, "1. Who found him?");
  EXPECT_EQ(currentUniConv()->cont, 2);
  g.pauseMode = 0;
  g.curtainPauseMode = 1;
  choose(0);
  EXPECT_EQ(currentUniConv()->cont, 2);
}

TEST_F(MenuRun, TheExitEndsWithoutAdvancingAndRestoresExploringNextFrame) {
  open();
  pressArrow(true);
  const Baloon* vb = verrinBalloon();
  engine->pointerDownAt(vb->x - kMenuLeft + 10, vb->y - kMenuTop + kMenuSlot * 2);
  engine->step();
  engine->pointerUpAt(vb->x - kMenuLeft + 10, vb->y - kMenuTop + kMenuSlot * 2);
  engine->step();
  const uint64_t released = engine->frame();
  EXPECT_FALSE(rt::instanceExists<UniConv>());
  EXPECT_FALSE(rt::instanceExists<ConvExit>());
  EXPECT_FALSE(rt::instanceExists<Baloon>());
  engine->stepFrames(10);
  EXPECT_EQ(timers().firedAt("main", 0), released + 1);
  EXPECT_EQ(timers().count("garcia", 1), 0);
  EXPECT_EQ(g.convsInds.get("garcia"), 1);
}

TEST_F(MenuRun, LeavingTheTutorialsFirstMenuStartsTheRobotsSecondConversation) {
  g.tutorial = 1;
  const std::string robotFirst = "<bot>\n\t<conv1>\n" + kMenuRecord.substr(kMenuRecord.find("\t<lines>")) +
                                 "\t<conv2>\n\t<lines>\n\t\t1\n\t\t0\n\t\tRobot, second.\n\t\t3\n\t</>\n\t<other>\n\t</>\n";
  write("convs/EN_us/cvs1_EN_us.qvd.gm", robotFirst);
  g.npcClicked = robot;
  startUniConv(0, -1);
  settle();
  tap();
  settle();
  pressArrow(true);
  choose(2);
  settle();
  EXPECT_EQ(g.convsInds.get("bot"), 2);
  EXPECT_TRUE(g.npcClicked == robot);
  ASSERT_NE(currentUniConv(), nullptr);
  EXPECT_EQ(npcBalloon()->str, "Robot, second.");
  EXPECT_TRUE(npcBalloon()->robotStyle());
}

TEST_F(MenuRun, AnAnswerWhoseCodeIsThreeKeepsTheMenuOpen) {
  // Row 3 offers "And the ladle?" (id 2), answered by line 7 with code 3.
  open();
  choose(0);
  settle();
  tap();
  settle();
  choose(1);
  settle();
  ASSERT_NE(npcBalloon(), nullptr);
  EXPECT_EQ(npcBalloon()->str, "Ask something else.");
  EXPECT_TRUE(verrinBalloon()->visible);
  EXPECT_TRUE(verrinBalloon()->question);
  EXPECT_TRUE(rt::instanceExists<ButtonQuestion>());
  EXPECT_TRUE(rt::instanceExists<ConvExit>() || rt::instanceExists<ButtonDown>());
  EXPECT_EQ(currentUniConv()->allowed, 0);
  tap();  // a tap on the floor does not end it
  EXPECT_TRUE(rt::instanceExists<UniConv>());
  engine->stepFrames(6);
  choose(0);  // another question
  settle();
  EXPECT_EQ(npcBalloon()->str, "The cook.");
  EXPECT_FALSE(rt::instanceExists<ButtonQuestion>());
}

TEST_F(MenuRun, TheMenuKeptOpenByAnAnswerStillTurnsItsPages) {
  // The answer line is not the line that opened the menu: the arrows must
  // page the menu the player sees, not end the conversation.
  open();
  choose(0);
  settle();
  tap();
  settle();
  choose(1);  // "And the ladle?": its answer keeps the menu open
  settle();
  pressArrow(true);
  ASSERT_TRUE(rt::instanceExists<UniConv>());
  auto p = page();
  EXPECT_EQ(p[0].label, "2. And the ladle?");
  EXPECT_EQ(p[1].label, "3. Can we go?");
  EXPECT_EQ(p[2].label, "4. That's all.");
  pressArrow(false);
  EXPECT_EQ(page()[0].label, "1. Who found him?");
}

TEST_F(MenuRun, AMenuKeyWithoutARowEndsTheConversation) {
  std::string broken = kMenuRecord;
  broken.replace(broken.find("\t\t#\n\t\t1\n"), 8, "\t\t#\n\t\t9\n");
  open(broken);
  EXPECT_FALSE(rt::instanceExists<UniConv>());
  EXPECT_FALSE(rt::instanceExists<ButtonDown>());
  engine->stepFrames(6);
  EXPECT_EQ(timers().count("main", 0), 1);
}

TEST_F(MenuRun, TheFirstColumnCarriesOverToTheNextMenu) {
  open();
  pressArrow(true);
  choose(1);  // "Can we go?" from the second page: its answer moves on
  settle();
  EXPECT_EQ(g.lastQuestion, 2);
}
