/*
 * Takes one character through her scenes, with talks, walks and timers handing control to one
 * another. A finished talk or interview lands in afterTalk or afterInterview, which move the story
 * flags on and may start a walk through go. onStep steers that walk, the base's onStep detects its
 * end, and walkEnded opens the next talk, sets a timer or removes her. walk_ tells onStep and
 * walkEnded which walk is under way, and the stored index under "love" ties her talks to the
 * story.
 */
#include "characters/love.h"

#include <cmath>

#include "characters/brian.h"
#include "characters/inventory.h"
#include "characters/items.h"
#include "characters/scenery.h"
#include "characters/shadows.h"
#include "characters/story_steps.h"
#include "characters/vhs.h"
#include "conversation/balloons.h"
#include "conversation/interact.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "exploration/verrin.h"
#include "interview/evidence.h"
#include "shell/acts.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/main_obj.h"
#include "shell/sound.h"

namespace velsor {

// --- Creation ------------------------------------------------------------------------------------

void Love::onCreate() {
  name = "love";
  npc_distance = 70;
  hasQuest = toQuest = 0;
  interviewed = locked = moving = 0;
  lovePositioning = loveLeaving = loveReturning = 0;
  const bool firstLook = g.act == 2 && g.loveReady == 1 && g.vilaLobosSpoken1 == 0;
  if (firstLook) {
    // Her first look, in mourning, has no walk.
    anim_idle = rt::sprite("spr_love_first_idle");
    anim_talk = rt::sprite("spr_love_first_talk");
  } else {
    anim_idle = rt::sprite("spr_love_idle");
    anim_talk = rt::sprite("spr_love_talk");
    if (g.act != 4 || inRoom("rm_gafBar") || inRoom("rm_arcade")) anim_walk = rt::sprite("spr_love_walk");
  }
  setSprite(anim_idle);
  image_index = 0;
  image_speed = 0.264;
  image_xscale = image_yscale = 2;
  readTexts();
  // Her evidence is the interview's own: the first one's before she is
  // called back, the second one's after, the double interview's in act 4.
  if (g.act == 2) {
    hasInterview = 1;
    // Only loveReady 1 with loveCalled 0 gives "love"; any other pair gives "love1". The list is
    // chosen at creation, and nothing else in this class refreshes it when the flags change.
    itemsList = interviewEvidence(2, 0, g.loveReady == 1 && g.loveCalled == 0 ? "love" : "love1");
  } else if (g.act == 4) {
    hasInterview = 1;
    itemsList = interviewEvidence(4, 0, "brianLove");
  } else {
    hasInterview = 0;
    itemsList.clear();
  }
  makeShadow<LoveShadow>(*this);
}

void Love::onDestroy() {
  rt::instanceDestroyAll<LoveShadow>();
  shadow.reset();
}

// --- Selection ------------------------------------------------------------------------------------

bool Love::releaseGuard() {
  if (!memberGuard(true, true)) return false;
  // In the arcade she is out of reach while Brian is there.
  return !(inRoom("rm_arcade") && rt::instanceExists<Brian>());
}

// --- Talk -------------------------------------------------------------------------------------------

int Love::conversationFor(int act, const std::string& room, int stored, bool /*brianThere*/) {
  int n = stored;
  if (act == 2) {
    if (g.loveInterviewed1 == 0)
      n = 1;
    else if (g.loveInterviewed2 == 0 && g.loveCalled == 0)
      n = 7;
    else if (g.loveCalled == 1)
      n = 14;
    // This test stands outside the chain so that it wins: with both interviews recorded and
    // loveCalled 1, the chain gives 14 and this line turns it into 13.
    if (g.loveInterviewed2 == 1) n = 13;
  } else if (act == 3) {
    if (g.loveSpoken == 1) n = 2;
  } else if (act == 4) {
    if (room == "rm_arcade" && g.brianReady == 1 && g.loveJailed == 0) n = 3;
  }
  return n;
}

void Love::talk() {
  g.convsInds.set("love", conversationFor(g.act, rt::roomName(), g.convsInds.get("love"),
                                          rt::instanceExists<Brian>()));
  startUniConv(0, -1);
}

int Love::interviewConversation() const {
  if (g.act == 2) {
    if (g.loveReady == 1 && g.loveInterviewed1 == 0) return 2;
    if (g.loveCalled == 1 && g.loveInterviewed2 == 0) return 8;
  } else if (g.act == 4) {
    return 6;
  }
  // interviewTalk stores only numbers above 0, so this leaves her stored index as it was.
  return -1;
}

void Love::afterInterview() {
  Npc::afterInterview();
  name = "love";
  if (g.act != 2) {
    // Her act-4 interview is the double one, whose end Brian reads.
    armMainTimer(kRestoreExploration, 1);
    return;
  }
  const bool won = interviewed == 1;
  const bool robot = g.asker == 1;
  int n;
  // loveInterviewed1 tells which interview has just ended. The second one's numbers are the first
  // one's plus 6: won by the robot 6 and 12, won otherwise 4 and 10, lost by the robot 5 and 11,
  // lost otherwise 3 and 9.
  if (g.loveInterviewed1 == 0) {
    // Only the robot's questioning records it.
    if (won && robot) {
      n = 6;
      g.loveInterviewed1 = 1;
    } else {
      n = won ? 4 : (robot ? 5 : 3);
      g.loveInterviewed1 = 0;
      // A win without the robot is taken back. With loveInterviewed1 still 0,
      // interviewConversation can give 2 again and the interview can be repeated.
      if (won) interviewed = 0;
    }
  } else {
    if (won && robot) {
      n = 12;
      g.loveInterviewed2 = 1;
    } else {
      n = won ? 10 : (robot ? 11 : 9);
      g.loveInterviewed2 = 0;
      if (won) interviewed = 0;
    }
  }
  g.convsInds.set("love", n);
  g.npcClicked = this;
  startUniConv(0, -1);
  if (g.vilaLobosSpoken1 == 0) {
    image_xscale = 2;
  } else {
    if (!shadow.get()) makeShadow<LoveShadow>(*this);
    if (rt::Instance* s = shadow.get()) s->visible = true;
  }
}

// --- After a talk -------------------------------------------------------------------------------------

void Love::afterTalk() {
  g.npcClicked.reset();
  if (g.act == 2) {
    if (g.loveInterviewed2 == 1 && search_for_item(Crux::kKey) == 0) handOverItem(Crux::kKey);
  } else if (g.act == 3) {
    if (g.loveSpoken == 0) {
      // She sits by the robot, which goes to its place by the window.
      g.loveSpoken = 1;
      // With normalMode 0, selectRelease refuses every character until walkEnded sets it back to 1
      // at the end of the Positioning walk.
      g.normalMode = 0;
      g.interactAllowed = 0;
      g.cantSave = 0;
      g.playerMove = 0;
      g.keyboardPressed = 0;
      lovePositioning = 1;
      go(Walk::Positioning, 420, 420);
      if (Bot* b = theBot()) {
        b->locked = 0;
        b->startPositioningWalk();
      }
    } else {
      // She has whispered to the robot: it can be questioned now.
      g.botReady = 1;
      g.interactAllowed = 1;
      if (DoorLeft* door = rt::instanceFirst<DoorLeft>()) {
        loveLeaving = 1;
        go(Walk::LeavingOffice, door->x, door->x);
      }
    }
  } else if (g.act == 4 && inRoom("rm_gafBar")) {
    // The stored index tells the stage of the bar scene: 2 locks the bar and sends her to the
    // toilet, while a higher number unlocks it and sends her out.
    const int n = g.convsInds.get("love");
    if (n == 2) {
      if (DoorGafWc* door = rt::instanceFirst<DoorGafWc>()) {
        lockTheBar(1);
        go(Walk::ToToilet, door->x - 20, door->x - 20);
      }
    } else if (n > 2) {
      g.cantSave = 0;
      lockTheBar(0);
      if (DoorGafBar* door = rt::instanceFirst<DoorGafBar>()) {
        loveLeaving = 1;
        go(Walk::LeavingBar, door->x, door->x);
      }
    }
  }
}

void Love::lockTheBar(int v) {
  lockCharacters({"manuel", "antonio", "bob"}, v);
  for (BarScenery* s : rt::instances<BarScenery>()) s->locked = v;
  for (DoorGafBar* d : rt::instances<DoorGafBar>()) d->locked = v;
  for (DoorGafWc* d : rt::instances<DoorGafWc>()) d->locked = v;
  for (BobPhoto* p : rt::instances<BobPhoto>()) p->locked = v;
  for (Vhs* t : rt::instances<Vhs>()) t->locked = v;
}

// --- Walks --------------------------------------------------------------------------------------------

void Love::go(Walk w, double headX, double endX) {
  walk_ = w;
  walkTo(headX, endX);
}

// The end point is 400, and 500 only sets the direction. From x 220, 42 steps of 4.22 bring her to
// 397.24, the first position less than 4.22 from 400.
void Love::walkInAfterCall() { go(Walk::AfterCall, 500, 400); }

void Love::walkInToTheRobot() {
  // She heads for the place she stops at, 100 short of the detective: aimed
  // 70 short she would walk away from it when he stands 70 to 100 to her right.
  rt::Instance* p = g.player.get();
  const double stopX = (p ? p->x : x) - 100;
  go(Walk::ToTheRobot, stopX, stopX);
}

void Love::onStep() {
  if (moving == 1) {
    switch (walk_) {
      case Walk::Positioning:
        image_xscale = x < 420 ? 2 : -2;
        break;
      case Walk::LeavingOffice:
        image_xscale = -2;
        if (x > 266 && x < 270) {
          if (DoorLeft* door = rt::instanceFirst<DoorLeft>()) {
            door->setAlarm(kInteractOpen, 1);
            door->depth = -1;
          }
        }
        break;
      case Walk::FromToilet:
        // She follows the detective to her side of him.
        if (rt::Instance* p = g.player.get()) walkTo(p->x + npc_distance, p->x + npc_distance);
        break;
      default:
        break;
    }
  }
  // Comes last, so that the arrival test uses the end point set above, and because walkEnded,
  // called from there, may destroy her.
  Npc::onStep();
}

void Love::walkEnded() {
  const Walk w = walk_;
  walk_ = Walk::None;
  switch (w) {
    case Walk::ToTheRobot: {
      if (Verrin* v = detective()) v->image_xscale = -2;
      g.npcClicked = this;
      if (Bot* b = theBot()) rt::instanceCreate<OilRoom>(b->x, 332);
      startUniConv(0, -1);
      break;
    }
    case Walk::Positioning:
      lovePositioning = 0;
      g.normalMode = 1;
      break;
    case Walk::LeavingOffice:
      rt::instanceDestroy(this);
      break;
    case Walk::ToToilet:
      if (DoorGafWc* door = rt::instanceFirst<DoorGafWc>()) door->setAlarm(kInteractOpen, 1);
      // She is only hidden, since the instance must live on for its timer to bring her back.
      // selectRelease ignores releases on her while visible is false.
      visible = false;
      setAlarm(kBackFromToilet, 60);
      break;
    case Walk::FromToilet:
      npc_distance = 70;
      loveReturning = 0;
      // A balloon may still be open when she gets back, so it is removed before her own talk. The
      // restore is armed with 5 and the talk with 10, so that exploration is restored first.
      if (rt::instanceExists<Baloon>()) {
        armMainTimer(kRestoreExploration, 5);
        rt::instanceDestroyAll<Baloon>();
        rt::instanceDestroyAll<Arrow>();
      }
      setAlarm(kTalkOnReturn, 10);
      break;
    case Walk::LeavingBar:
      if (DoorGafBar* door = rt::instanceFirst<DoorGafBar>()) door->setAlarm(kInteractOpen, 1);
      moving = 0;
      loveLeaving = 0;
      speed = 0;
      rt::instanceDestroy(this);
      break;
    default:
      break;
  }
}

// --- Her own timers ------------------------------------------------------------------------------------

void Love::onAlarm(int n) {
  switch (n) {
    // This timer shares number 5 with the base's kAfterQuest, so afterQuest is not reached through
    // her alarms. She keeps the base's questNumber of -1, for which questTalk starts nothing.
    case kBackFromToilet: {
      visible = true;
      loveReturning = 1;
      if (DoorGafWc* door = rt::instanceFirst<DoorGafWc>()) door->setAlarm(kInteractOpen, 1);
      rt::Instance* p = g.player.get();
      const double px = p ? p->x : x;
      // She returns to the side of him she is already on: with him at 300 and her at 500 she heads
      // for 370, and with him at 600 for 530.
      npc_distance = px < x ? 70 : -70;
      go(Walk::FromToilet, px + npc_distance, px + npc_distance);
      break;
    }
    case kLovePicture:
      lovePicture();
      break;
    case kTalkOnReturn:
      g.npcClicked = this;
      startUniConv(0, -1);
      break;
    default:
      Npc::onAlarm(n);
      break;
  }
}

void Love::lovePicture() {
  play_sound("snd_loveImage", 1);
  showStoryPicture("spr_love_img", viewCentreX(), 192, 120);
  g.normalMode = g.playerMove = g.playerMoveFree = g.playerMoveObject = g.playerMoveNPC = 0;
  // Clearing the flags does not change a speed the player already has, so it is set to 0 as well.
  if (rt::Instance* p = g.player.get()) p->speed = 0;
}

}  // namespace velsor
