/*
 * Drives Garcia through the story: the end of a talk, interview or quest conversation changes the
 * shared state in g, and scripted walks carry him from one such point to the next. The hooks
 * behind afterTalk choose by act and room what to hand over, which room follows or which walk
 * begins. A walk begins in head, which stores a Walk value and sets him moving. While moving is 1,
 * onStep runs stepWalk each frame, where the case for that value watches his position and ends the
 * walk, begins another or destroys him.
 */
#include "characters/garcia.h"

#include <cmath>

#include "characters/inventory.h"
#include "characters/items.h"
#include "characters/selectors.h"
#include "conversation/cues.h"
#include "conversation/rings.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "exploration/fades.h"
#include "exploration/room_setup.h"
#include "exploration/verrin.h"
#include "interview/evidence.h"
#include "shell/acts.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/sound.h"
#include "shell/titles.h"
#include "shell/view.h"

namespace velsor {

namespace {

bool inRoom(const char* room) { return rt::roomName() == room; }

// The rooms and acts where he walks (his walk strip is set only there).
bool walksHere() {
  if (inRoom("rm_estrelaRoom") || inRoom("rm_brianRoom") || inRoom("rm_hotelRoom") || inRoom("rm_arcade") ||
      inRoom("set02"))
    return true;
  // onCreate asks this once, so takeSerafim must be 1 before he is created: setting it later gives
  // no walk strip to a Garcia already in the station.
  if (inRoom("rm_police")) return g.act == 3 || (g.act == 2 && g.takeSerafim == 1);
  if (inRoom("rm_jail")) return g.act == 4 && g.brianJailed == 1;
  return false;
}

// The cast is unchecked, so whatever is registered under "kid" must be an Npc. Null stays null,
// and callers test for it.
Npc* kid() { return static_cast<Npc*>(findCharacter("kid")); }

// An absent character is passed over, which lets afterQuest name five without knowing who is in
// the room.
void lockIfPresent(const char* key) {
  if (rt::Instance* c = findCharacter(key))
    if (CharacterFields* f = characterFields(c)) f->locked = 1;
}

}  // namespace

// Returns a reference so that other code can assign the maker. It starts empty, and calling an
// empty std::function throws, hence the test in onCreate.
std::function<rt::Instance*(Garcia&)>& Garcia::kidMaker() {
  static std::function<rt::Instance*(Garcia&)> maker;
  return maker;
}

// --- Creation --------------------------------------------------------------------------------

void Garcia::onCreate() {
  name = "garcia";
  anim_idle = rt::sprite("spr_garcia_idle");
  anim_talk = rt::sprite("spr_garcia_talk");
  anim_laugh = rt::sprite("spr_garcia_laugh");
  if (walksHere()) anim_walk = rt::sprite("spr_garcia_walk");
  // Below index 2 in act 4 he is created on the phone. The phone strip is loaded only here, so
  // phoning and anim_phone must be set together, before setSprite chooses between them.
  if (inRoom("rm_police") && g.act == 4 && g.convsInds.get("garcia") < 2) {
    anim_phone = rt::sprite("spr_garcia_phone");
    phoning = 1;
  }
  setSprite(phoning == 1 ? anim_phone : anim_idle);
  image_speed = 0.264;
  image_xscale = image_yscale = 2;
  readTexts();
  npc_distance = 70;
  hasQuest = g.quest01Completed == 1 ? 0 : 1;
  hasInterview = 1;
  uniConv_starter = tr("Maybe I should ask about the main case...", "Talvez seja melhor falar do caso principal");
  questConv_starter = tr("Maybe I should ask about his stick...", "Talvez seja melhor falar do seu pau ...");
  // The evidence his interview takes: the tutorial's in act 1, act 2's after.
  itemsList = interviewEvidence(g.tutorial == 1 ? 1 : 2, 0, "garcia");
  if (g.withKid == 1 && kidMaker()) {
    if (rt::Instance* k = kidMaker()(*this)) {
      // The kid goes 30 pixels to his left and copies his scale, so this must follow the scale
      // being set above: a Garcia created at x 180 puts the kid at 150.
      k->x = x - 30;
      k->y = g.kidHeight;
      k->image_xscale = image_xscale;
    }
  }
}

void Garcia::onDestroy() {
  if (g.withKid == 1)
    if (Npc* k = kid()) rt::instanceDestroy(k);
  Npc::onDestroy();
}

// --- Selection ------------------------------------------------------------------------------------

bool Garcia::releaseGuard() {
  if (!memberGuard(true, true)) return false;
  // A press on a point the kid covers is refused, even where Garcia's own shape lies under it too.
  if (Npc* k = kid(); k && k->containsPoint(rt::mouseX(), rt::mouseY())) return false;
  return true;
}

// --- Timers -------------------------------------------------------------------------------------------

void Garcia::talk() {
  // While side quest 1 or 3 runs the quest code offers the two-choice
  // balloon here; otherwise, and until then, his story selector.
  garcia_startUniConv();
}

// The tutorial is tested first, so it gives 3 even if manuelInterviewed is already 1. With neither
// set the answer is -1.
int Garcia::interviewConversation() const {
  if (g.tutorial == 1) return 3;
  if (g.manuelInterviewed == 1) return 6;
  return -1;
}

void Garcia::interviewTalk() {
  // Persistence must be set before the base call starts the interview, so that the kid outlives a
  // change of room. afterInterview takes it back.
  if (g.withKid == 1)
    if (Npc* k = kid()) k->persistent = true;
  Npc::interviewTalk();
}

void Garcia::afterInterview() {
  Npc::afterInterview();
  if (g.withKid == 1)
    if (Npc* k = kid()) {
      k->persistent = false;
      k->visible = true;
    }
  if (g.questInterview > 0) {
    // Cleared before the quest outcome is handled, so the next interview counts as an ordinary one
    // unless questInterview is set again.
    g.questInterview = -1;
    garcia_afterInterviewQuest(interviewed);
  } else {
    garcia_afterInterview(interviewed);
  }
}

// Sets no npcClicked, so he must already be the selected partner when this runs.
void Garcia::questTalk() {
  startUniConv(1, 1);
  g.quest01Available = 0;
  g.quest01Active = 1;
  toQuest = 0;
}

void Garcia::afterTalk() {
  // The partner is cleared before the hooks run, so a conversation begun later must set npcClicked
  // again, as stepWalk does.
  g.npcClicked.reset();
  switch (g.act) {
    case 1:
      hookAct1();
      break;
    case 2:
      hookAct2();
      break;
    case 3:
      if (Bot* b = theBot(); b && b->stay == 0) {
        movingToBot = 1;
        g.hasBot = 0;
        head(Walk::ToRobot, b->x);
      }
      break;
    case 4:
      hookAct4();
      break;
    default:
      break;
  }
}

// The two tests are independent: the first passes once, because it sets garciaTutorial, and the
// second waits for tutorial to reach 0.
void Garcia::hookAct1() {
  if (g.garciaTutorial == 0) {
    // His first talk is over: exploring again, and the badge for the case.
    g.normalMode = 1;
    g.garciaTutorial = 1;
    g.garciaSpoken = 1;
    makeInventoryEntry(Badge::kKey);
  }
  if (g.tutorial == 0) {
    // The tutorial interview is won: he leaves through the waiting room's door.
    clearButtons();
    head(Walk::TutorialExit, 0);
  }
}

void Garcia::hookAct2() {
  const int n = g.convsInds.get("garcia");
  if (inRoom("rm_police")) {
    if (g.garciaSpoken == 0 && g.taxiOn == 0) {
      g.taxiCalled = 1;
      g.garciaSpoken = 1;
    }
    // The photo is given only while it is not held and the index lies outside 7 to 10: an index of
    // 6 or 11 passes, 8 does not.
    if (g.manuelInterviewed == 1 && g.loveInterviewed1 == 0 && (n < 7 || n > 10) &&
        search_for_item(RestPhoto::kKey) == 0) {
      g.loveReady = 1;
      handOverItem(RestPhoto::kKey);
    }
    if (n == 13) g.garciaSpoken1 = 1;
    if (n == 14 || n == 16 || n == 18) g.cantSave = 0;
    if (n == 19 || n == 21) {
      if (n == 21) {
        handOverItem(Oil::kKey);
        handOverItem(Knife::kKey);
      }
      g.interactAllowed = 1;
      changeRoomTo("rm_policeStreet", 2);
    }
  } else if (inRoom("rm_hotelRoom")) {
    // The letter doubles as the once-only mark: after it is handed over, further talks in this
    // room skip the whole block.
    if (search_for_item(SuicideLetter::kKey) == 0) {
      for (GarciaBadge* b : rt::instances<GarciaBadge>()) b->visible = true;
      g.garciaHotelRoom = 1;
      g.quest01Available = 1;
      handOverItem(SuicideLetter::kKey);
      if (rt::Instance* door = rt::instanceFirst<DoorHotelRoom>()) head(Walk::HotelRoomExit, door->x);
    }
  }
}

void Garcia::hookAct4() {
  if (inRoom("rm_police")) {
    // garciaSpoken must already be 1, so the first talk only sets it in the branch below and a
    // later one at index 2 gets the high five. Moving the index to 3 keeps the scene from
    // repeating.
    if (g.convsInds.get("garcia") == 2 && g.garciaSpoken == 1) {
      musicFadeOut();
      play_sound("snd_hi5", 1);
      showStoryPicture("spr_high5_img", viewCentreX(), 192, 90);
      g.normalMode = 0;
      g.interactAllowed = 0;
      if (rt::Instance* p = g.player.get()) p->speed = 0;
      g.convsInds.set("garcia", 3);
    } else if (g.garciaSpoken == 0) {
      g.garciaSpoken = 1;
    }
    if (g.garciaReady == 1) g.brianReady = 1;
    if (g.brianInterviewed == 1) changeRoomTo("set01", 2);
  } else if (inRoom("rm_arcade")) {
    g.loveJailed = 1;
    arcadeEntering = arcadeLeaving = 0;
    lockIfPresent("love");
    image_xscale = 2;
    if (rt::Instance* love = findCharacter("love"))
      head(Walk::ArrestingLove, love->x - npc_distance);
  } else if (inRoom("rm_brianRoom")) {
    lockIfPresent("kid");
    g.brianJailed = 1;
    brianRoomEntering = brianRoomLeaving = 0;
    lockIfPresent("brian");
    image_xscale = 2;
    if (rt::Instance* brian = findCharacter("brian"))
      head(Walk::ArrestingBrian, brian->x - npc_distance);
  } else if (inRoom("rm_jail")) {
    if (g.brianInterviewed == 1) changeRoomTo("set01", 2);
  } else if (inRoom("set01")) {
    closeAct();
  }
}

void Garcia::afterQuest() {
  g.npcClicked.reset();
  const int n = g.questsInds.get("garcia");
  if (g.quest01Active == 1) {
    // On the first pass the robot follows with its own quest conversation. npcClicked is set after
    // the reset at the top, which would otherwise wipe it, and index 2 stops a second round.
    if (n <= 1) {
      g.questsInds.set("garcia", 2);
      g.npcClicked = g.bot;
      startUniConv(1, 1);
    }
    if (inRoom("rm_estrelaRoom")) g.withKid = 1;
    if (g.withKid == 1 && (inRoom("rm_police") || inRoom("rm_jail"))) {
      g.normalMode = 0;
      locked = 1;
      for (const char* k : {"kid", "manuel", "serafim", "vilaLobos", "filomena"}) lockIfPresent(k);
      showTitle("questEnd");
    }
  }
  if (g.quest03Active == 1) g.tozeFather = 1;
}

// --- Scripted walks ----------------------------------------------------------------------------

void Garcia::head(Walk w, double hx) {
  walk_ = w;
  moving = 1;
  const bool right = hx >= x;
  setSpeedDirection(kScriptedWalkSpeed, right ? 0 : 180);
  image_xscale = right ? 2 : -2;
  if (anim_walk.valid()) setSprite(anim_walk);
}

// Clears the walk itself but not flags such as arcadeEntering, which the case that ends the walk
// must clear. Call it before head, never after, or the new walk is cancelled.
void Garcia::stop() {
  walk_ = Walk::None;
  moving = 0;
  speed = 0;
  if (anim_idle.valid()) setSprite(anim_idle);
}

// The range reaches just under one step to either side, so a walk at this speed towards px cannot
// jump over it.
bool Garcia::near(double px) const { return std::fabs(x - px) < kScriptedWalkSpeed; }

void Garcia::startTutorialEntrance() {
  entrance = 0;
  head(Walk::TutorialEntrance, 512);
}

void Garcia::startStationPositioning() {
  policePositioning = 1;
  head(Walk::StationPositioning, 1000);
}

void Garcia::startToDetectiveInCells() {
  // He aims at the place he stops at, beside the detective, so that he never
  // walks away from it.
  if (rt::Instance* p = g.player.get()) head(Walk::ToDetective, p->x + 110);
}

void Garcia::startEstrelaRoomEntrance(double stopX) {
  estrelaRoomEntering = 1;
  estrelaXPos = stopX;
  head(Walk::EstrelaRoom, 300);
}

void Garcia::startArcadeEntrance() {
  arcadeEntering = 1;
  head(Walk::ArcadeEntrance, 264);
}

void Garcia::startBrianRoomEntrance() {
  brianRoomEntering = 1;
  head(Walk::BrianRoomEntrance, 200);
}

void Garcia::startTakingSerafim() {
  if (rt::Instance* s = findCharacter("serafim")) {
    movingToSerafim = 1;
    head(Walk::ToSerafim, s->x);
  }
}

void Garcia::startTakingManuel() {
  if (rt::Instance* m = findCharacter("manuel")) {
    movingToManel = 1;
    // The sign keeps him on the side he comes from: with Manuel at 300 and Garcia at 500 it is 60,
    // and he stops around 360.
    _manelDistance = x > m->x ? 60 : -60;
    head(Walk::ToManuel, m->x);
  }
}

// The suspect is turned to face left after walkTo, wherever the door is. With no door neither of
// them is redirected.
void Garcia::leadAway(Npc* suspect, rt::Instance* door, Walk next) {
  if (!door) return;
  head(next, door->x);
  suspect->walkTo(door->x, door->x);
  suspect->image_xscale = -std::fabs(suspect->image_xscale);
}

void Garcia::onStep() {
  Npc::onStep();
  // Several cases destroy him, so code added after this call could not count on him still being in
  // play.
  if (moving == 1) stepWalk();
}

void Garcia::stepWalk() {
  // Estrela's room first.
  if (walk_ == Walk::EstrelaRoom) {
    if (near(estrelaXPos)) {
      stop();
      estrelaRoomEntering = 0;
      g.npcClicked = this;
      garcia_startQuestConv(1);
    }
    return;
  }
  // Must follow stop, since head sets the walk anew. stepWalk has no case for ToJail, so it never
  // halts this walk to the left.
  auto walkBoth = [this](Npc* other, double tx) {
    head(Walk::ToJail, tx);
    movingToJail = 1;
    if (other) {
      other->walkTo(tx, tx);
      other->image_xscale = -std::fabs(other->image_xscale);
    }
  };
  switch (walk_) {
    case Walk::TutorialEntrance:
      // The applause starts when he is 60 pixels short of the view's left edge: with the view at
      // 320, once x passes 260. entrance then holds it to one.
      if (entrance == 0 && x + 60 > rt::view().x && !rt::instanceExists<Crowd>()) {
        crowd_applaud();
        entrance = 1;
      }
      if (x > 390) stop();
      break;
    case Walk::TutorialExit:
      if (x > 335 && x < 340) {
        if (rt::Instance* door = rt::instanceFirst<WtRoomDoorLeft>()) {
          door->setAlarm(kInteractOpen, 1);
          doorForeInFront(*door);
        }
      }
      if (x < 280) rt::instanceDestroy(this);
      break;
    case Walk::HotelRoomExit:
      if (rt::Instance* door = rt::instanceFirst<DoorHotelRoom>(); !door || near(door->x)) {
        stop();
        if (door) door->setAlarm(kInteractOpen, 1);
        rt::instanceDestroy(this);
      }
      break;
    case Walk::ToSerafim:
      if (rt::Instance* s = findCharacter("serafim"); s && near(s->x)) {
        stop();
        movingToSerafim = 0;
        walkBoth(static_cast<Npc*>(s), 0);
      }
      break;
    case Walk::ToManuel:
      if (rt::Instance* m = findCharacter("manuel")) {
        image_xscale = m->x > x ? 2 : -2;
        if (near(m->x + _manelDistance)) {
          stop();
          movingToManel = 0;
          walkBoth(static_cast<Npc*>(m), 0);
        }
      }
      break;
    case Walk::StationPositioning:
      if (x > 540) {
        stop();
        policePositioning = 0;
        g.npcClicked = this;
        // Lacking either item picks 21, after which hookAct2 hands over oil and knife before the
        // room changes; with both held it is 19, which only changes the room.
        const bool missing = search_for_item(Knife::kKey) == 0 || search_for_item(Oil::kKey) == 0;
        g.convsInds.set("garcia", missing ? 21 : 19);
        startUniConv(0, -1);
      }
      break;
    case Walk::ToRobot:
      if (Bot* b = theBot(); b && near(b->x)) {
        movingToBot = 0;
        head(Walk::ToJail, 0);
        movingToJail = 1;
        b->storyMoving = 1;
        b->image_xscale = -2;
        b->setSpeedDirection(kScriptedWalkSpeed, 180);
      }
      break;
    case Walk::ArcadeEntrance:
      if (near(242)) {
        stop();
        arcadeEntering = 0;
      }
      break;
    case Walk::ArrestingLove:
      // Arrest comes 20 pixels short of Love, closer than the npc_distance he was aimed at in
      // hookAct4.
      if (Npc* love = static_cast<Npc*>(findCharacter("love")); love && near(love->x - 20)) {
        arcadeLeaving = 1;
        leadAway(love, rt::instanceFirst<DoorArcadeLeft>(), Walk::LeavingArcade);
      }
      break;
    case Walk::LeavingArcade: {
      rt::Instance* door = rt::instanceFirst<DoorArcadeLeft>();
      // The door opens while he is still 15 to 20 pixels to its right, ahead of the stop at 111
      // where he and Love are removed.
      if (door && x > door->x + 15 && x < door->x + 20) {
        for (ArcadeDoorFrame* f : rt::instances<ArcadeDoorFrame>()) f->depth = kForeThrough;
        door->setAlarm(kInteractOpen, 1);
      }
      if (near(111)) {
        stop();
        arcadeLeaving = 0;
        if (rt::Instance* love = findCharacter("love")) rt::instanceDestroy(love);
        if (Npc* stuart = static_cast<Npc*>(findCharacter("stuart"))) {
          stuart->locked = 1;
          stuart->walkTo(543, 543);
        }
        rt::instanceDestroy(this);
      }
      break;
    }
    case Walk::BrianRoomEntrance:
      if (near(333)) {
        stop();
        brianRoomEntering = 0;
      }
      break;
    case Walk::ArrestingBrian:
      if (Npc* brian = static_cast<Npc*>(findCharacter("brian")); brian && near(brian->x - 70)) {
        brianRoomLeaving = 1;
        leadAway(brian, rt::instanceFirst<DoorBrianRoomLeft>(), Walk::LeavingBrianRoom);
      }
      break;
    case Walk::LeavingBrianRoom: {
      rt::Instance* door = rt::instanceFirst<DoorBrianRoomLeft>();
      // With the door at 100, it opens while he is between 164 and 170, and he and Brian are gone
      // around 110.
      if (door && x > door->x + 64 && x < door->x + 70) door->setAlarm(kInteractOpen, 1);
      if (!door || near(door->x + 10)) {
        stop();
        brianRoomLeaving = 0;
        if (rt::Instance* brian = findCharacter("brian")) rt::instanceDestroy(brian);
        rt::instanceDestroy(this);
      }
      break;
    }
    case Walk::ToDetective:
      if (rt::Instance* p = g.player.get(); p && near(p->x + 110)) {
        stop();
        g.npcClicked = this;
        g.convsInds.set("garcia", 11);
        startUniConv(0, -1);
      }
      break;
    default:
      break;
  }
}

// --- Drawing --------------------------------------------------------------------------------------------

void Garcia::onDraw() {
  drawSelf();
  // The shadow shifts to the left offset only during a leftward walk; standing, he keeps the right
  // one whichever way he faces.
  const bool walkingLeft = moving == 1 && !rt::approxEq(image_xscale, 2);
  rt::drawSpriteExt(rt::sprite("spr_garcia_shadow"), 0, walkingLeft ? x - 34 : x + 17, y + 151, image_xscale, 2, 0,
                    rt::c_white, 1);
}

}  // namespace velsor
