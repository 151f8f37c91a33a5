// The doors that do more than their row of the door table.
#include <cmath>

#include "characters/garcia.h"
#include "characters/inventory.h"
#include "characters/scenery.h"
#include "characters/vhs.h"
#include "conversation/item_conv.h"
#include "conversation/messages.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "exploration/fades.h"
#include "exploration/room_setup.h"
#include "exploration/verrin.h"
#include "shell/acts.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "shell/view.h"

namespace velsor {

namespace {

// The movement flags are cleared even when there is no player instance; only the speed needs one.
void stopDetective() {
  if (rt::Instance* p = g.player.get()) p->speed = 0;
  g.playerMove = g.playerMoveFree = g.playerMoveObject = g.playerMoveNPC = 0;
}

// The clicked object is set before the conversation starts, in the same order as in refuse().
void playItemConv(RoomChangeDoor& d, const std::string& key, int allActs) {
  g.objClicked = &d;
  startItemConv(key, 0, allActs);
}

}  // namespace

// --- Estrela's door ----------------------------------------------------------------------------

void DoorEstrelaRoomCorr::use() {
  // Knocking counts even when the door stays shut. Cell 5, 2 is on rm_level6, as floors count from
  // zero. The row names no cell, so leadOn does not mark it again.
  markHotelDoor(5, 2);
  if (g.quest01Completed == 1) {
    leadOn();
    return;
  }
  // During the quest the open key needs both flags: withKid 0 with garciaQ1Interviewed 1 gives the
  // open key, while withKid 1 gives the closed one even after the interview.
  if (g.quest01Active == 1)
    name = g.withKid == 0 && g.garciaQ1Interviewed == 1 ? "door_estrelaRoom_corr_open"
                                                        : "door_estrelaRoom_corr_closed";
  else
    name = "door_estrelaRoom_corr";
  playItemConv(*this, name, 1);
}

void DoorEstrelaRoomCorr::onAlarm(int n) {
  if (n == kInteractAfterConv) {
    // The same flags that choose the open key in use() are tested again when the conversation is
    // over, and only then does the door lead on. Keep the two tests in step, or the words and the
    // door will disagree.
    if (g.quest01Active == 1 && g.garciaQ1Interviewed == 1 && g.withKid == 0) leadOn();
    return;
  }
  RoomChangeDoor::onAlarm(n);
}

// --- The 404 corridor ----------------------------------------------------------------------------

void Door404Left::onStep() {
  RoomChangeDoor::onStep();
  // Written anew each step after the base's step, so a frame set elsewhere lasts only until the
  // next step.
  image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0;
}

void Door404Right::use() {
  // Arms the flash branch of onAlarm and starts the sequence from its first flash.
  flashes = 1;
  secondFlash = 0;
  playItemConv(*this, "door_404_right_2", 1);
}

void Door404Right::onAlarm(int n) {
  if (n != kInteractAfterConv) {
    RoomChangeDoor::onAlarm(n);
    return;
  }
  // After use(), the first after-conversation timer makes flash 0 and the following ones flash 1,
  // until use() resets secondFlash. If use() has not run yet, the timer only stops the detective
  // and clears the key press.
  if (flashes == 0) {
    g.playerMove = 0;
    g.keyboardPressed = 0;
  } else if (secondFlash == 0) {
    makeRoomFlash(0);
    secondFlash = 1;
  } else {
    makeRoomFlash(1);
  }
}

// --- The lift door -----------------------------------------------------------------------------------

void DoorElevator::onCreate() {
  // Must come first: it sets the row's picture, which would otherwise replace the lobby's.
  RoomChangeDoor::onCreate();
  // The lobby's lift door is its own picture.
  if (rt::roomName() == "rm_hotelLobby") setSprite(rt::sprite("spr_elevator_lobby"));
}

void DoorElevator::use() {
  // The row has no gate, so the story test stands here; refuse() still takes its manner, a
  // message, from the row. The detective is stopped only when the lift is really used.
  if (g.act == 2 && g.garciaSpoken == 0) {
    refuse();
    return;
  }
  stopDetective();
  openLiftPanel();
}

void DoorElevator::onAlarm(int n) {
  if (n != 3) {
    RoomChangeDoor::onAlarm(n);
    return;
  }
  // The lift has arrived: the detective steps out (with the robot, when it
  // is with him) and the door opens.
  if (rt::Instance* p = g.player.get()) p->visible = true;
  Bot* b = theBot();
  // A robot that is in the room but not with the detective is hidden.
  if (b) b->visible = g.hasBot == 1;
  g.normalMode = 1;
  if (rt::roomName() == "rm_hotelLobby") {
    visible = false;
    // Places the robot behind him by its following distance: with bot_distance 100 it stands at x
    // 682.
    if (b) b->x = 782 - g.bot_distance;
  }
  setAlarm(kInteractOpen, 1);
}

// --- Knocking on a hotel door ---------------------------------------------------------------------------

void DoorHotelCorr::use() {
  g.objClicked = this;
  startItemConv("door_hotel_corr", 1, 1);
  const std::string& room = g.currentRoom;
  // Accepts rm_level and exactly one character after it, because the floor is read from that
  // single position.
  if (room.size() != 9 || room.rfind("rm_level", 0) != 0) return;
  // rm_level3 gives '3' - '1' = 2. A character outside 1 to 6 gives an index that markHotelDoor
  // drops.
  const int floor = room[8] - '1';
  double width = 0;
  // Without sprite information the width stays 0 and no distance is below it, so nothing is
  // marked.
  if (const rt::SpriteInfo* s = rt::Engine::get().assets().spriteInfo(sprite_index)) width = s->width;
  rt::Instance* p = g.player.get();
  if (!p) return;
  constexpr double kSlots[4] = {419, 682, 1364, 1627};
  // There is no break, so one knock can mark two doors. The first two are 263 apart: halfway
  // between them, at x 550.5, both are marked if the door is wider than 131.5.
  for (int s = 0; s < 4; ++s)
    if (std::fabs(kSlots[s] - p->x) < width) markHotelDoor(floor, s);
}

// --- The hotel's front door -----------------------------------------------------------------------------

void DoorHotelEntrance::onStep() {
  RoomChangeDoor::onStep();
  const bool lobby = rt::roomName() == "rm_hotelLobby";
  const bool pointerOver = containsPoint(rt::mouseX(), rt::mouseY());
  // The picture is swapped once when the pointer arrives and not at every step, which is what over
  // and out are for. The frame number is fractional because the door is animated, so the cast
  // treats 2.1 as frame 2. Leaving has no such conditions: the highlight goes off even during a
  // conversation.
  if (pointerOver && inside_frame(x) && static_cast<int>(image_index) != 2 && !currentUniConv() && over == 0) {
    setSpriteKeepFrame(rt::sprite(lobby ? "spr_door_hotel_out_over" : "spr_door_hotel_over"));
    over = 1;
    out = 0;
  } else if (!pointerOver && out == 0) {
    setSpriteKeepFrame(rt::sprite(lobby ? "spr_door_hotel_out" : "spr_door_hotel_street"));
    out = 1;
    over = 0;
  }
}

// --- The police station's street door -----------------------------------------------------------------------

void PoliceDoor::use() {
  // Does by hand what leadOn would do, because the depth depends on the act and he walks at 4, not
  // at the default 4.22.
  auto walkOut = [this](double inFront) {
    musicFadeOut();
    g.interactAllowed = 1;
    changeRoomTo("rm_policeStreet", 2);
    setAlarm(kInteractOpen, 1);
    depth = inFront;
    startWalkOut(1, 1000, 4);
  };
  switch (g.act) {
    case 2:
      if (g.vilaLobosJailed == 1 && g.convsInds.get("vilaLobos") > 10) {
        Garcia* gc = rt::instanceFirst<Garcia>();
        // Measured from the left edge of the view: with the view at 400, Garcia at 540 is 140 away
        // and takes up his position, while at 560 he is 160 away and talks instead.
        if (gc && gc->x - rt::view().x < 150) {
          gc->startStationPositioning();
        } else {
          // One missing item is enough for conversation 21; with both the knife and the oil it is
          // 19. The index is set before the conversation is started.
          const bool missing = search_for_item("knife") == 0 || search_for_item("oil") == 0;
          g.convsInds.set("garcia", missing ? 21 : 19);
          g.npcClicked = gc;
          startUniConv(0, -1);
        }
      } else {
        walkOut(-3);
      }
      break;
    case 3:
      playItemConv(*this, name, 0);
      break;
    case 4:
      if (g.loveReady == 1)
        walkOut(-2);
      else
        playItemConv(*this, name, 0);
      break;
    case 5:
      walkOut(-2);
      break;
    // In act 1 the door does nothing.
    default:
      break;
  }
}

void PoliceDoor::onAlarm(int n) {
  if (n == 2) {
    // Ends the spell in front of the detective that walkOut began with a negative depth.
    depth = 1;
    return;
  }
  RoomChangeDoor::onAlarm(n);
}

// --- The police pantry --------------------------------------------------------------------------------------------

void DoorPolicePantry::use() {
  rt::Instance* robot = rt::instanceNamed("pantryBot");  // the pantry robot has no class of its own yet
  Vhs* tape = rt::instanceFirst<Vhs>();
  // opened still holds the state before this use; it is flipped only at the end. Robot and tape
  // may each be absent. Both get timer 2 when shown and timer 3 when hidden.
  if (opened == 0) {
    if (robot) {
      robot->visible = true;
      robot->setAlarm(2, 1);
    }
    setSprite(rt::sprite("spr_policeDoor_pantry_open"));
    // The tape appears only while its slot in vhsArray is 0, but shutting the door hides it in any
    // case.
    if (tape && g.vhsArray[3] == 0) {
      tape->visible = true;
      tape->setAlarm(2, 1);
    }
  } else {
    if (robot) {
      robot->visible = false;
      robot->setAlarm(3, 1);
    }
    setSprite(rt::sprite("spr_policeDoor_pantry_closed"));
    if (tape) {
      tape->visible = false;
      tape->setAlarm(3, 1);
    }
  }
  opened = opened == 0 ? 1 : 0;
  // No conversation or room change follows, so the click is released here.
  g.objClicked.reset();
}

// --- The waiting room's door to the street ---------------------------------------------------------------------------

std::string WtRoomDoorLeft::keyAtCreation() const {
  return rt::roomName() == "set02" ? RoomChangeDoor::keyAtCreation() : std::string();
}

void WtRoomDoorLeft::use() {
  if (rt::roomName() != "set02") return;
  // Later acts follow the row, which has no gate and leads to set03.
  if (g.act != 1) {
    RoomChangeDoor::use();
    return;
  }
  if (g.tutorial == 1) {
    refuse();
    return;
  }
  // The end of act 1: out through the door while the curtains close.
  image_index = 2;
  inventory_remove("doorKey");
  // Takes the place of a room change. As leadOn is not called, the walk-out, the depth and the
  // facing are set one by one below.
  closeAct();
  setAlarm(kInteractOpen, 1);
  depth = kForeThrough;
  doorForeInFront(*this);
  g.playerMove = 1;
  g.throughDoor = 1;
  if (Verrin* v = detective()) {
    v->setSprite(rt::sprite("spr_verrinRight"));
    v->image_xscale = -2;
    v->setSpeedDirection(4.22, 180);
  }
  g.playerDir = -2;
  if (Bot* b = theBot()) {
    b->setSprite(rt::sprite("spr_bot_move"));
    b->image_xscale = -2;
    // Same speed and direction as the detective, so the gap between them stays the same.
    b->setSpeedDirection(4.22, 180);
  }
}

// --- The office's left door ----------------------------------------------------------------------------------------------

std::string DoorLeft::keyAtCreation() const {
  return rt::roomName() == "set01" ? RoomChangeDoor::keyAtCreation() : std::string("hotelRoomDoor");
}

void DoorLeft::onCreate() {
  RoomChangeDoor::onCreate();
  if (rt::roomName() == "set01") {
    // name is already settled here, because the base's onCreate calls this class's keyAtCreation.
    bad_string1 = itemDesc(name);
    return;
  }
  // Elsewhere just a door.
  look_string = tr("It's a door.", "É uma porta.");
  // The row asks for a refusal text, so the base has just loaded one that does not belong in this
  // room.
  bad_string.clear();
}

void DoorLeft::use() {
  if (rt::roomName() != "set01") return;
  auto goThrough = [this](bool showOpen) {
    if (showOpen) image_index = 2;
    leadOn();
  };
  switch (g.act) {
    case 2:
      goThrough(true);
      break;
    case 3:
      // Once the robot has been interviewed, the door gives no answer in act 3.
      if (g.botInterviewed == 0) {
        name = "office_door_left1";
        playItemConv(*this, name, 0);
      }
      break;
    default:
      // The key is tried first and shows the door open. Without it garciaTutorial lets him through
      // with the frame unchanged. Otherwise the door refuses, and with the robot along the new
      // text stays in bad_string for later refusals as well.
      if (search_for_item("doorKey") == 1) {
        goThrough(true);
      } else if (g.garciaTutorial == 1) {
        goThrough(false);
      } else {
        if (g.hasBot == 1) bad_string = bad_string1;
        refuse();
      }
      break;
  }
  g.interactAllowed = 1;
}

// --- The office's right door -----------------------------------------------------------------------------------------------

void DoorRight::onRelease() {
  // Dropped before the base sees it, so the detective does not even set off towards the door.
  if (!inside_frame(x) || officeAwaitsLove()) return;
  RoomChangeDoor::onRelease();
}

// --- The bedroom's door ------------------------------------------------------------------------------------------------------

std::string RoomDoor::keyAtCreation() const { return RoomChangeDoor::keyAtCreation(); }

void RoomDoor::use() {
  g.interactAllowed = 1;
  if (g.act == 5 && g.vhsNumber == 9) {
    playItemConv(*this, "room_door_noExit", 0);
    g.interactAllowed = 1;
    return;
  }
  // Outside act 5 a hat still present in the room holds him back.
  if (g.act != 5 && rt::instanceExists<Hat>()) {
    refuse();
    g.interactAllowed = 1;
    return;
  }
  // The row leaves music off, so leadOn does not fade it; only act 5 does.
  if (g.act == 5) musicFadeOut();
  image_index = 2;
  leadOn();
  // Smaller depths are drawn in front, so a player at depth 0 puts the door at -1, just over him.
  if (rt::Instance* p = g.player.get()) depth = p->depth - 1;
  g.interactAllowed = 1;
}

}  // namespace velsor
