/*
 * Runs Vila Lobos through act 2. talk() picks his conversation from the story flags,
 * afterInterview() records the questioning, and afterTalk() acts on the result by handing over the
 * receipt or calling the taxi. These steps share `g` and his "vilaLobos" entry in `convsInds`.
 */
#include "characters/vila_lobos.h"

#include "characters/inventory.h"
#include "characters/items.h"
#include "characters/shadows.h"
#include "characters/story_steps.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "interview/evidence.h"
#include "shell/globals.h"

namespace velsor {

void VilaLobos::onCreate() {
  name = "vilaLobos";
  npc_distance = 70;
  hasQuest = toQuest = 0;
  moving = locked = interviewed = 0;
  anim_idle = rt::sprite("spr_vilaLobos_idle");
  anim_talk = rt::sprite("spr_vilaLobos_talk");
  // Must come before makeShadow(), which takes the owner's depth plus 1, here 1.
  if (inRoom("rm_police")) depth = 0;
  setSprite(anim_idle);
  image_index = 0;
  image_speed = 0.264;
  image_xscale = image_yscale = 2;
  look_string = itemLook("vilaLobos");
  // Decided once at creation: a change of the flag while he stands in the room does not give this
  // instance its evidence.
  if (g.manuelInterviewed2 == 1) {
    hasInterview = 1;
    itemsList = interviewEvidence(2, 0, "vilaLobos");
  } else {
    hasInterview = 0;
    itemsList.clear();
  }
  makeShadow<VilaLobosShadow>(*this);
}

void VilaLobos::onDestroy() {
  rt::instanceDestroyAll<VilaLobosShadow>();
  shadow.reset();
}

bool VilaLobos::releaseGuard() { return memberGuard(true, true); }

// Later rules override earlier ones. With Love interviewed and vilaLobosSpoken1 at 0, n is 2;
// Manuel in jail makes it 4, and the police station makes it 10. A stored 11 survives there if no
// earlier rule replaced it.
int VilaLobos::actTwoConversation(int stored, const std::string& room) {
  int n = stored;
  if (g.loveInterviewed1 == 0)
    n = 1;
  else if (g.vilaLobosSpoken1 == 0)
    n = 2;
  if (g.manuelJailed == 1 && g.vilaLobosInterviewed == 0) n = 4;
  if (room == "rm_police") n = n == 11 ? 11 : 10;
  return n;
}

void VilaLobos::talk() {
  if (g.act == 2) g.convsInds.set("vilaLobos", actTwoConversation(g.convsInds.get("vilaLobos"), rt::roomName()));
  startUniConv(0, -1);
}

void VilaLobos::afterInterview() {
  Npc::afterInterview();
  // Only the detective's questioning records it: a machine cannot taste.
  const bool won = interviewed == 1;
  const bool robot = g.asker == 1;
  int n;
  if (won && !robot) {
    n = 7;
    g.vilaLobosInterviewed = 1;
  } else {
    // A robot's win gives 9 and is then cleared, so he can still be questioned by the detective.
    n = won ? 9 : (robot ? 8 : 6);
    g.vilaLobosInterviewed = 0;
    if (won) interviewed = 0;
  }
  g.convsInds.set("vilaLobos", n);
  g.npcClicked = this;
  startUniConv(0, -1);
}

void VilaLobos::afterTalk() {
  g.npcClicked.reset();
  g.normalMode = 1;
  if (g.act != 2) return;
  // talk() cannot choose 3 while vilaLobosSpoken1 is 0, so a 3 found then was stored after its
  // choice.
  if (g.convsInds.get("vilaLobos") == 3) {
    g.vilaLobosSpoken1 = 1;
    if (search_for_item(TeleReceipt::kKey) == 0) {
      // He hands over the docket, and the office phone rings for Garcia.
      g.phoneGarcia = 1;
      handOverItem(TeleReceipt::kKey);
    }
  }
  // The jailed flag and the room test keep the taxi from being called again once he has been
  // taken.
  if (g.vilaLobosInterviewed == 1 && g.vilaLobosJailed == 0 && inRoom("rm_restaurant")) {
    g.normalMode = 0;
    g.takeVilaLobos = 1;
    g.cantSave = 1;
    callStoryTaxi();
  }
}

}  // namespace velsor
