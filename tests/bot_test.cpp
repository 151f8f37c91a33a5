// The robot: following within 60 px, the step-aside decision, its tap,
// juggling, the conversation animations and its timers.
#include <gtest/gtest.h>

#include "characters/inventory.h"
#include "conversation/cues.h"
#include "conversation/texts.h"
#include "conversation/rings.h"
#include "characters/scenery.h"
#include "conversation/world_seams.h"
#include "shell/acts.h"
#include "support/conv_fixture.h"
#include "support/stand_ins.h"
#include "support/world_fixture.h"

using namespace velsor;
using convtest::record;
using worldtest::animations;
using worldtest::WorldFixture;

TEST_F(WorldFixture, RobotIsDraggedSixtyPixelsBehindTheWalkingDetective) {
  // The detective starts 60 px left of the robot and walks right to x 600.
  makeActors(300, 360);
  g.hasBot = 1;
  g.mouseXpos = 600;
  g.playerMove = g.playerMoveFree = 1;
  bool dragged = false;
  for (int i = 0; i < 100 && g.playerMove == 1; ++i) {
    const double before = verrin->x;
    step();
    if (before <= 420) {
      EXPECT_DOUBLE_EQ(bot->x, 360) << "stands while he passes, at " << before;
    } else if (g.playerMove == 1) {
      // It reads his x before he moves in the frame.
      EXPECT_DOUBLE_EQ(bot->x, before - 60);
      EXPECT_DOUBLE_EQ(bot->image_xscale, 2);
      EXPECT_DOUBLE_EQ(bot->previousSprite, 2);
      dragged = true;
    }
    EXPECT_DOUBLE_EQ(bot->y, verrin->y);
  }
  EXPECT_TRUE(dragged);
  EXPECT_NEAR(verrin->x, 600, 4.22);
  // Hidden, it rides at his x and is never dragged.
  bot->visible = false;
  step();
  EXPECT_DOUBLE_EQ(bot->x, verrin->x);
}

TEST(RobotStepAside, DecisionTable) {
  struct Case {
    double bot, det, partner;
    bool move;
    double target;
  } cases[] = {
      {400, 500, 440, true, 560},   // 40 px beyond the partner: walks past both
      {510, 500, 470, true, 560},   // partner 30 px left, robot 10 px beyond the detective: outward
      {460, 500, 410, false, 560},  // 50 px from the partner, 40 from the detective: stays
      {520, 500, 600, true, 440},   // 20 px from the detective: steps aside
      {700, 500, 600, false, 440},
      // Partner at the detective's x.
      {480, 500, 500, true, 440},   // near the partner: counts as standing right
      {450, 500, 500, false, 440},  // left of the detective: right
      {560, 500, 500, false, 560},  // otherwise: left
  };
  for (const Case& c : cases) {
    StepAside s = botStepAside(c.bot, c.det, c.partner);
    EXPECT_EQ(s.move, c.move) << c.bot << " " << c.det << " " << c.partner;
    EXPECT_DOUBLE_EQ(s.targetX, c.target) << c.bot << " " << c.det << " " << c.partner;
  }
}

TEST_F(WorldFixture, StepAsideWalksAtSixAndEndsTurnedToTheDetective) {
  writeActConversations(1, record("serafim", 1, "2", {{"Who goes there?", "3"}}));
  makeActors(500, 400);
  g.hasBot = 1;
  auto* partner = makeCharacter("serafim", 440);
  g.npcClicked = partner;
  startUniConv(0, -1);  // the robot is in the way: it steps aside first
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(bot->conversationMoving, 1);
  EXPECT_DOUBLE_EQ(bot->speed, 6);
  int frames = 0;
  while (bot->conversationMoving == 1 && frames < 100) {
    step();
    ++frames;
  }
  EXPECT_NEAR(bot->x, 560, 6);
  EXPECT_DOUBLE_EQ(bot->speed, 0);
  EXPECT_DOUBLE_EQ(bot->image_xscale, -2);
  EXPECT_EQ(shown(), "Who goes there?");  // then the conversation opens
}

TEST_F(WorldFixture, TapOpensTheRobotRingOnlyWhileTheDetectiveStands) {
  makeActors(300, 240);
  g.hasBot = 1;
  g.playerMove = 1;
  engine->tapAt(240, 230);
  EXPECT_EQ(rt::instanceNumber<ButtonsInteract>(), 0u);
  g.playerMove = 0;
  engine->tapAt(240, 230);
  EXPECT_EQ(rt::instanceNumber<ButtonsInteract>(), 3u);  // act 1: joke, items, pause
  EXPECT_TRUE(g.npcClicked == bot);
  EXPECT_EQ(g.playerAllowMove, 0);

  // Staying behind it opens the character ring.
  clearButtons();
  bot->stay = 1;
  bot->hasInterview = 1;
  engine->tapAt(240, 230);
  bool hasTalk = false;
  for (ButtonsInteract* b : rt::instances<ButtonsInteract>()) hasTalk |= b->kind == RingButton::Talk;
  EXPECT_TRUE(hasTalk);
}

