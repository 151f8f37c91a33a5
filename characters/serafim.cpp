/*
 * Sets up Serafim and moves him from the lobby to the cells by way of the story flags in `g`.
 * afterInterview() turns the result into a conversation number and `serafimInterviewed`. When a
 * talk ends in act 2, afterTalk() reads that flag in the lobby and calls the taxi, while in the
 * police station it records the jailing and prepares the walk. onStep() ends that walk by removing
 * him and Garcia together.
 */
#include "characters/serafim.h"

#include <cmath>

#include "characters/garcia.h"
#include "characters/inventory.h"
#include "characters/items.h"
#include "characters/selectors.h"
#include "characters/story_steps.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "exploration/doors.h"
#include "interview/evidence.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor {

// --- Creation ------------------------------------------------------------------------------------

void Serafim::onCreate() {
  name = "serafim";
  npc_distance = 70;
  hasQuest = toQuest = 0;
  moving = movingToJail = locked = interviewed = 0;
  hasInterview = 1;
  anim_idle = rt::sprite("spr_serafim_idle");
  anim_talk = rt::sprite("spr_serafim_talk");
  anim_suprise = rt::sprite("spr_serafim_suprise");
  // The walk sprite is loaded in the police station alone, which is why onStep() tests
  // anim_walk.valid() before using it.
  if (inRoom("rm_police")) anim_walk = rt::sprite("spr_serafim_walk");
  setSprite(anim_idle);
  image_index = 0;
  image_speed = 0.264;
  image_xscale = image_yscale = 2;
  look_string = itemLook("serafim");
  itemsList = interviewEvidence(2, 0, "serafim");
  uniConv_starter = starters::mainCase();
  questConv_starter = starters::garciasStick();
}

// --- Selection ------------------------------------------------------------------------------------

bool Serafim::releaseGuard() { return memberGuard(true, true); }

// --- Timers -----------------------------------------------------------------------------------------

void Serafim::talk() {
  // While side quest 1 or 2 runs the quest code offers the two-choice
  // balloon here; otherwise, and until then, his story selector.
  serafim_startUniConv();
}

void Serafim::afterInterview() {
  Npc::afterInterview();
  // Only the detective's questioning records it: he does not speak to
  // appliances.
  const bool won = interviewed == 1;
  const bool robot = g.asker == 1;
  int n;
  if (won && !robot) {
    n = 7;
    g.serafimInterviewed = 1;
  } else {
    // Lost interviews give 6 for the detective and 8 for the robot. With asker 1 and interviewed
    // 1, n is 9, the story flag stays 0 and `interviewed` is cleared, so the robot's win does not
    // count as his questioning.
    n = won ? 9 : (robot ? 8 : 6);
    g.serafimInterviewed = 0;
    if (won) interviewed = 0;
  }
  g.convsInds.set("serafim", n);
  g.npcClicked = this;
  startUniConv(0, -1);
}

void Serafim::afterTalk() {
  g.npcClicked.reset();
  g.normalMode = 1;
  if (g.act != 2) return;
  if (g.garciaSpoken == 1) g.serafimSpoken = 1;
  if (g.vilaLobosSpoken1 == 1 && g.serafimInterviewed == 0) g.serafimSpoken2 = 1;
  if (g.serafimInterviewed == 1 && inRoom("rm_hotelLobby")) {
    // The taxi takes him to the station with the detective.
    g.normalMode = 0;
    // Set before the taxi is called, which expects the take flag to be there already.
    g.takeSerafim = 1;
    g.cantSave = 1;
    callStoryTaxi();
  }
  if (inRoom("rm_police")) {
    g.serafimJailed = 1;
    g.manuelReady = 1;
    play_catch();
    handOverItem(ManelCard::kKey);
    locked = 1;
    // This only selects the destination. onStep() also waits for `moving` to be 1, which is not
    // set in this method.
    movingToJail = 1;
    if (Garcia* gc = garcia()) {
      // Turns Garcia towards him, a negative scale facing left: Garcia at 500 and Serafim at 300
      // gives -2.
      gc->image_xscale = gc->x > x ? -2 : 2;
      gc->startTakingSerafim();
    }
  }
}

void Serafim::afterQuest() {
  g.npcClicked.reset();
  g.normalMode = 1;
  // The card is given only while it is not held and Garcia's quest interview is still open, so
  // repeated talks add no second card.
  if (g.quest01Active == 1 && search_for_item(HotelCard::kKey) == 0 && g.garciaQ1Interviewed == 0)
    handOverItem(HotelCard::kKey);
}

// --- The walk to the cells -------------------------------------------------------------------------

void Serafim::onStep() {
  Npc::onStep();
  if (moving != 1) return;
  if (anim_walk.valid()) setSprite(anim_walk);
  if (movingToJail != 1) return;
  image_xscale = -2;
  DoorPoliceLeft* door = rt::instanceFirst<DoorPoliceLeft>();
  const double end = door ? door->x - 50 : 0;
  // A door at x 200 puts the end at 150. The second test catches a step that has already passed
  // it. He is destroyed last, as nothing may use the instance afterwards.
  if (std::fabs(x - end) < kScriptedWalkSpeed || x < end) {
    rt::instanceDestroyAll<Garcia>();
    rt::instanceDestroy(this);
  }
}

// --- Drawing ----------------------------------------------------------------------------------------------

void Serafim::onDraw() {
  // Drawn before drawSelf() so that it lies under him; he has no separate shadow instance.
  if (visible) rt::drawSpriteExt(rt::sprite("spr_shadow02"), 0, x, y + 122, 2, 2, 0, rt::c_white, 1);
  drawSelf();
}

}  // namespace velsor
