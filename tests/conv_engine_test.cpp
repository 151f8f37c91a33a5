// Conversations running line by line: who says each line and where, the end
// codes and the frames their timers fire in, the tap gate, the robot's
// step-aside, the interview hand-over, and the conversations that cannot go
// on.
#include <gtest/gtest.h>

#include <filesystem>

#include "conversation/balloons.h"
#include "conversation/conv_links.h"
#include "conversation/item_conv.h"
#include "conversation/uniconv.h"
#include "interview/interview_title.h"
#include "shell/globals.h"
#include "support/conv_fixture.h"

using namespace velsor;
using namespace convtest;

namespace {

// Adds to the fixture a log of the lines handed to the crowd link. stepAsides stays at 0 unless a
// test installs a stepAside link that counts.
struct ConvRun : ConvFixture {
  std::vector<int> crowdLines;
  int stepAsides = 0;

  void SetUp() override {
    ConvFixture::SetUp();
    // The link holds this fixture's address, so it may be called only while the test is running.
    convLinks().crowdCues = [this](int line) { crowdLines.push_back(line); };
  }
  // Sets the act together with the file, because a start looks for its record in the file of the
  // current act and language.
  void actFile(int act, const std::string& content) {
    g.act = act;
    write("convs/EN_us/cvs" + std::to_string(act) + "_EN_us.qvd.gm", content);
  }
  // The partner has to be in g.npcClicked before the start, which takes it from there. Quest 0
  // with number -1 starts a talk from the act file; quest 1 with number n reads the file of quest
  // n.
  void startWith(rt::Instance* partner, int quest = 0, int questNumber = -1) {
    g.npcClicked = partner;
    startUniConv(quest, questNumber);
    engine->stepFrames(2);  // the gate opens
  }
  // Taps once; gives the frame the press was handled in.
  uint64_t tapFrame() {
    tap();
    // The frame counter has already moved on when tap() returns, so 1 is taken off.
    return engine->frame() - 1;
  }
  // The controller, the balloons and the tail must all be gone; a leftover of any kind counts as a
  // conversation still there.
  bool conversationGone() {
    return !rt::instanceExists<UniConv>() && !rt::instanceExists<Baloon>() && !rt::instanceExists<Arrow>();
  }
};

// Gives null when no balloon is visible, so callers check before reading it.
Baloon* visibleBalloon() {
  for (Baloon* b : rt::instances<Baloon>())
    if (b->visible) return b;
  return nullptr;
}

// A null instance or one without a valid sprite gives "", so a comparison fails with a message and
// does not crash.
std::string spriteOf(rt::Instance* i) { return i && i->sprite_index.valid() ? rt::spriteName(i->sprite_index) : ""; }

}  // namespace