TEST_F(WorldFixture, StayingRobotInTheBarToiletPassesTheTapToTheClosedDoor) {
  writeActConversations(4, record("bot", 1, "1", {{"Occupied, boss!", "3"}}));
  engine->gotoRoom("rm_gafWC");
  step();
  makeActors(300, 240);
  g.act = 4;
  g.garciaReady = 1;
  bot->stay = 1;
  auto* door = engine->create<velsor::ToiletDoor>(500, 250);
  door->sprite_index = rt::sprite("spr_object");
  engine->tapAt(240, 230);
  EXPECT_TRUE(g.objClicked == door);
  EXPECT_EQ(door->clicked, 1);
  EXPECT_EQ(rt::instanceNumber<ButtonsInteract>(), 2u);  // the door's look and use

  clearButtons();
  door->open = 1;
  engine->tapAt(240, 230);
  EXPECT_TRUE(g.npcClicked == bot);

  // Its talk timer starts the conversation only while the door is open.
  bot->onAlarm(0);
  EXPECT_EQ(g.hasBot, 1);
  EXPECT_TRUE(rt::instanceExists<UniConv>());
  EXPECT_EQ(shown(), "Occupied, boss!");
  endConv();
  door->open = 0;
  bot->onAlarm(0);
  EXPECT_FALSE(rt::instanceExists<UniConv>());
}

TEST_F(WorldFixture, JugglesAfter700IdleFramesOnlyWithTheHat) {
  makeActors(300, 240);
  g.hasBot = 1;
  bot->_idleCounter = 699;
  step(3);
  EXPECT_NE(spriteOf(bot), "spr_bot_juggleStart");
  EXPECT_EQ(bot->_idleCounter, 700);

  g.hasHat = 1;
  step();
  EXPECT_EQ(spriteOf(bot), "spr_bot_juggleStart");
  EXPECT_EQ(bot->_idleCounter, 0);
  // Start, four middle parts, end (4 frames each at 0.264).
  int middles = 0;
  std::string last = "spr_bot_juggleStart";
  double lastIndex = 0;
  for (int i = 0; i < 400 && spriteOf(bot) != "spr_bot_idle"; ++i) {
    step();
    const std::string now = spriteOf(bot);
    if (now == "spr_bot_juggleMiddle" && (last != now || bot->image_index < lastIndex)) ++middles;
    last = now;
    lastIndex = bot->image_index;
  }
  EXPECT_EQ(middles, 4);
  EXPECT_EQ(bot->_idleLoop, 0);
  EXPECT_EQ(spriteOf(bot), "spr_bot_idle");
}

TEST_F(WorldFixture, CrateAnimationBringsTheRobotOutWithApplauseAndResumes) {
  writeActConversations(1, record("bot", 1, "0", {{"Is this crate beeping?", "6"}, {"Ta-da!", "3"}},
                                  animations({{"1", "anim_bot_box"}})));
  makeActors(300, 240);
  bot->visible = false;
  g.hasBot = 0;
  auto* box = engine->create<testsupport::Inert<velsor::BotBox>>(180, 250);
  bot->startConversation();
  step(5);
  EXPECT_EQ(shown(), "Is this crate beeping?");
  engine->tapAt(10, 370);  // line 1's code 6 plays the crate's cue
  UniConv* conv = currentUniConv();
  ASSERT_NE(conv, nullptr);
  EXPECT_EQ(conv->allowed, 0);
  EXPECT_EQ(g.nextLineAnim, 1);
  step();
  EXPECT_TRUE(bot->visible);
  EXPECT_FALSE(box->visible);
  EXPECT_DOUBLE_EQ(bot->x, 180);
  EXPECT_EQ(spriteOf(bot), "anim_bot_box");
  EXPECT_EQ(plays("snd_applaud"), 1);
  EXPECT_EQ(shown(), "");
  step(20);  // 4 frames at 0.264
  EXPECT_EQ(conv->allowed, 1);
  EXPECT_EQ(shown(), "Ta-da!");  // the robot speaks: the cue's code 1
  ASSERT_NE(npcBalloon(), nullptr);
  EXPECT_TRUE(npcBalloon()->robotStyle());
  EXPECT_EQ(spriteOf(bot), "spr_bot_talk");
}

