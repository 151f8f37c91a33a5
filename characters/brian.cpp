#include "characters/brian.h"

#include <cmath>

#include "characters/garcia.h"
#include "characters/selectors.h"
#include "characters/story_steps.h"
#include "conversation/interact.h"
#include "conversation/uniconv.h"
#include "exploration/doors.h"
#include "interview/evidence.h"
#include "shell/achievements.h"
#include "shell/globals.h"

namespace velsor {

// --- Creation ------------------------------------------------------------------------------------

void Brian::onCreate() {
  name = "brian";
  npc_distance = 70;
  locked = moving = interviewed = hasQuest = toQuest = 0;
  withLamp = -1;
  if (g.act == 4) {
    anim_idle = rt::sprite("spr_brian_idle");
    anim_walk = rt::sprite("spr_brian_walk");
    if (inRoom("rm_arcade")) {
      anim_back = rt::sprite("spr_brian_back");
    } else {
      anim_talk = rt::sprite("spr_brian_talk");
      if (inRoom("rm_brianRoom")) anim_lamp = rt::sprite("spr_brian_lamp");
    }
    // The jail gives him his act-4 idle and talk only.
    if (inRoom("rm_jail")) anim_walk = rt::SpriteId{};
    hasInterview = 1;
    itemsList = interviewEvidence(4, 0, "brianLove");
  } else {
    anim_idle = rt::sprite("spr_brian_early_idle");
    anim_talk = rt::sprite("spr_brian_early_talk");
    hasInterview = 0;
    itemsList.clear();
  }
  setSprite(anim_idle);
  image_index = 0;
  image_speed = 0.264;
  image_xscale = image_yscale = 2;
  readTexts();
  uniConv_starter = starters::mainCase();
  questConv_starter = starters::garciasStick();
}

void Brian::standWithBackTurned() {
  if (anim_back.valid()) setSprite(anim_back);
  setAlarm(kRunOut, 60);
}

void Brian::holdLamp() {
  withLamp = 1;
  if (anim_lamp.valid()) setSprite(anim_lamp);
}

// --- Selection ---------------------------------------------------------------------------------------

bool Brian::releaseGuard() {
  // In the arcade he never takes a press: he is about to run.
  return memberGuard(true, true) && !inRoom("rm_arcade");
}

// --- Timers ----------------------------------------------------------------------------------------------

void Brian::talk() {
  // While side quest 1 runs the quest code offers the two-choice balloon
  // here; otherwise his story selector.
  brian_startUniConv();
}

void Brian::afterInterview() {
  Npc::afterInterview();
  if (interviewed == 1) {
    g.convsInds.set("brian", 5);
    g.brianInterviewed = 1;
  } else {
    g.convsInds.set("brian", 4);
    g.brianInterviewed = 0;
    ach3Pros("brian");
  }
  g.npcClicked = this;
  startUniConv(0, -1);
}

void Brian::afterTalk() {
  g.npcClicked.reset();
  g.normalMode = 1;
  g.conversationMode = 0;
  if (g.act != 4) return;
  if (inRoom("rm_brianRoom")) {
    if (!garcia()) {
      // Garcia comes in to make the arrest.
      if (DoorBrianRoomLeft* door = rt::instanceFirst<DoorBrianRoomLeft>()) door->setAlarm(kInteractOpen, 1);
      if (Garcia* gc = rt::instanceCreate<Garcia>(180, g.garciaHeight)) gc->startBrianRoomEntrance();
    }
  } else if (inRoom("rm_jail")) {
    if (g.brianInterviewed == 1)
      if (Garcia* gc = garcia()) gc->startToDetectiveInCells();
  }
}

void Brian::afterQuest() { g.npcClicked.reset(); }

void Brian::onAlarm(int n) {
  if (n == kRunOut) {
    running_ = 1;
    moving = 1;
    image_xscale = -2;
    if (anim_walk.valid()) setSprite(anim_walk);
    if (DoorArcadeLeft* door = rt::instanceFirst<DoorArcadeLeft>())
      setSpeedDirection(kRunSpeed, door->x >= x ? 0 : 180);
    else
      setSpeedDirection(kRunSpeed, 180);
    return;
  }
  Npc::onAlarm(n);
}

void Brian::onStep() {
  Npc::onStep();
  if (moving != 1 || running_ != 1) return;
  if (anim_walk.valid()) setSprite(anim_walk);
  if (!inRoom("rm_arcade")) return;
  DoorArcadeLeft* door = rt::instanceFirst<DoorArcadeLeft>();
  // At 15 pixels a frame he is caught within 10 of the door, perhaps a frame
  // after passing it; without a door he is gone at the room's left edge.
  const bool out = door ? std::fabs(x - door->x) < 10 || x < door->x - 15 : x < 0;
  if (!out) return;
  if (door) door->setAlarm(kInteractOpen, 2);
  if (Garcia* gc = rt::instanceCreate<Garcia>(167, g.garciaHeight)) gc->startArcadeEntrance();
  rt::instanceDestroy(this);
}

// --- Drawing -------------------------------------------------------------------------------------------------

void Brian::onDraw() {
  drawSelf();
  const double sx = image_xscale > 0 ? x - 7 : x + 7;
  rt::drawSpriteExt(rt::sprite("spr_shadow02"), 0, sx, y + 100, 2, 2, 0, rt::c_white, 1);
}

}  // namespace velsor
