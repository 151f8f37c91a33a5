/*
 * Runs a suspect who also gives a side quest, from his talks in the bar to his walk to the cells.
 * Global flags hold the stage he has reached, and the hooks called by the base's timers move them
 * on. Once manuelInterviewed2 is 1, afterTalk calls the taxi from the bar or begins the arrest at
 * the station. onStep then watches the walk and removes him and his escort at its end.
 */
#include "characters/manuel.h"

#include <cmath>

#include "characters/garcia.h"
#include "characters/inventory.h"
#include "characters/items.h"
#include "characters/selectors.h"
#include "characters/shadows.h"
#include "characters/story_steps.h"
#include "conversation/interact.h"
#include "conversation/uniconv.h"
#include "exploration/doors.h"
#include "interview/evidence.h"
#include "runtime/files.h"
#include "shell/globals.h"
#include "shell/seams.h"
#include "shell/sound.h"

namespace velsor {

void switchStandUpOn() {
  g.standUp = "on";
  rt::IniFile ini(rt::userPath("settings.ini"));
  ini.writeString("Settings", "standUp", "on");
  ini.close();
}

// --- Creation ------------------------------------------------------------------------------------

void Manuel::onCreate() {
  name = "manuel";
  npc_distance = 70;
  locked = moving = movingToJail = interviewed = toQuest = 0;
  hasInterview = 1;
  anim_idle = rt::sprite("spr_manuel_idle");
  anim_talk = rt::sprite("spr_manuel_talk");
  if (inRoom("rm_police")) {
    anim_walk = rt::sprite("spr_manuel_walk");
    depth = 0;
  }
  setSprite(anim_idle);
  image_index = 0;
  image_speed = 0.264;
  image_xscale = image_yscale = 2;
  readTexts();
  hasQuest = g.quest02Completed == 1 ? 0 : 1;
  uniConv_starter = starters::mainCase();
  questConv_starter = tr("I will ask him about the bet ...", "Vou-lhe falar da aposta ...");
  // Tested first because manuelInterviewed may still be 1 by then, which would give him the
  // evidence of the second interview again.
  if (g.manuelInterviewed2 == 1)
    itemsList.clear();
  else
    itemsList = interviewEvidence(2, 0, g.manuelInterviewed == 1 ? "manuel1" : "manuel");
  makeShadow<ManuelShadow>(*this);
}

void Manuel::onDestroy() {
  rt::instanceDestroyAll<ManuelShadow>();
  shadow.reset();
}

// --- Selection --------------------------------------------------------------------------------------

bool Manuel::releaseGuard() {
  if (!memberGuard(true, true)) return false;
  // Behind his bar only his upper part takes a press.
  return !inRoom("rm_gafBar") || rt::mouseY() < 209;
}

// --- Timers ---------------------------------------------------------------------------------------------

void Manuel::talk() {
  // While side quest 2 runs the quest code offers the two-choice balloon
  // here; otherwise, and until then, his story selector.
  manuel_startUniConv();
}

int Manuel::interviewConversation() const { return g.serafimJailed == 0 ? 2 : 9; }

void Manuel::afterInterview() {
  Npc::afterInterview();
  if (g.questInterview > 0) {
    // The mark is used up here, so that his next ordinary interview takes the other branch.
    g.questInterview = -1;
    manuel_afterInterviewQuest(interviewed);
  } else {
    manuel_afterInterview(interviewed);
  }
}

void Manuel::questTalk() {
  startUniConv(1, 2);
  g.quest02Available = 0;
  g.quest02Active = 1;
  toQuest = 0;
}

void Manuel::afterTalk() {
  g.npcClicked.reset();
  // Must come before the branches below, because the taxi branch sets normalMode back to 0.
  g.normalMode = 1;
  if (g.act != 2) return;
  if (g.convsInds.get("manuel") == 7 && search_for_item(Handcuffs::kKey) == 0) {
    play_sound("snd_catch", 1);
    handOverItem(Handcuffs::kKey);
    switchStandUpOn();
  }
  if (g.manuelInterviewed2 != 1) return;
  if (inRoom("rm_gafBar")) {
    // The taxi takes him to the station with the detective.
    g.normalMode = 0;
    g.takeManuel = 1;
    g.cantSave = 1;
    callStoryTaxi();
  } else if (inRoom("rm_police")) {
    play_sound("snd_catch", 1);
    g.manuelJailed = 1;
    handOverItem(VilaLobosPhoto::kKey);
    locked = 1;
    // This only marks the purpose of the walk: onStep acts on it once moving is 1 as well.
    movingToJail = 1;
    if (Garcia* gc = garcia()) {
      // Turns Garcia towards him: at 500, with Manuel at 400, he gets -2 and faces left.
      gc->image_xscale = gc->x > x ? -2 : 2;
      gc->startTakingManuel();
    }
  }
}

void Manuel::afterQuest() {
  g.npcClicked.reset();
  g.normalMode = 1;
  if (g.manuelQ2Interviewed != 1) return;
  // His quest interview is won: the bar holds still in shame until the card
  // and the robot's closing words.
  setAlarm(kQuestEndCard, 90);
  locked = 1;
  g.interactAllowed = 0;
  lockCharacters({"serafim", "antonio", "garcia", "kid", "filomena"}, 1);
  for (Interact* o : rt::instances<Interact>()) o->locked = 1;
}

void Manuel::onAlarm(int n) {
  if (n == kQuestEndCard) {
    showTitle("questEnd2");
    return;
  }
  Npc::onAlarm(n);
}

// --- The walk to the cells -------------------------------------------------------------------------------

void Manuel::onStep() {
  // The base goes first because it may end a walk and clear moving, and then the walk strip must
  // not be put back.
  Npc::onStep();
  if (moving != 1) return;
  if (anim_walk.valid()) setSprite(anim_walk);
  if (movingToJail != 1) return;
  image_xscale = -2;
  if (Garcia* gc = garcia(); gc && gc->movingToJail == 1) gc->image_xscale = -2;
  DoorPoliceLeft* door = rt::instanceFirst<DoorPoliceLeft>();
  const double end = door ? door->x - 100 : 0;
  // With the door at 150 the end is 50, and x 54 is near enough, as 4 is below 4.22. The second
  // test catches him when he is already past the end.
  if (std::fabs(x - end) < kScriptedWalkSpeed || x < end) {
    rt::instanceDestroyAll<Garcia>();
    rt::instanceDestroy(this);
  }
}

}  // namespace velsor
