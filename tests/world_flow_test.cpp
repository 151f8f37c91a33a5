// The clickable world end to end in the real game: a tap on a character opens
// its ring, the talk button walks the detective over, the character's data-file
// conversation runs line by line to its end, the after-talk timer deselects
// the character and exploring comes back; then the robot follows the walking
// detective and a tap on it opens its own ring.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/npc.h"
#include "conversation/balloons.h"
#include "conversation/rings.h"
#include "conversation/uniconv.h"
#include "exploration/bot.h"
#include "exploration/verrin.h"
#include "shell/globals.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"

using namespace velsor;

namespace {

ButtonsInteract* ringButton(RingButton kind) {
  for (ButtonsInteract* b : rt::instances<ButtonsInteract>())
    if (b->kind == kind && b->visible) return b;
  return nullptr;
}

std::string shownText() {
  for (Baloon* b : rt::instances<Baloon>())
    if (b->visible && b->question == 0) return b->str;
  return "";
}

}  // namespace

TEST(WorldInTheGame, TapRingTalkWalkConverseEndThenTheRobotFollowsAndOpensItsRing) {
  testsupport::GameBoot boot(testsupport::windowOf(1280, 720));
  ASSERT_TRUE(boot.started());
  rt::Engine& e = boot.engine();
  auto* v = e.create<Verrin>(300, 300);
  g.player = v;
  boot.enterGameRoom("set01");
  g.act = 2;
  g.tutorial = 0;
  g.hasHat = 1;
  g.normalMode = 1;
  g.interactAllowed = 1;
  v->xMin = 60;
  v->xMax = 960;
  auto* bot = e.create<Bot>(v->x - 60, v->y);
  g.hasBot = 1;
  auto* filo = e.create<Npc>(520, 300);
  filo->name = "filomena";
  g.convsInds.set("filomena", 2);  // her act-2 talk after Garcia's: four lines, and it advances
  filo->readTexts();
  filo->anim_idle = rt::sprite("spr_filo_idle");
  filo->anim_talk = rt::sprite("spr_filo_talk");
  filo->image_xscale = filo->image_yscale = 2;
  filo->setSprite(filo->anim_idle);
  boot.step();

  // A tap on her opens her ring.
  e.tapAt(filo->x, filo->y - 40);
  ASSERT_TRUE(g.npcClicked == filo);
  EXPECT_EQ(filo->clicked, 1);
  ASSERT_NE(ringButton(RingButton::Look), nullptr);
  ButtonsInteract* talk = ringButton(RingButton::Talk);
  ASSERT_NE(talk, nullptr);

  // Talk: the ring goes, the detective walks to her near side and, on
  // arrival, her talk timer starts her conversation.
  e.tapAt(talk->x, talk->y);
  EXPECT_EQ(g.playerMoveNPC, 1);
  ASSERT_GT(boot.stepUntil([] { return rt::instanceExists<UniConv>(); }, 200), 0);
  EXPECT_EQ(rt::instanceNumber<ButtonsInteract>(), 0u);
  EXPECT_LE(std::fabs(v->x - (filo->x - filo->npc_distance)), 4.22 + 4);
  EXPECT_LT(filo->image_xscale, 0);  // she turns to face him
  boot.step(20);
  const std::string first = shownText();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(filo->sprite_index, filo->anim_talk);  // she opens it

  // Taps run it to its end; every line shows something else.
  std::string last = first;
  int lines = 1;
  for (int i = 0; i < 10 && rt::instanceExists<UniConv>(); ++i) {
    e.tapAt(v->x, 360);
    boot.step(20);
    if (!rt::instanceExists<UniConv>()) break;
    EXPECT_NE(shownText(), last);
    last = shownText();
    ++lines;
  }
  EXPECT_FALSE(rt::instanceExists<UniConv>());
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(g.convsInds.get("filomena"), 3);  // the end code advanced her number
  // Her after-talk timer has deselected her and exploring is back.
  ASSERT_GT(boot.stepUntil([] { return g.conversationMode == 0; }, 30), -1);
  EXPECT_TRUE(g.npcClicked.empty());
  EXPECT_EQ(filo->clicked, 0);
  EXPECT_EQ(g.normalMode, 1);

  // The robot follows the detective's floor walk and stays within 60 px.
  boot.step(10);
  e.tapAt(v->x + 240, 360);
  ASSERT_GT(boot.stepUntil([] { return g.playerMove == 0; }, 200), 0);
  EXPECT_LE(std::fabs(bot->x - v->x), 64);
  EXPECT_GT(bot->x, 300);

  // A tap on the robot opens its ring: joke, items, pause and, from act 2, help.
  boot.step(5);
  double bx, by;
  testsupport::middleOf(bot, bx, by);
  e.tapAt(bx, by);
  EXPECT_TRUE(g.npcClicked == bot);
  EXPECT_NE(ringButton(RingButton::Joke), nullptr);
  EXPECT_NE(ringButton(RingButton::Items), nullptr);
  EXPECT_NE(ringButton(RingButton::Esc), nullptr);
  EXPECT_NE(ringButton(RingButton::Help), nullptr);
  EXPECT_TRUE(e.assets().missing().empty());
}
