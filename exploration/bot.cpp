// The robot: following, idling and juggling, the wave, its tap, the
// step-aside before conversations, the conversation stance and animations,
// and its answers to the character timers.
#include "exploration/bot.h"

#include <cmath>

#include "characters/garcia.h"
#include "characters/inventory.h"
#include "characters/love.h"
#include "characters/scenery.h"
#include "conversation/cues.h"
#include "conversation/interact.h"
#include "conversation/rings.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "conversation/world_scene.h"
#include "conversation/world_seams.h"
#include "exploration/doors.h"
#include "exploration/verrin.h"
#include "shell/acts.h"
#include "shell/globals.h"
#include "shell/seams.h"
#include "shell/sound.h"
#include "shell/view.h"

namespace velsor {

namespace {

// An id that is not valid matches no strip, so an instance without a sprite shows nothing.
bool showing(const rt::Instance& i, const char* strip) {
  return i.sprite_index.valid() && i.sprite_index == rt::sprite(strip);
}

bool juggling(const rt::Instance& i) {
  return showing(i, "spr_bot_juggleStart") || showing(i, "spr_bot_juggleMiddle") ||
         showing(i, "spr_bot_juggleEnd");
}

// The robot is not an Npc, so the loop misses it and it needs its own line.
void clearCharactersClicked() {
  for (Npc* n : rt::instances<Npc>()) n->clicked = 0;
  if (Bot* b = theBot()) b->clicked = 0;
}

}  // namespace

// The type test guards the cast: an empty g.bot, or one holding another kind of instance, gives
// nullptr.
Bot* theBot() {
  rt::Instance* b = g.bot.get();
  return b && b->is<Bot>() ? static_cast<Bot*>(b) : nullptr;
}

std::string botEmptyInventoryLine() {
  Bot* b = theBot();
  return b ? b->emptyInventory : std::string();
}

bool botWithDetective() {
  Bot* b = theBot();
  return b && b->visible && b->stay == 0 && g.hasBot == 1;
}

// --- Creation --------------------------------------------------------------------------

void Bot::onCreate() {
  name = "bot";
  npc_distance = g.bot_distance;
  hasInterview = 1;
  bad_string = itemBad("bot");
  look_string = itemLook("bot");
  helpArray = helpLinesFor(g.language);
  // Phrases read before the robot existed.
  if (botPhrases().found) {
    emptyInventory = botPhrases().emptyInventory;
    nullInterview = botPhrases().nullInterview;
  }
  image_speed = 0.264;
  image_xscale = image_yscale = 2;
  setSprite(rt::sprite("spr_bot_idle"));
  persistent = true;
  if (rt::Instance* p = g.player.get()) depth = p->depth - 1;
  g.bot = this;
}

// --- Per frame -----------------------------------------------------------------------------

void Bot::onStep() {
  // The position is updated before the opening act can return below. A hidden robot is kept on the
  // detective's x, so it reappears where he is and not where it was last seen.
  rt::Instance* det = g.player.get();
  if (det) {
    y = det->y;
    if (!visible) x = det->x;
  }
  if (g.openingAct == 1) return;
  if (g.conversationMode == 0) {
    if (storyMoving == 1)
      storyWalk();
    else if (g.playerMove == 1 && stay == 0)
      follow();
    else
      idle();
    wave();
  } else if (conversationMoving == 1 && storyMoving == 0) {
    conversationWalk();
  } else {
    conversationStance();
  }
}

// The robot is towed. Within bot_distance on either side it stands still; beyond that it is set
// exactly on the limit. With a distance of 50 and the detective at 100, a robot at 160 is put at
// 150, while one at 130 stays. previousSprite remembers the last direction of the pull, for facing
// while it stands. A spriteChange of 1 keeps a special strip from being replaced.
void Bot::follow() {
  rt::Instance* det = g.player.get();
  if (!det) return;
  if (spriteChange != 1) setSpriteKeepFrame(rt::sprite("spr_bot_idle"));
  image_xscale = previousSprite;
  const double d = g.bot_distance;
  if (x > det->x + d) {
    if (spriteChange != 1) setSpriteKeepFrame(rt::sprite("spr_bot_move"));
    x = det->x + d;
    image_xscale = g.playerDir;
    previousSprite = -2;
  } else if (x < det->x - d) {
    if (spriteChange != 1) setSpriteKeepFrame(rt::sprite("spr_bot_move"));
    x = det->x - d;
    image_xscale = g.playerDir;
    previousSprite = 2;
  }
}

void Bot::idle() {
  if (spriteChange != 1 && !juggling(*this)) setSpriteKeepFrame(rt::sprite("spr_bot_idle"));
  if (spriteChange == 1 && showing(*this, "anim_bot_taxi")) image_xscale = 2;
  if (g.curtainMode == 0 && g.mainMenuMode == 0) tap();
  if (g.act == 4 && rt::roomName() == "rm_gafWC" && g.garciaReady == 0) {
    setSpriteKeepFrame(rt::sprite("spr_bot_wc"));
  } else if (_idleCounter == 700) {
    if (g.hasHat == 1) {
      setSprite(rt::sprite("spr_bot_juggleStart"));
      image_index = 0;
      _idleCounter = 0;
    }
  } else {
    ++_idleCounter;
  }
}

// A following robot (stay 0) opens its own ring, and one that stays behind gets the ring of an
// ordinary character. In both cases the old selections and buttons go first, so that only one ring
// is on show.
void Bot::tap() {
  if (!(rt::mouseReleased() && containsPoint(rt::mouseX(), rt::mouseY()))) return;
  if (!visible || !inside_frame(x) || g.itemsMenuMode != 0) return;
  Verrin* v = detective();
  if (stay == 0) {
    if (showing(*this, "anim_bot_taxi") || g.elevatorMode != 0 || g.pauseMode != 0) return;
    clearCharactersClicked();
    hideButtons();
    g.playerAllowMove = 0;
    g.npcClicked = this;
    g.interactAllowed = 0;
    if (!(v && v->shining == 1)) show_bot_buttons();
    return;
  }
  if (g.act == 4 && rt::roomName() == "rm_gafWC") {
    // While the toilet door is closed, a tap on the robot counts as a tap on the door. npcClicked
    // is emptied so that the door is the only target, and the clicked test stops a second tap from
    // making the buttons again.
    ToiletDoor* d = rt::instanceFirst<ToiletDoor>();
    if (d && d->open == 0) {
      g.playerAllowMove = 0;
      g.interactAllowed = 0;
      g.objClicked = d;
      g.npcClicked.reset();
      if (d->clicked == 0) {
        for (Interact* o : rt::instances<Interact>()) o->clicked = 0;
        show_interact_buttons(d);
        d->clicked = 1;
      }
      return;
    }
  }
  clearCharactersClicked();
  hideButtons();
  g.playerAllowMove = 0;
  g.npcClicked = this;
  g.interactAllowed = 0;
  show_npc_buttons(this);
}

// Must run after follow() and idle(), since it replaces the strip they chose. Once the pointer
// leaves, idle() puts the idle strip back on the next frame.
void Bot::wave() {
  Verrin* v = detective();
  if (containsPoint(rt::mouseX(), rt::mouseY()) && g.hasBot == 1 && spriteChange == 0 &&
      g.curtainMode == 0 && g.mainMenuMode == 0 && !(v && v->shining == 1))
    setSpriteKeepFrame(rt::sprite("spr_bot_wave"));
}

// The sign of image_xscale, set by moveBot(), tells which side of the detective the robot is
// heading for, so it must not change on the way. At 6 pixels a frame, the window of 6 on both
// sides of the target cannot be jumped over. Arrival turns the robot to face back and starts the
// second phase, which has been waiting for it.
void Bot::conversationWalk() {
  rt::Instance* det = g.player.get();
  if (!det) return;
  const double d = g.bot_distance;
  const bool right = image_xscale > 0;
  const double target = right ? det->x + d : det->x - d;
  if (std::fabs(x - target) <= 6) {
    speed = 0;
    setSprite(rt::sprite("spr_bot_idle"));
    image_xscale = right ? -2 : 2;
    conversationMoving = 0;
    startUniConv_phase2();
  }
}

void Bot::conversationStance() {
  if (showing(*this, "anim_bot_open")) {
    // Rounds up, so an index of 13.2 already counts as 14; the 1e-9 keeps a tiny rounding error
    // above 13 from doing the same. The tests use >= because the index can skip whole values, and
    // openEventsDone_ stops an event from repeating on later frames.
    const int f = static_cast<int>(std::ceil(image_index - 1e-9));
    if (f >= 14 && openEventsDone_ < 1) {
      openEventsDone_ = 1;
      musicFadeOut();
    }
    if (f >= 18 && openEventsDone_ < 2) {
      openEventsDone_ = 2;
      rt::audioPlay(rt::sound("snd_tentacles"), 1, false);
      showStoryPicture("spr_chutlu_img", scene::viewCentreX(), rt::roomHeight() / 2.0, 90);
      // Holds the strip at 19 under the picture. The third event waits until the index has moved
      // past 21.
      image_index = 19;
      image_speed = 0;
    }
    if (f >= 22 && openEventsDone_ < 3) {
      openEventsDone_ = 3;
      musicRestoreGain();
    }
  }
  if (rt::Instance* det = g.player.get()) image_xscale = x < det->x ? 2 : -2;
}

// --- Timers -------------------------------------------------------------------------------

void Bot::startConversation() {
  // startUniConv() talks to whoever is in npcClicked, so the robot has to be stored there first.
  // The 0 and -1 mark an ordinary conversation.
  g.npcClicked = this;
  startUniConv(0, -1);
}

void Bot::onAlarm(int n) {
  switch (n) {
    case 0:
      if (g.act == 3 && rt::roomName() == "rm_jail") g.convsInds.set("bot", 6);
      if (g.act == 4 && rt::roomName() == "rm_gafWC") {
        ToiletDoor* door = rt::instanceFirst<ToiletDoor>();
        // With the door closed or absent nothing starts, and garciaReady and hasBot keep their
        // values. Once it is open, hasBot takes back the 1 that the walk to the toilets cleared.
        if (!door || door->open == 0) return;
        g.garciaReady = 1;
        g.hasBot = 1;
      }
      startConversation();
      break;
    case 1:
      // The story hooks after a conversation; the common step and the
      // robot joining in act 1.
      g.npcClicked.reset();
      if (BotBox* box = rt::instanceFirst<BotBox>()) box->setAlarm(1, 1);
      if (g.act == 1) g.hasBot = 1;
      botStoryHook();
      break;
    case 2:
      g.convsInds.set("bot", 3);
      startConversation();
      break;
    case 3: {
      if (interviewed == 1) {
        g.convsInds.set("bot", 5);
        g.botInterviewed = 1;
        persistent = true;
      } else {
        // Lost: it stays kept across rooms all the same. Let go, it would be
        // gone at the next room change and the cells, the office and every
        // later act would wait for a robot that no longer exists.
        g.convsInds.set("bot", 4);
        g.botInterviewed = 0;
      }
      visible = true;
      if (rt::Instance* who = g.npcInterview.get()) {
        if (who->is<Npc>()) static_cast<Npc*>(who)->name = "bot";
      }
      name = "bot";
      startConversation();
      break;
    }
    case 4:
      setSprite(animation);
      image_index = 0;
      image_speed = 0.264;
      // Tells onAnimationEnd() that the conversation is waiting for this strip. The event count
      // goes back to 0 so that anim_bot_open can fire its events in a new play.
      convAnimation = 1;
      openEventsDone_ = 0;
      if (g.hasBot == 0) {
        if (BotBox* box = rt::instanceFirst<BotBox>()) {
          box->visible = false;
          x = box->x;
          y = box->y;
        }
        visible = true;
        crowd_applaud();
      }
      break;
    case 5:
      g.npcClicked.reset();
      botQuestHook();
      break;
    default:
      break;
  }
}

void Bot::onAnimationEnd() {
  // Checked first, so that a strip played for a conversation is never handled as a catch, a taxi
  // ride or a juggle. The flag is cleared at once; otherwise the end of the idle strip would
  // resume the conversation again.
  if (convAnimation == 1) {
    convAnimation = 0;
    if (BotBox* box = rt::instanceFirst<BotBox>()) box->visible = false;
    setSprite(rt::sprite("spr_bot_idle"));
    resumeConversation();
    return;
  }
  if (showing(*this, "anim_bot_catch") || showing(*this, "anim_bot_taxi")) {
    spriteChange = 0;
    setSprite(rt::sprite("spr_bot_idle"));
    image_index = 0;
    if (g.act == 1 && g.catchKey == 1) {
      g.catchKey = 0;
      startConversation();
    }
  } else if (showing(*this, "spr_bot_juggleStart")) {
    setSprite(rt::sprite("spr_bot_juggleMiddle"));
    image_index = 0;
  } else if (showing(*this, "spr_bot_juggleMiddle")) {
    // The counter goes 0, 1, 2, 3 over the first three ends, and the fourth end switches strips,
    // so the middle part plays four times.
    if (_idleLoop == 3) {
      setSprite(rt::sprite("spr_bot_juggleEnd"));
    } else {
      ++_idleLoop;
    }
    image_index = 0;
  } else if (showing(*this, "spr_bot_juggleEnd")) {
    setSprite(rt::sprite("spr_bot_idle"));
    _idleCounter = 0;
    _idleLoop = 0;
  }
}

// --- Stepping aside ----------------------------------------------------------------------------

StepAside botStepAside(double botX, double detX, double partnerX) {
  // The robot goes to the side of the detective opposite the partner, and moves only if it is
  // within 45 of the partner or within 30 of the detective. With the detective at 300 and the
  // partner at 200, a robot at 310 or 240 moves to 360, and one at 350 stays. If partner and
  // detective share an x, a robot near them or to the left goes left. targetX is filled in even
  // when move is false.
  StepAside s;
  const double d = 60;
  const bool nearPartner = std::fabs(botX - partnerX) < 45;
  bool partnerLeft;
  if (partnerX < detX)
    partnerLeft = true;
  else if (partnerX > detX)
    partnerLeft = false;
  else
    partnerLeft = !(nearPartner || botX < detX);
  s.targetX = partnerLeft ? detX + d : detX - d;
  s.move = nearPartner || std::fabs(botX - detX) < d / 2;
  return s;
}

// Each path leads to startUniConv_phase2(): at once when someone is absent or no step is needed,
// otherwise from conversationWalk() on arrival. Without that call the conversation would not get
// its opening line.
void moveBot() {
  Bot* b = theBot();
  rt::Instance* det = g.player.get();
  rt::Instance* partner = g.npcClicked.get();
  if (!b || !det || !partner) {
    startUniConv_phase2();
    return;
  }
  StepAside s = botStepAside(b->x, det->x, partner->x);
  if (!s.move) {
    startUniConv_phase2();
    return;
  }
  const bool right = s.targetX > b->x;
  b->conversationMoving = 1;
  b->setSprite(rt::sprite("spr_bot_move"));
  b->image_xscale = right ? 2 : -2;
  b->setSpeedDirection(6, right ? 0 : 180);
}

// --- After a quest conversation -------------------------------------------------------------

void botQuestHook() {
  // Matches by name among the Npc instances only, so characters who are not in the room are passed
  // over.
  auto unlock = [](std::initializer_list<const char*> keys) {
    for (Npc* n : rt::instances<Npc>())
      for (const char* k : keys)
        if (n->name == k) n->locked = 0;
  };
  if (g.quest01Active == 1 && g.withKid == 1) {
    unlock({"garcia", "kid", "manuel", "serafim", "vilaLobos", "filomena"});
    endQuest(1);
  }
  if (g.quest02Active == 1) {
    unlock({"manuel", "serafim", "antonio", "garcia", "kid", "filomena"});
    for (Interact* o : rt::instances<Interact>()) o->locked = 0;
    endQuest(2);
  }
  if (g.quest03Active == 1) {
    endQuest(3);
    closeAct();
  }
}

// --- Story walks ---------------------------------------------------------------------------------

namespace {

// Sets the course only and never stops the robot; storyWalk() has to notice the arrival.
void walkToward(Bot& b, double targetX, double speed) {
  b.setSpeedDirection(speed, targetX >= b.x ? 0 : 180);
}

}  // namespace

void Bot::startApproachWalk(double targetX) {
  storyMoving = 1;
  // Act 3 has two walks in storyWalk(), and this flag picks between them: 0 for the walk to the
  // detective, 1 for the walk to kPositionX.
  botPositioning = 0;
  walkToward(*this, targetX, kScriptedWalkSpeed);
}

void Bot::startPositioningWalk() {
  storyMoving = 1;
  botPositioning = 1;
  walkToward(*this, kPositionX, kScriptedWalkSpeed);
}

void Bot::startToiletWalk() {
  storyMoving = 1;
  image_xscale = -2;
  // Without a door it still sets off to the left, and storyWalk() ends the walk on its next run.
  if (DoorGafWc* door = rt::instanceFirst<DoorGafWc>())
    walkToward(*this, door->x, kToiletWalkSpeed);
  else
    setSpeedDirection(kToiletWalkSpeed, 180);
}

void Bot::storyWalk() {
  setSprite(rt::sprite("spr_bot_move"));
  // stay has to be set along with storyMoving: with storyMoving alone cleared, onStep() would let
  // the robot follow the detective again.
  auto standStill = [this] {
    storyMoving = 0;
    stay = 1;
    speed = 0;
  };
  const std::string room = rt::roomName();
  if (g.act == 3 && room == "rm_police") {
    // Led to the cells by Garcia.
    image_xscale = -2;
    DoorPoliceLeft* door = rt::instanceFirst<DoorPoliceLeft>();
    // The walk goes on until the robot is 50 past the door, and only then are it and Garcia taken
    // away.
    if (x < (door ? door->x : 0) - 50) {
      standStill();
      visible = false;
      rt::instanceDestroyAll<Garcia>();
    }
  } else if (g.act == 3 && botPositioning == 1) {
    image_xscale = x < kPositionX ? 2 : -2;
    // The window is one step wide on each side, so the robot cannot pass over the mark between two
    // frames.
    if (std::fabs(x - kPositionX) < kScriptedWalkSpeed) {
      standStill();
      botPositioning = 0;
    }
  } else if (g.act == 3) {
    // In through the door, to the detective.
    rt::Instance* det = g.player.get();
    // Worked out anew each frame, so the robot still arrives beside the detective if he moves
    // meanwhile.
    const double target = (det ? det->x : x) - g.bot_distance;
    walkToward(*this, target, kScriptedWalkSpeed);
    image_xscale = 2;
    if (std::fabs(x - target) < kScriptedWalkSpeed) {
      g.playerMove = 0;
      if (det) det->setSprite(rt::sprite("spr_verrinIdle"));
      standStill();
      startConversation();
    }
  } else if (g.act == 4 && room == "rm_gafBar") {
    DoorGafWc* door = rt::instanceFirst<DoorGafWc>();
    if (!door || std::fabs(x - door->x) < kToiletWalkSpeed) {
      if (door) door->setAlarm(kInteractOpen, 1);
      standStill();
      setSprite(rt::sprite("spr_bot_idle"));
      visible = false;
    }
  }
}

// --- After an ordinary conversation ----------------------------------------------------------------

namespace {

void storyHookAct2(Bot& b, const std::string& room) {
  if (room == "rm_policeStreet") {
    g.playerMove = 0;
    g.keyboardPressed = 0;
    if (g.vilaLobosJailed == 1) {
      // The end of act 2: the detective walks out of sight while the
      // curtains close, the robot staying put.
      g.view_allowed = 0;
      b.stay = 1;
      closeAct();
      if (Verrin* v = detective()) {
        v->setSprite(rt::sprite("spr_verrinRight"));
        v->image_xscale = 2;
        v->setSpeedDirection(kScriptedWalkSpeed, 0);
      }
    }
  } else if (room == "rm_hotelStreet") {
    // The arrival at the hotel.
    musicFadeOut();
    play_sound("snd_hotelArrival", 1);
    showStoryPicture("spr_hotel_img", scene::viewCentreX(), rt::roomHeight() / 2.0, 105);
    g.normalMode = g.interactAllowed = 0;
    g.playerMove = g.playerMoveFree = g.playerMoveObject = g.playerMoveNPC = 0;
    if (rt::Instance* p = g.player.get()) p->speed = 0;
    g.keyboardPressed = 0;
  }
}

// Runs after each of the robot's conversations in act 3, so the flags and the number decide which
// stage is due. A won interview leaves number 5, which is below 7: the number becomes 6 and
// another conversation starts. At 7 or more the act closes. After a lost interview, with Love
// already called, a number below 7 does nothing.
void storyHookAct3(Bot& b) {
  if (!b.visible) return;
  const int n = g.convsInds.get("bot");
  if (g.loveCalled == 0 && g.botInterviewed == 0) {
    // Love is called in.
    g.loveCalled = 1;
    b.locked = 1;
    g.normalMode = 0;
    if (Love* l = rt::instanceCreate<Love>(236, g.loveHeight)) l->walkInToTheRobot();
    if (DoorLeft* door = rt::instanceFirst<DoorLeft>()) door->setAlarm(kInteractOpen, 1);
  } else if (g.botInterviewed == 1 && n < 7) {
    g.npcClicked = &b;
    g.convsInds.set("bot", 6);
    b.startConversation();
  } else if (n >= 7) {
    // The end of act 3: the robot comes along as the curtains close.
    closeAct();
    g.hasBot = 1;
    g.view_allowed = 0;
    // Undoes the standing still of the earlier walks; together with playerMove 1 it makes onStep()
    // choose follow().
    b.stay = 0;
    b.storyMoving = 0;
    b.image_xscale = 2;
    b.previousSprite = 2;
    g.playerMove = 1;
  }
}

void storyHookAct4(Bot& b, const std::string& room) {
  if (room == "rm_gafBar") {
    // Into the toilets after Love, once: back from them (Garcia's tracker on
    // its way) a later talk in the bar leaves it where it is.
    if (g.garciaReady != 0) return;
    g.cantSave = 1;
    g.hasBot = 0;
    b.startToiletWalk();
  } else if (room == "rm_gafWC") {
    b.setSprite(rt::sprite("spr_bot_idle"));
    b.storyMoving = 0;
    b.spriteChange = 0;
    // Takes back the stay that the end of the walk in the bar had set, so the robot can follow
    // again.
    b.stay = 0;
    inventory_remove("localizer");
    b.depth = -2;
  } else if (room == "rm_arcadeStreet") {
    // The hug.
    showStoryPicture("spr_hug_img", scene::viewCentreX(), 192, 120);
    play_sound("snd_oh", 2);
    g.normalMode = g.interactAllowed = 0;
    g.playerMove = g.playerMoveFree = g.playerMoveObject = g.playerMoveNPC = 0;
    if (rt::Instance* p = g.player.get()) p->speed = 0;
    g.cantSave = 0;
  }
}

}  // namespace

// Act 1 needs no case, because timer 1 itself lets the robot join there.
void botStoryHook() {
  Bot* b = theBot();
  if (!b) return;
  const std::string room = rt::roomName();
  switch (g.act) {
    case 2:
      storyHookAct2(*b, room);
      break;
    case 3:
      storyHookAct3(*b);
      break;
    case 4:
      storyHookAct4(*b, room);
      break;
    default:
      break;
  }
}

}  // namespace velsor
