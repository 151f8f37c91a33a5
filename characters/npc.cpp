/*
 * Gives the selectable characters their shared behaviour: taking a release, answering numbered
 * timers and walking by script. A release that passes the guards opens the button ring and records
 * the character in g.npcClicked. The timers lead to the talk, interview and quest hooks, which
 * members override. walkTo sets up a walk, onStep watches for its end and walkEnded reports it.
 */
#include "characters/npc.h"

#include <cmath>

#include "characters/actor_seams.h"
#include "conversation/interact.h"
#include "shell/globals.h"

namespace velsor {

Npc::Npc() {
  image_xscale = 2;
  image_yscale = 2;
  image_speed = 0.264;
}

Npc* characterByKey(const std::string& key) {
  for (Npc* n : characters())
    if (n->name == key) return n;
  return nullptr;
}

void clearCharacterMarks() {
  for (Npc* n : characters()) n->clicked = 0;
}

// --- Selection ------------------------------------------------------------------------

bool Npc::inView() const { return inside_frame(x); }

bool Npc::memberGuard(bool notMoving, bool notLocked) const {
  if (!inView() || g.itemsMenuMode != 0) return false;
  if (notMoving && moving == 1) return false;
  if (notLocked && locked == 1) return false;
  return true;
}

void Npc::onRelease() {
  if (releaseGuard()) selectRelease();
}

void Npc::selectRelease() {
  if (!visible || g.pauseMode != 0 || g.normalMode != 1 || g.conversationMode != 0 ||
      g.itemsMenuMode != 0 || g.playerMoveObject != 0)
    return;
  if (!g.objClicked.get() && g.playerMoveNPC == 0) {
    hideButtons();
    g.playerAllowMove = 0;
    g.interactAllowed = 0;
    g.npcClicked = this;
    g.objClicked.reset();
    if (clicked == 0) {
      // The marks are cleared before this one is set; the other order would wipe the new mark too.
      clearCharacterMarks();
      show_npc_buttons(this);
      clicked = 1;
    } else {
      // A second release on the selected character deselects it; the ring
      // stays hidden, so the next floor press only clears.
      clearCharacterMarks();
      g.npcClicked.reset();
    }
  } else if (g.objClicked.get()) {
    // While an object is selected, a release on a character only closes that selection. It takes
    // another release to select the character.
    hideButtons();
    g.objClicked.reset();
    for (Interact* o : rt::instances<Interact>()) o->clicked = 0;
  }
}

// --- Timers -----------------------------------------------------------------------------

void Npc::onAlarm(int n) {
  switch (n) {
    case kTalkOnArrival: talk(); break;
    case kAfterTalk: afterTalk(); break;
    case kInterviewOnArrival: interviewTalk(); break;
    case kAfterInterview: afterInterview(); break;
    case kQuestOnArrival: questTalk(); break;
    case kAfterQuest: afterQuest(); break;
    default: break;
  }
}

void Npc::talk() { startUniConv(0, -1); }

void Npc::afterTalk() { g.npcClicked.reset(); }

void Npc::interviewTalk() {
  g.playerAllowMove = 0;
  g.interactAllowed = 0;
  // Cleared before the interview, so that afterInterview cannot read the result of an earlier
  // round.
  interviewed = 0;
  const int number = interviewConversation();
  if (number > 0) g.convsInds.set(name, number);
  startUniConv(0, -1);
}

void Npc::afterInterview() {
  visible = true;
  persistent = false;
  if (rt::Instance* s = shadow.get()) s->visible = true;
}

void Npc::questTalk() {
  toQuest = 0;
  const int q = questNumber();
  if (q > 0) startUniConv(1, q);
}

void Npc::afterQuest() { g.npcClicked.reset(); }

void Npc::readTexts() {
  // Both texts are looked up by name, so a member must set its name before calling this.
  look_string = itemLook(name);
  bad_string = itemBad(name);
}

// --- Scripted walks ----------------------------------------------------------------------

void Npc::walkTo(double headX, double endX) {
  walkActive_ = true;
  walkEndX_ = endX;
  moving = 1;
  // A target equal to x counts as right. endX must lie on the way to headX, or the walk passes no
  // point that ends it.
  const double dir = headX >= x ? 0 : 180;
  setSpeedDirection(kScriptedWalkSpeed, dir);
  const double size = std::fabs(image_xscale) > 0 ? std::fabs(image_xscale) : 2;
  image_xscale = dir == 0 ? size : -size;
  if (anim_walk.valid()) setSprite(anim_walk);
}

void Npc::stopWalk() {
  walkActive_ = false;
  moving = 0;
  speed = 0;
  if (anim_idle.valid()) setSprite(anim_idle);
}

void Npc::onStep() {
  // The range reaches almost 4.22 to either side of the end, so a step of 4.22 cannot jump over
  // it. She or he stops there without being moved onto the exact point.
  if (walkActive_ && std::fabs(x - walkEndX_) < kScriptedWalkSpeed) {
    // Stops before reporting, so that walkEnded can start a new walk without having it cancelled.
    stopWalk();
    walkEnded();
  }
}

// --- Room end and destruction ---------------------------------------------------------------

void Npc::onRoomEnd() {
  // Removing itself (rather than going with the room) runs its destruction,
  // which takes its shadow and anything it loaded with it.
  if (!persistent) rt::instanceDestroy(this);
}

void Npc::onDestroy() {
  if (rt::Instance* s = shadow.get()) rt::instanceDestroy(s);
  shadow.reset();
}

}  // namespace velsor