TEST_F(ConvRun, EachCodeGivesTheNextLineToItsSpeaker) {
  actors(400, true, 340);
  StandInCharacter* garcia = character("garcia", 300);
  StandInCharacter* serafim = character("serafim", 200, 170);
  actFile(1, record("garcia", 1, "2",
                    {{"Partner one.", "0"},
                     {"Detective two.", "1"},
                     {"Robot three.", "8"},
                     {"Phone four.", "11"},
                     {"Serafim five.", "2"},
                     {"Partner six.", "3"}},
                    "\t<other>\n\t\t5\n\t\tserafim\n\t</>\n", false));
  startWith(garcia);
  struct Step {
    std::string text;
    bool detectiveBalloon, robotStyle;
    double x, y;
    int phone;
  } steps[] = {
      {"Partner one.", false, false, 300, 144, 0},  {"Detective two.", true, false, 400, 144, 0},
      {"Robot three.", false, true, 340, 144, 0},   {"Phone four.", false, false, 300, 144, 1},
      {"Serafim five.", false, false, 200, 134, 0}, {"Partner six.", false, false, 300, 144, 0},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    // The opening line shows without a tap, so only the later ones need one.
    if (i > 0) tap();
    settle();
    Baloon* b = visibleBalloon();
    ASSERT_NE(b, nullptr) << s.text;
    EXPECT_EQ(b->str, s.text);
    EXPECT_EQ(b == verrinBalloon(), s.detectiveBalloon) << s.text;
    EXPECT_EQ(b->robotStyle(), s.robotStyle) << s.text;
    EXPECT_EQ(b->image_index, s.robotStyle ? 1 : 0) << s.text;
    EXPECT_DOUBLE_EQ(b->x, s.x) << s.text;
    // The balloon hangs 36 above its speaker: Serafim stands at 170, which gives 134.
    EXPECT_DOUBLE_EQ(b->y, s.y) << s.text;
    EXPECT_EQ(currentUniConv()->phone, s.phone) << s.text;
    // Everyone but the detective shares the second balloon, so five speakers still make only two.
    EXPECT_EQ(rt::instanceNumber<Baloon>(), 2u);
  }
  EXPECT_EQ(spriteOf(robot), "spr_bot_idle");  // it rested again after its line
  EXPECT_GE(serafim->talked, 1);
  // The crowd link hears of each line once, in order, the opening line included.
  EXPECT_EQ(crowdLines, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// Speaker 0 in the record lets the detective open. His pose and text are in place once the two
// starting frames have passed, while the partner's balloon stays hidden.
TEST_F(ConvRun, TheDetectivesLineShowsHisTalkingPose) {
  actors();
  actFile(1, record("garcia", 1, "0", {{"Me first.", "3"}}));
  startWith(character("garcia", 300));
  EXPECT_EQ(spriteOf(detective), "spr_verrinConv");
  EXPECT_EQ(verrinBalloon()->str, "Me first.");
  EXPECT_FALSE(npcBalloon()->visible);
}

// One way of ending a talk, with the numbers and timers it should leave behind.
struct EndCase {
  const char* code;
  int quest;
  int convAfter, questAfter;  // garcia's numbers after the end (both start at 1)
  int hookTimer;
  int hookDelay;  // frames after the press; 0: in the press's own frame
  bool mainTimer;
};

class EndCodes : public ConvRun, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndCodes, AdvanceTheNumbersAndFireTheTimersInTheirFrames) {
  const EndCase c = GetParam();
  actors();
  StandInCharacter* garcia = character("garcia", 300);
  // The second line is there so that the code ends the talk while the record still has a line
  // left.
  const std::string rec = record("garcia", 1, "2", {{"Hello.", c.code}, {"Unseen.", "3"}});
  if (c.quest)
    write("qsts/EN_us/qst1_EN_us.qvd.gm", rec);
  else
    actFile(1, rec);
  // A facing of -2 is stored so that the check for code 5 can see it given back to the detective.
  g.previousDirection = -2;
  startWith(garcia, c.quest, c.quest ? 1 : -1);
  const uint64_t pressed = tapFrame();
  EXPECT_TRUE(conversationGone());
  engine->stepFrames(10);
  EXPECT_EQ(g.convsInds.get("garcia"), c.convAfter);
  EXPECT_EQ(g.questsInds.get("garcia"), c.questAfter);
  EXPECT_EQ(timers().firedAt("garcia", c.hookTimer), pressed + c.hookDelay);
  // The hooks use timer 1 or timer 5; whichever is not expected must not have fired at all.
  EXPECT_EQ(timers().count("garcia", c.hookTimer == 1 ? 5 : 1), 0);
  if (c.mainTimer) {
    EXPECT_EQ(timers().firedAt("main", 0), pressed + 5);
  } else {
    EXPECT_EQ(timers().count("main", 0), 0);
  }
  // Only the rows with code 5 check the facing.
  if (std::string(c.code) == "5") {
    EXPECT_EQ(detective->image_xscale, -2);
  }
}

// Code 3 advances the number of its own kind: the talk's in an act, the quest's in a quest. Code 5
// advances neither. Code 9 advances the talk's number even in a quest, fires hook timer 1 in the
// press's own frame and leaves the main timer alone.
INSTANTIATE_TEST_SUITE_P(
    Conv, EndCodes,
    ::testing::Values(EndCase{"3", 0, 2, 1, 1, 7, true}, EndCase{"3", 1, 1, 2, 5, 7, true},
                      EndCase{"5", 0, 1, 1, 1, 7, true}, EndCase{"5", 1, 1, 1, 5, 7, true},
                      EndCase{"9", 0, 2, 1, 1, 0, false}, EndCase{"9", 1, 2, 1, 1, 0, false}));

// The sizes of both maps are compared as well as the key, since storing a number under an unknown
// name could add an entry.
TEST_F(ConvRun, AnEndForAKeyOutsideTheMapsAddsNoKey) {
  actors();
  StandInCharacter* goofey = character("goofey", 300);
  write("qsts/EN_us/qst2_EN_us.qvd.gm", record("goofey", 1, "2", {{"Ahyuck.", "3"}}));
  const size_t convKeys = g.convsInds.size(), questKeys = g.questsInds.size();
  startWith(goofey, 1, 2);
  const uint64_t pressed = tapFrame();
  engine->stepFrames(10);
  EXPECT_FALSE(g.questsInds.has("goofey"));
  EXPECT_EQ(g.questsInds.size(), questKeys);
  EXPECT_EQ(g.convsInds.size(), convKeys);
  EXPECT_EQ(timers().firedAt("goofey", 5), pressed + 7);  // the hook still runs
}

// An object's hook fires in the frame of the press, where a character's waits 7 frames after code
// 3. The main timer still follows 5 frames after the press.
TEST_F(ConvRun, AnObjectsConversationRunsItsHookAtOnce) {
  actors();
  auto* mirror = engine->create<StandInObject>(380, 180);
  mirror->name = "mirror";
  write("convs/itmsCvs_EN_us_all.qvd.gm", "<all>\n\t<mirror>\n\t<lines>\n\t\t1\n\t\t0\n\t\tShiny.\n\t\t3\n\t</>\n");
  g.objClicked = mirror;
  // The last argument chooses the file: 1 reads the <all> block of the file for every act, 0 the
  // block of the current act.
  startItemConv("mirror", 0, 1);
  engine->stepFrames(2);
  EXPECT_EQ(npcBalloon()->str, "Shiny.");
  const uint64_t pressed = tapFrame();
  EXPECT_EQ(timers().firedAt("mirror", 1), pressed);
  engine->stepFrames(8);
  EXPECT_EQ(timers().firedAt("main", 0), pressed + 5);
  EXPECT_TRUE(g.objClicked.empty());
}

// The detective is his own clicked object here. His hook fires in the press's frame in both acts,
// but the main timer is set only in act 3.
TEST_F(ConvRun, TheDetectivesMonologueRestoresExploringOnlyInActThree) {
  for (int act : {1, 3}) {
    // The log is emptied for each act, or the second pass would find the timers of the first.
    timers().entries.clear();
    actors();
    write("convs/itmsCvs_EN_us.qvd.gm", "<act" + std::to_string(act) +
                                            ">\n\t<verrin>\n\t<lines>\n\t\t0\n\t\t0\n\t\tMonday.\n\t\t3\n\t</>\n");
    g.act = act;
    g.objClicked = detective;
    startItemConv("verrin", 0, 0);
    engine->stepFrames(2);
    const uint64_t pressed = tapFrame();
    engine->stepFrames(8);
    EXPECT_EQ(timers().firedAt("verrin", 1), pressed) << act;
    EXPECT_EQ(timers().count("main", 0), act == 3 ? 1 : 0) << act;
    rt::instanceDestroy(detective);
    rt::instanceDestroy(robot);
  }
}

TEST_F(ConvRun, TheGateOpensTwoFramesAfterTheStartAndIgnoresThePause) {
  actors();
  actFile(1, record("garcia", 1, "2", {{"One.", "2"}, {"Two.", "2"}, {"Three.", "3"}}));
  g.npcClicked = character("garcia", 300);
  startUniConv(0, -1);
  // The press comes before the first step, so it is handled while the gate is shut and must leave
  // cont at 1.
  engine->pointerDownAt(10, 370);
  engine->step();  // the gate is still closed
  engine->pointerUpAt(10, 370);
  engine->step();
  EXPECT_EQ(currentUniConv()->cont, 1);
  EXPECT_EQ(g.normalMode, 0);
  // Pause and main menu are tried one at a time, so each has to block the tap by itself. The last
  // tap, with both off, moves cont from 1 to 2.
  g.pauseMode = 1;
  tap();
  EXPECT_EQ(currentUniConv()->cont, 1);
  g.pauseMode = 0;
  g.mainMenuMode = 1;
  tap();
  EXPECT_EQ(currentUniConv()->cont, 1);
  g.mainMenuMode = 0;
  tap();
  EXPECT_EQ(currentUniConv()->cont, 2);
  settle();
  EXPECT_EQ(shownText(), "Two.");
}

// The robot steps aside in the first case only. The others each break one condition: act 3, no
// robot along, and the robot being the partner itself.
TEST_F(ConvRun, TheRobotStepsAsideOnlyWhenItWalksWithTheDetective) {
  // This link only counts and never reports the robot as done, so in the first case the opening
  // line stays held back and no balloon exists.
  convLinks().stepAside = [this] { ++stepAsides; };
  struct Case {
    int act, hasBot;
    bool partnerIsRobot;
    int steps;
  } cases[] = {{1, 1, false, 1}, {3, 1, false, 0}, {1, 0, false, 0}, {2, 1, true, 0}};
  for (const Case& c : cases) {
    stepAsides = 0;
    actors();
    g.hasBot = c.hasBot;
    g.act = c.act;
    const std::string key = c.partnerIsRobot ? "bot" : "garcia";
    actFile(c.act, record(key, 1, "2", {{"Hi.", "3"}}));
    g.npcClicked = c.partnerIsRobot ? static_cast<rt::Instance*>(robot) : character("garcia", 300);
    startUniConv(0, -1);
    EXPECT_EQ(stepAsides, c.steps) << c.act << c.hasBot << c.partnerIsRobot;
    // Without the step-aside the opening line shows at once; with it, only
    // once the robot is done.
    EXPECT_EQ(rt::instanceExists<Baloon>(), c.steps == 0);
    // Ends the talk, which may still be waiting for the robot, before the next case starts one.
    endConv();
  }
}

// A positive xscale faces right and a negative one left. Garcia at 300 turns to 2, towards the
// pair at 400 and 460, and they turn to -2.
TEST_F(ConvRun, ThePairTurnsToFaceThePartnerUnlessThePartnerStaysPut) {
  actors(400, true, 460);
  actFile(1, record("garcia", 1, "2", {{"Hi.", "3"}}) + record("tony", 1, "2", {{"Shine?", "3"}}));
  StandInCharacter* garcia = character("garcia", 300);
  // He starts out facing away, so the turn can be seen.
  garcia->image_xscale = -2;
  startWith(garcia);
  EXPECT_EQ(garcia->image_xscale, 2);
  EXPECT_EQ(detective->image_xscale, -2);
  EXPECT_EQ(robot->image_xscale, -2);
  endConv();
  StandInCharacter* tony = character("tony", 300);
  tony->image_xscale = -2;
  startWith(tony);
  EXPECT_EQ(tony->image_xscale, -2);
  EXPECT_EQ(detective->image_xscale, -2);
  endConv();
  // While Love is in the room and has not been phoned, nobody turns.
  character("love", 700);
  // The first talk left him at 2, so he is turned away again before the check that he stays so.
  garcia->image_xscale = -2;
  startWith(garcia);
  EXPECT_EQ(garcia->image_xscale, -2);
}

// Code 10 ends the talk and hands over to an interview. The robot is renamed "special" on the way,
// so its number has to be advanced under "bot", not under the new name.
TEST_F(ConvRun, AnInterviewWithTheRobotOpensItsOwnBanner) {
  actors();
  actFile(3, record("bot", 1, "1", {{"Ask me anything.", "10"}, {"Unseen.", "3"}}));
  startWith(robot);
  tap();
  EXPECT_TRUE(conversationGone());
  EXPECT_EQ(robot->name, "special");
  EXPECT_EQ(g.intVerrin, 1);
  EXPECT_EQ(g.convsInds.get("bot"), 2);  // advanced under its own key
  EXPECT_TRUE(g.npcInterview == robot);
  InterviewTitle* t = rt::instanceFirst<InterviewTitle>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(spriteOf(t), "spr_interview_bot_EN");
  EXPECT_DOUBLE_EQ(t->x, 256);
  EXPECT_DOUBLE_EQ(t->y, 0);
}

// Love stays the one interviewed and keeps her name, unlike the robot, while Brian takes her place
// in g.npcClicked. Both have to be in the room.
TEST_F(ConvRun, LovesInterviewInActFourIsTheDoubleOneWithBrian) {
  actors();
  StandInCharacter* brian = character("brian", 600);
  StandInCharacter* love = character("love", 300);
  g.loveCalled = 1;
  actFile(4, record("love", 1, "2", {{"Ask us both.", "10"}, {"Unseen.", "3"}}));
  startWith(love);
  tap();
  EXPECT_EQ(love->name, "love");
  EXPECT_TRUE(g.npcClicked == brian);
  EXPECT_TRUE(g.npcInterview == love);
  EXPECT_EQ(spriteOf(rt::instanceFirst<InterviewTitle>()), "spr_interview_super_EN");
}

TEST_F(ConvRun, ACueThatResumesAtOnceShowsTheNextLineInTheSameTap) {
  actors();
  StandInCharacter* toze = character("toze", 300);
  actFile(5, record("toze", 1, "0",
                    {{"Get up, Tozé.", "6"}, {"I'm up!", "3"}},
                    "\t<animations>\n\t\t#\n\t\t1\n\t\tanim_toze_rising\n\t</>\n"));
  startWith(toze);
  tap();
  settle();
  EXPECT_EQ(npcBalloon()->str, "I'm up!");  // presented by the cue's code 2
  EXPECT_TRUE(npcBalloon()->visible);
  EXPECT_EQ(crowdLines.back(), 2);
}

// The voice has a fixed place that depends on the view, not on Garcia at 300: x is 262 with the
// view at 0 and 362 with it at 200, and y is 150 both times.
TEST_F(ConvRun, APhoneVoiceInThePoliceStationSpeaksFromTheWall) {
  // The room is entered before the actors are made, so that they stand in it.
  engine->gotoRoom("rm_police");
  engine->step();
  actors();
  g.takeSerafim = 1;
  actFile(2, record("garcia", 1, "2", {{"Answer it.", "8"}, {"Hello?", "3"}}));
  for (double viewX : {0.0, 200.0}) {
    engine->view().x = viewX;
    startWith(character("garcia", 300));
    tap();
    settle();
    EXPECT_DOUBLE_EQ(npcBalloon()->x, viewX > 112 ? 362 : 262);
    EXPECT_DOUBLE_EQ(npcBalloon()->y, 150);
    EXPECT_EQ(tail()->_distance, -55);
    endConv();
  }
}

// His balloon hangs 26 above him, not the usual 36: 212 - 26 = 186.
TEST_F(ConvRun, ManuelInTheBarSpeaksFromLower) {
  engine->gotoRoom("rm_gafBar");
  engine->step();
  actors();
  actFile(2, record("manuel", 1, "0", {{"A beer?", "2"}, {"On the house.", "3"}}));
  startWith(character("manuel", 300, 212));
  tap();
  settle();
  EXPECT_DOUBLE_EQ(npcBalloon()->y, 212 - 26);
}

// The second start has to clear away the controller, balloons and tail of the first; otherwise the
// counts would double and one tap could reach two talks.
TEST_F(ConvRun, ASecondConversationEndsTheFirst) {
  actors();
  actFile(1, record("garcia", 1, "2", {{"First.", "2"}, {"Again.", "3"}}) +
                 record("filomena", 1, "2", {{"Second.", "3"}}));
  startWith(character("garcia", 300));
  startWith(character("filomena", 250));
  EXPECT_EQ(rt::instanceNumber<UniConv>(), 1u);
  EXPECT_EQ(rt::instanceNumber<Baloon>(), 2u);
  EXPECT_EQ(rt::instanceNumber<Arrow>(), 1u);
  settle();
  EXPECT_EQ(shownText(), "Second.");
}

// The act file is read at the first start and kept: later starts find their
// records without it, and the other language reads a file of its own.
TEST_F(ConvRun, AStartReadsItsFileOnceAndKeepsItPerLanguage) {
  actors();
  // Garcia's block with two records: the second record without its own block line.
  const std::string second = record("garcia", 2, "2", {{"Again?", "3"}});
  actFile(1, record("garcia", 1, "2", {{"Morning.", "3"}}) + second.substr(second.find('\n') + 1));
  write("convs/PT/cvs1_PT.qvd.gm", record("garcia", 1, "2", {{"Bom dia.", "3"}}));
  auto* garcia = character("garcia", 300);
  // Runs one whole talk and gives its text. The number is set each time because code 3 advances
  // it, and the text is copied before the tap that destroys the balloons. The ten frames let the
  // end timers, at 5 and 7, run out before the next start.
  auto talk = [&](int number) {
    g.convsInds.set("garcia", number);
    startWith(garcia);
    settle();
    const std::string said = shownText();
    tap();
    EXPECT_TRUE(conversationGone());
    engine->stepFrames(10);
    return said;
  };
  EXPECT_EQ(talk(1), "Morning.");
  // Gone from the disk, without the runtime being told.
  std::filesystem::remove(dir.file("convs/EN_us/cvs1_EN_us.qvd.gm"));
  // Record 2 was not asked for while the file existed, so finding it shows that the whole file was
  // kept, not just the record used.
  EXPECT_EQ(talk(2), "Again?");
  g.language = "PT";
  EXPECT_EQ(talk(1), "Bom dia.");
  g.language = "EN_us";
  EXPECT_EQ(talk(1), "Morning.") << "each language keeps its own file";
}

// Conversations that cannot go on end at once and give exploring back.
struct BrokenCase {
  const char* name;
  const char* file;  // "" for no file at all
  int taps;
};

class BrokenConversations : public ConvRun, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenConversations, EndCleanlyAndRestoreExploring) {
  const BrokenCase c = GetParam();
  actors();
  StandInCharacter* garcia = character("garcia", 300);
  if (*c.file) actFile(1, c.file);
  // actFile() sets the act too, but it is skipped when the case has no file.
  g.act = 1;
  startWith(garcia);
  // startWith() has stepped two frames, so a talk that failed at its start ended two frames back.
  // Each tap then moves the end to its own frame.
  uint64_t ended = engine->frame() - 2;  // the start
  for (int i = 0; i < c.taps; ++i) ended = tapFrame();
  EXPECT_TRUE(conversationGone()) << c.name;
  EXPECT_TRUE(g.npcClicked.empty());
  engine->stepFrames(10);
  EXPECT_EQ(timers().firedAt("main", 0), ended + 5) << c.name;
  // Unlike a proper end with code 3, a broken one runs no hook and leaves the number at 1, so the
  // same talk can be started again.
  EXPECT_EQ(timers().count("garcia", 1), 0);
  EXPECT_EQ(g.convsInds.get("garcia"), 1);
  tap();  // nothing left to advance
  EXPECT_FALSE(rt::instanceExists<UniConv>());
}