TEST_F(WorldFixture, OpenAnimationShowsThePictureOnceWaitsAtFrame19AndResumes) {
  makeActors(300, 240);
  g.hasBot = 1;
  auto* conv = makeController();
  conv->convArray = {"1", "Open it, Pimbo.", "Behold!"};
  conv->cont = 2;
  g.conversationMode = 1;
  g.onAnim = 1;  // as code 6 hands the line to the cue
  searchAnimationIndex("anim_bot_open");
  step(100);
  EXPECT_EQ(rt::instanceNumber<ImgMoment>(), 1u);
  ASSERT_NE(rt::instanceFirst<ImgMoment>(), nullptr);
  EXPECT_EQ(spriteOf(rt::instanceFirst<ImgMoment>()), "spr_chutlu_img");
  EXPECT_DOUBLE_EQ(bot->image_index, 19);
  EXPECT_EQ(conv->allowed, 0);
  EXPECT_EQ(shown(), "");
  // The picture goes after its 90 frames; the robot plays on from frame 19
  // and its animation's end hands the conversation back.
  step(62);
  EXPECT_EQ(rt::instanceNumber<ImgMoment>(), 0u);
  EXPECT_GT(bot->image_index, 19);
  EXPECT_EQ(conv->allowed, 0);
  step(20);
  EXPECT_EQ(conv->allowed, 1);
  EXPECT_EQ(shown(), "Behold!");
  EXPECT_EQ(plays("snd_tentacles"), 1);
}

TEST_F(WorldFixture, AfterItsInterviewTheRobotPicksFourOrFive) {
  // Both records in the robot's one block.
  const std::string second = record("bot", 5, "1", {{"I held firm!", "3"}});
  writeActConversations(1, record("bot", 4, "1", {{"I cracked, boss.", "3"}}) +
                               second.substr(second.find('\n') + 1));
  makeActors(300, 240);
  bot->interviewed = 0;
  bot->name = "special";
  bot->onAlarm(3);
  EXPECT_EQ(g.convsInds.get("bot"), 4);
  EXPECT_EQ(g.botInterviewed, 0);
  EXPECT_TRUE(bot->persistent);  // a lost interview does not lose the robot
  EXPECT_EQ(bot->name, "bot");
  EXPECT_EQ(shown(), "I cracked, boss.");
  bot->interviewed = 1;
  bot->onAlarm(3);
  EXPECT_EQ(g.convsInds.get("bot"), 5);
  EXPECT_EQ(g.botInterviewed, 1);
  EXPECT_TRUE(bot->persistent);
  EXPECT_TRUE(g.npcClicked == bot);
  EXPECT_EQ(shown(), "I held firm!");
  endConv();

  // After a lost interview the robot is still there in the next room; and
  // a robot that did not survive a room change leaves no dangling reference.
  bot->interviewed = 0;
  bot->onAlarm(3);
  endConv();
  engine->gotoRoom("set00");
  step();
  EXPECT_EQ(theBot(), bot);
  bot->persistent = false;
  engine->gotoRoom("set01");
  step();
  EXPECT_EQ(theBot(), nullptr);
}

TEST_F(WorldFixture, NoWaveDuringACatch) {
  makeActors(300, 240);
  g.hasBot = 1;
  engine->pointerMoveTo(240, 230);
  step();
  EXPECT_EQ(spriteOf(bot), "spr_bot_wave");
  fireCrowdCue("5");
  step();
  EXPECT_EQ(spriteOf(bot), "anim_bot_catch");
}

TEST_F(WorldFixture, TheRobotTakesItsPhrasesWhetherReadBeforeOrAfterItExists) {
  dir.write("taxi_EN_us.qvd.gm",
            "<taxi>\n\tWhere to?\n</>\n<bot>\n<empty>\n\tNothing on me, boss.\n</>\n<null>\n"
            "\tNot yet, boss.\n</>\n<jokes>\n\tBeep.\n\tBoop.\n</>\n");
  makeActors(300, 240);
  loadBotPhrases();
  EXPECT_EQ(bot->emptyInventory, "Nothing on me, boss.");
  EXPECT_EQ(bot->nullInterview, "Not yet, boss.");
  EXPECT_EQ(botEmptyInventoryLine(), "Nothing on me, boss.");
  // The item bar's empty line is the robot's.
  showEmptyMenu();
  EXPECT_EQ(shown(), "Nothing on me, boss.");
  // A robot made after the reading takes them at its creation.
  rt::instanceDestroy(bot);
  step();
  auto* again = engine->create<Bot>(240, 250);
  EXPECT_EQ(again->nullInterview, "Not yet, boss.");
}

TEST_F(WorldFixture, AFloorPressRestartsTheRobotsIdleCount) {
  makeActors(300, 240);
  g.hasBot = 1;
  g.playerAllowMove = 1;
  bot->_idleCounter = 500;
  engine->tapAt(420, 370);
  EXPECT_LE(bot->_idleCounter, 1);
  EXPECT_EQ(g.playerMove, 1);
}
