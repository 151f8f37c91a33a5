// What every clickable scene object does by itself: selection by a release
// (which opens the object ring), the pressed highlight, the door-opening
// timer 4 and the reset timer 5. The use action (timer 0) is each member's.
#include "conversation/interact.h"

#include "characters/npc.h"
#include "conversation/rings.h"
#include "conversation/world_scene.h"
#include "exploration/bot.h"
#include "shell/globals.h"
#include "shell/seams.h"
#include "shell/sound.h"
#include "shell/view.h"

namespace velsor {

namespace {

bool selectable(const Interact& o) {
  return g.playerMoveNPC == 0 && g.playerMoveObject == 0 &&
         !rt::instanceAtPoint<Npc>(rt::mouseX(), rt::mouseY()) && g.normalMode == 1 &&
         g.conversationMode == 0 && g.itemsMenuMode == 0 && o.visible;
}

}  // namespace

// Whether the lens is out. Every object's step asks; the answer is looked up
// again only once an instance has been made or destroyed since, so a frame
// asks it once.
bool lensOut() {
  static uint64_t askedAt = ~uint64_t{0};
  static bool out = false;
  const uint64_t now = rt::Engine::instancesVersion();
  if (now != askedAt) {
    askedAt = now;
    out = rt::instanceNamedExists("lupa");  // the lens has no class of its own yet
  }
  return out;
}

void clearInteractableMarks() {
  for (Interact* o : rt::instances<Interact>()) o->clicked = 0;
}

void Interact::onCreate() {
  image_index = 0;
  image_speed = 0;
  persistent = false;
}

void Interact::onPress() {
  if (g.pauseMode == 1 || !inside_frame(x) || locked == 1 || g.npcClicked.get()) return;
  if (!selectable(*this)) return;
  if (static_cast<int>(image_index) != 2) image_index = 1;
}

void Interact::onRelease() {
  if (g.pauseMode == 1) return;
  if (!inside_frame(x) || locked == 1) {
    // Counts as a tap on the floor, and like one it walks only while the
    // detective explores: kept through a conversation or a message, the
    // walk would start by itself once it ends.
    if (g.normalMode != 1 || g.conversationMode != 0) return;
    g.mouseXpos = rt::mouseX();
    g.playerMove = 1;
    g.playerMoveFree = 1;
    g.playerMoveNPC = 0;
    g.playerMoveObject = 0;
    return;
  }
  if (!selectable(*this)) return;
  if (!g.npcClicked.get()) {
    hideButtons();
    g.playerAllowMove = 0;
    g.interactAllowed = 0;
    g.objClicked = this;
    g.npcClicked.reset();
    if (clicked == 0) {
      clearInteractableMarks();
      show_interact_buttons(this);
      clicked = 1;
      if (static_cast<int>(image_index) != 2) image_index = 0;
    } else {
      clearInteractableMarks();
      g.objClicked.reset();
    }
  } else {
    hideButtons();
    g.npcClicked.reset();
    for (Npc* n : rt::instances<Npc>()) n->clicked = 0;
    if (Bot* b = theBot()) b->clicked = 0;
  }
}

void Interact::onGlobalRelease() { image_index = 0; }

void Interact::onStep() {
  if (lensOut()) image_index = 0;
}

void Interact::onAlarm(int n) {
  switch (n) {
    case kInteractAfterConv:
      g.objClicked.reset();
      break;
    case kInteractOpen:
      if (name == "door_elevator") {
        play_elevator();
        image_index = 2;
        setAlarm(kInteractReset, 60);
      } else {
        play_door_open();
        image_index = 2;
        setAlarm(kInteractReset, name == "officeDoorLeft" && g.act == 1 ? 60 : 30);
      }
      g.objClicked.reset();
      g.interactAllowed = 1;
      break;
    case kInteractReset:
      visible = true;
      image_index = 0;
      break;
    default:
      break;
  }
}

}  // namespace velsor
