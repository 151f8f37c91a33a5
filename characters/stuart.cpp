/*
 * Runs Stuart's part as arcade worker, with his pose and his gifts decided by story flags.
 * onCreate() chooses the sprites from the act 4 flags, and walkEnded() puts him in the low pose
 * after a walk. afterTalk() and afterQuest() hand over the key and the pill, checking the
 * inventory first so that neither is given while already held.
 */
#include "characters/stuart.h"

#include "characters/inventory.h"
#include "characters/items.h"
#include "characters/selectors.h"
#include "characters/shadows.h"
#include "conversation/texts.h"
#include "shell/globals.h"
#include "conversation/interact.h"

namespace velsor {

bool Stuart::crouching() { return g.act == 4 && g.loveJailed == 1 && g.brianJailed == 0; }

void Stuart::onCreate() {
  name = "stuart";
  npc_distance = 70;
  hasQuest = toQuest = hasInterview = interviewed = 0;
  moving = locked = 0;
  anim_idle = rt::sprite("spr_stuart_idle");
  anim_talk = rt::sprite("spr_stuart_talk");
  // The low and walk sprites are loaded only in this stretch of act 4. Without them the choice
  // below falls back to the idle sprite, even when its own flags hold.
  if (g.act == 4 && g.brianReady == 1 && g.brianJailed == 0) {
    anim_low = rt::sprite("spr_stuart_low");
    anim_walk = rt::sprite("spr_stuart_walk");
  }
  const bool low = g.act == 4 && rt::roomName() == "rm_arcade" && g.loveJailed == 1 && g.brianJailed == 0;
  setSprite(low && anim_low.valid() ? anim_low : anim_idle);
  image_index = 0;
  image_speed = 0.264;
  image_xscale = image_yscale = 2;
  look_string = itemLook("stuart");
  uniConv_starter = tr("Maybe I should ask about the main case ...", "Talvez seja melhor falar do caso principal ...");
  questConv_starter = tr("Maybe I should ask about Manel's bet...", "Talvez saiba alguma coisa da aposta do Manel ...");
  makeShadow<StuartShadow>(*this);
}

void Stuart::onDestroy() {
  // Removes every StuartShadow in the room, not just the one stored in `shadow`.
  rt::instanceDestroyAll<StuartShadow>();
  shadow.reset();
}

// He goes with the room whatever his persistence.
void Stuart::onRoomEnd() { rt::instanceDestroy(this); }

bool Stuart::releaseGuard() { return memberGuard(true, true); }

void Stuart::talk() {
  // While side quest 2 runs the quest code offers the two-choice balloon
  // here; otherwise, and until then, his story selector.
  stuart_startUniConv();
}

void Stuart::afterTalk() {
  g.npcClicked.reset();
  if (g.brianJailed == 1 && search_for_item(HotelKey::kKey) == 0) handOverItem(HotelKey::kKey);
}

void Stuart::afterQuest() {
  g.npcClicked.reset();
  // The pill depends on the stored quest number being 3 when the talk ends; any other number
  // leaves `stuartSpoken` alone.
  if (g.questsInds.get("stuart") == 3 && search_for_item(Pill::kKey) == 0) {
    g.stuartSpoken = 1;
    if (rt::Instance* pill = handOverItem(Pill::kKey))
      if (pill->is<Interact>()) static_cast<Interact*>(pill)->name = "pill";
  }
}

void Stuart::walkEnded() {
  // Behind his machine, white as a sheet.
  if (anim_low.valid()) setSprite(anim_low);
  // Unlocks him even if no low sprite was loaded.
  locked = 0;
}

}  // namespace velsor