// The cases below keep pointers into these strings, so they live at namespace scope and are
// defined before the cases.
const std::string kOther = "\t<other>\n\t</>\n";
// The first record runs straight into <conv2>; the <other> section after the second must not be
// taken as its own.
const std::string kNoOther = "<garcia>\n\t<conv1>\n\t<lines>\n\t\t2\n\t\t0\n\t\tHi.\n\t\t3\n\t</>\n"
                             "\t<conv2>\n\t<lines>\n\t\t2\n\t\t0\n\t\tNext.\n\t\t3\n\t</>\n" + kOther;
// Garcia has no block here, and the start must not borrow Serafim's record.
const std::string kOtherBlock = "<serafim>\n\t<conv1>\n\t<lines>\n\t\t2\n\t\t0\n\t\tNot yours.\n\t\t3\n\t</>\n" + kOther;
const std::string kUnknownCode = record("garcia", 1, "2", {{"Hi.", "12"}, {"Never.", "3"}});
// Code 0 hands over to the detective, but there is no second line for him to say.
const std::string kPastTheEnd = record("garcia", 1, "2", {{"Hi.", "0"}});
// Code 6 needs a cue for its line, and this record lists none.
const std::string kNoCue = record("garcia", 1, "2", {{"Hi.", "6"}, {"Never.", "3"}});
const std::string kUnknownCue =
    record("garcia", 1, "2", {{"Hi.", "6"}, {"Never.", "3"}}, "\t<animations>\n\t\t#\n\t\t1\n\t\tanim_dance\n\t</>\n");

INSTANTIATE_TEST_SUITE_P(Conv, BrokenConversations,
                         ::testing::Values(BrokenCase{"no file", "", 0},
                                           BrokenCase{"another character's record", kOtherBlock.c_str(), 0},
                                           BrokenCase{"no other section", kNoOther.c_str(), 0},
                                           BrokenCase{"unknown code", kUnknownCode.c_str(), 1},
                                           BrokenCase{"past the last line", kPastTheEnd.c_str(), 1},
                                           BrokenCase{"no cue for the line", kNoCue.c_str(), 1},
                                           BrokenCase{"unknown cue", kUnknownCue.c_str(), 1}));

TEST_F(ConvRun, AnOtherSpeakerWithoutARowFallsBackToThePartner) {
  actors();
  StandInCharacter* garcia = character("garcia", 300);
  actFile(1, record("garcia", 1, "2", {{"Hi.", "11"}, {"Said by Garcia.", "3"}}));
  startWith(garcia);
  tap();
  settle();
  EXPECT_EQ(npcBalloon()->str, "Said by Garcia.");
  EXPECT_DOUBLE_EQ(npcBalloon()->x, 300);
}

// The controller is set up by hand, with no record behind it. The tap takes cont from -1 to 0,
// shuts the gate and shows the detective's question balloon; the menu link has been called exactly
// once when things settle.
TEST_F(ConvRun, TheTaxiDriversTapOpensTheDestinationMenu) {
  actors();
  int menus = 0;
  convLinks().taxiMenu = [&] { ++menus; };
  UniConv* u = makeController();
  u->taxi = 1;
  u->cont = -1;
  u->allowed = 1;
  tap();
  EXPECT_EQ(u->cont, 0);
  EXPECT_EQ(u->allowed, 0);
  ASSERT_NE(verrinBalloon(), nullptr);
  EXPECT_EQ(verrinBalloon()->question, 1);
  settle();
  EXPECT_EQ(menus, 1);
  EXPECT_DOUBLE_EQ(tail()->x, verrinBalloon()->x + 20);
}
