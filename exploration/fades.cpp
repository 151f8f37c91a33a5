/*
 * Covers the screen in black or white over several frames and acts once the cover is full. A
 * request leaves the target in the globals `changeRoom` and `entranceDir` and creates a `FadeOut`;
 * flags set on that object right after its creation make it white, and with none set it is black.
 * A full black cover looks the target up in the entrance table, switches the room and stands the
 * detective and the robot at the row found. A full white cover resumes the conversation, stages
 * the figure in rm_404 or leaves that corridor for the fourth floor.
 */
#include "exploration/fades.h"

#include <cmath>
#include <vector>

#include "conversation/cues.h"
#include "conversation/item_conv.h"
#include "conversation/uniconv.h"
#include "exploration/bot.h"
#include "exploration/verrin.h"
#include "runtime/core.h"
#include "runtime/draw.h"
#include "shell/achievements.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor {

namespace {

// The figure the 404 corridor's first flash leaves standing.
class Spectrum : public rt::Instance {
  RT_OBJECT(Spectrum, rt::Instance, "spectrum")
 public:
  void onCreate() override { setSpriteByName("spr_spectrum"); }
};

// Lets the detective in through the room's own door: arms the door's opening
// (its timer 4) 2 frames after the new room has started.
class EntranceDoorOpener : public rt::Instance {
  RT_OBJECT(EntranceDoorOpener, rt::Instance, "entrance_door_opener")
 public:
  std::string door;
  // The opener is created in the old room and has to outlive the switch to see the new room start.
  void onCreate() override { persistent = true; }
  void onDraw() override {}
  void onRoomStart() override {
    // A door that is not found is skipped, and the opener still goes, so it cannot fire again in a
    // later room.
    if (rt::Instance* d = rt::instanceNamed(door)) d->setAlarm(4, 2);
    rt::instanceDestroy(this);
  }
};

constexpr double kD = 1;  // the robot's offset in multiples of `bot_distance`

// clang-format off
const std::vector<EntranceRow> kEntrances = {
  {"set00", 0, 298, -1, +kD, true, false, nullptr},
  {"set00", -1, 396, -1, -kD, false, false, nullptr},
  {"set01", 0, 280, -1, +kD, false, true, nullptr},
  {"set01", 1, 730, -1, -kD, true, false, nullptr},
  {"set01", -1, 510, -1, -kD, false, false, nullptr},
  {"set02", 0, 300, -1, +kD, false, true, nullptr},
  {"set02", -1, 680, -1, -kD, false, false, nullptr},
  {"set03", 0, 104, -1, +kD, false, false, nullptr},
  {"set03", 1, 1956, -1, -kD, false, false, nullptr},
  {"set03", 2, 1813, -1, +kD, false, false, nullptr},
  {"set03", 3, 197, -1, +kD, false, false, nullptr},
  {"set03", 4, 1044, -1, -kD, false, false, nullptr},
  {"rm_policeStreet", 0, 104, -1, +kD, false, false, nullptr},
  {"rm_policeStreet", 1, 912, -1, -kD, false, false, nullptr},
  {"rm_policeStreet", 2, 414, -1, +kD, false, false, nullptr},
  {"rm_arcadeStreet", 0, 104, -1, +kD, false, false, nullptr},
  {"rm_arcadeStreet", 1, 912, -1, -kD, false, false, nullptr},
  {"rm_arcadeStreet", 2, 483, -1, +kD, false, false, nullptr},
  {"rm_arcade", -1, 246, -1, +kD, false, true, nullptr},
  {"rm_hotelStreet", 0, 104, -1, +kD, false, false, nullptr},
  {"rm_hotelStreet", 1, 1956, -1, -kD, false, false, nullptr},
  {"rm_hotelStreet", 2, 893, -1, +kD, false, false, nullptr},
  {"rm_hotelStreet", 3, 1670, -1, +kD, false, false, nullptr},
  {"rm_park", 0, 104, -1, +kD, false, false, nullptr},
  {"rm_park", 1, 1956, -1, -kD, false, false, nullptr},
  {"rm_police", 0, 248, -1, +kD, false, false, nullptr},
  {"rm_police", 1, 741, -1, -kD, false, false, nullptr},
  {"rm_jail", 0, 590, -1, -kD, false, false, nullptr},
  {"rm_dlcAlley", 0, 146, -1, +kD, false, false, nullptr},
  {"rm_hotelLobby", 0, 528, -1, -kD, false, false, nullptr},
  {"rm_hotelLobby", 1, 770, 782, -kD, false, false, nullptr},
  {"rm_level", 0, 1024, -1, -kD, false, false, nullptr},
  {"rm_level", 1, 419, -1, -kD, false, false, nullptr},
  {"rm_level", 2, 682, -1, -kD, false, false, nullptr},
  {"rm_level", 3, 1364, -1, -kD, false, false, nullptr},
  {"rm_level", 4, 1627, -1, -kD, false, false, nullptr},
  {"rm_hotelRoom", 0, 290, 250, 0, false, false, nullptr},
  {"rm_brianRoom", 0, 272, -1, +kD, false, false, "door_brianRoom_left"},
  {"rm_estrelaRoom", 0, 272, -1, +kD, false, false, "door_estrelaRoom_room"},
  {"rm_bobRoom", 0, 272, -1, +kD, false, false, "door_bobRoom_room"},
  {"rm_gafBar", 0, 1704, -1, -kD, false, false, nullptr},
  {"rm_gafBar", 1, 632, -1, -kD, false, false, nullptr},
  {"rm_gafWC", 0, 380, 350, 0, false, false, nullptr},
  {"rm_restaurant", 0, 289, -1, +kD, false, false, nullptr},
  {"rm_404", 0, 346, -1, +kD, false, false, nullptr},
};
// clang-format on

// Puts the detective and the robot at the row's entrance.
void placeAtEntrance(const EntranceRow& r) {
  // The robot's base is the detective's new x unless the row gives its own: set00 entrance 0 puts
  // it at 298 + `bot_distance`, while rm_hotelLobby entrance 1 puts him at 770 and the robot at
  // 782 - `bot_distance`. The lobby's set-up tests for exactly x 770 to recognise an arrival by
  // the lift, so the two numbers must change together.
  Verrin* v = detective();
  const double vx = r.verrinX;
  if (v) {
    v->x = vx;
    v->y = g.verrinHeight;
    // Only a turn to the right is made here; taking the absolute value keeps his size and does
    // nothing if he already faces right.
    if (r.facesRight) v->image_xscale = std::fabs(v->image_xscale);
  }
  if (Bot* b = theBot(); b && (!r.botOnlyWithBot || g.hasBot == 1))
    b->x = (r.botBase < 0 ? vx : r.botBase) + r.botOffset * g.bot_distance;
  if (r.entrance == 0 && std::string(r.room) == "set02") g.playerDir = 2;
  if (r.openingDoor) rt::instanceCreate<EntranceDoorOpener>(0, 0)->door = r.openingDoor;
}

}  // namespace

// The first match wins, so a room's -1 row must stand after its numbered ones. In set01, entrance
// 1 gives the row at 730 and entrance 5 falls through to the one at 510; set03 has no -1 row, so
// entrance 5 gives nullptr there.
const EntranceRow* roomEntrance(const std::string& room, int entrance) {
  for (const EntranceRow& r : kEntrances)
    if (room == r.room && (r.entrance == entrance || r.entrance < 0)) return &r;
  return nullptr;
}

bool roomInEntranceTable(const std::string& room) {
  for (const EntranceRow& r : kEntrances)
    if (room == r.room) return true;
  return false;
}

FadeOut* changeRoomTo(const std::string& room, int entrance) {
  g.changeRoom = room;
  g.entranceDir = entrance;
  return rt::instanceCreate<FadeOut>(0, 0);
}

void makeWhiteFlash(int which) {
  FadeOut* f = rt::instanceCreate<FadeOut>(0, 0);
  // Any number other than 1 counts as the second cue.
  if (which == 1) f->firstFlash = 1;
  else f->secondFlash = 1;
}

FadeOut* makeRoomFlash(int second) {
  FadeOut* f = rt::instanceCreate<FadeOut>(0, 0);
  f->roomFlashFirst = 1;
  f->roomFlashSecond = second ? 1 : 0;
  return f;
}

void FadeOut::onCreate() { depth = kFadeDepth; }

void FadeOut::onStep() {
  if (white()) fadeOut_white();
  else fadeOut_black();
}

void FadeOut::onDraw() {
  rt::setColour(white() ? rt::c_white : rt::c_black);
  rt::setAlpha(alpha);
  // The rectangle spans the whole room, so the cover holds wherever the view stands.
  rt::drawRectangle(0, 0, rt::roomWidth(), rt::roomHeight(), false);
  rt::setAlpha(1);
}

namespace {
// Below full cover, with the runtime's tolerance: ten steps of 0.1 make 1.
bool belowFull(double a) { return a < 1 && !rt::approxEq(a, 1); }
}  // namespace

// Ten calls thicken the cover and the eleventh acts. Added up in doubles, ten steps of 0.1 fall
// just short of 1, so a plain `alpha < 1` would cost one more frame.
void FadeOut::fadeOut_black() {
  if (belowFull(alpha)) {
    alpha += 0.1;
    return;
  }
  g.interactAllowed = 1;
  g.conversationMode = 0;
  g.objClicked.reset();
  // He may still be walking when the cover closes: his footstep timer, his speed and his walking
  // sprite are all stopped so that none of them carries over into the next room.
  if (Verrin* v = detective()) {
    v->setAlarm(kVerrinFootstep, -1);
    v->speed = 0;
    if (v->showsSprite("spr_verrinRight")) v->setSpriteByName("spr_verrinIdle");
  }
  stop_phone();
  // The table also decides which rooms can be entered. A listed room without a matching entrance
  // is still entered, but nobody is moved to a new place.
  if (roomInEntranceTable(g.changeRoom)) {
    rt::gotoRoom(g.changeRoom);
    if (const EntranceRow* r = roomEntrance(g.changeRoom, g.entranceDir)) placeAtEntrance(*r);
  } else {
    // No such room: the room stays, so no set-up will end a walk-out; end it
    // here, or he would walk on toward the edge for good.
    g.throughDoor = 0;
    g.playerMove = 0;
    g.keyboardPressed = 0;
  }
  g.objClicked.reset();
  g.npcClicked.reset();
  rt::instanceDestroy(this);
}

// Five steps of 0.2 fill the cover and the sixth call acts. Inside rm_404 the first branch is
// closed, so there even a flash made for a conversation cue takes the corridor's path.
void FadeOut::fadeOut_white() {
  if (belowFull(alpha)) {
    alpha += 0.2;
    return;
  }
  const bool in404 = rt::roomName() == "rm_404";
  if (roomFlashFirst == 0 && !in404) {
    if (firstFlash) firstFlash = 0;
    else if (secondFlash) secondFlash = 0;
    // The covers go before the conversation resumes; the other way round, a new fade created by
    // the resumed conversation would be destroyed with them. This object is among them, so its
    // fields must not be used afterwards.
    rt::instanceDestroyAll<FadeOut>();
    resumeConversation();
  } else if (roomFlashSecond == 0) {
    roomFlashFirst = 0;
    const double vx = detective() ? detective()->x : 0;
    rt::instanceCreate<Spectrum>(vx, rt::roomHeight() / 2.0);
    if (rt::Instance* door = rt::instanceNamed("door_404_right")) {
      // The item conversation is about the clicked object, so the door is set as such before the
      // start, even though it turns invisible.
      g.objClicked = door;
      door->visible = false;
    }
    rt::instanceDestroyAll<FadeOut>();
    startItemConv("door_404_right_3", 0, 1);
  } else {
    unlockAch("DF");
    roomFlashFirst = 0;
    g.changeRoom = "rm_level";
    // All the hotel floors share the room rm_level, and `currentRoom` tells which one is meant.
    g.currentRoom = "rm_level4";
    g.entranceDir = 4;
    if (Verrin* v = detective()) {
      // This path does not go through the entrance table: 1627 and the robot's place one
      // `bot_distance` to the left repeat the rm_level row for entrance 4 and must be kept equal
      // to it.
      v->x = 1627;
      v->y = g.verrinHeight;
    }
    if (Bot* b = theBot()) b->x = 1627 - g.bot_distance;
    rt::instanceDestroyAll<FadeOut>();
    rt::gotoRoom("rm_level");
  }
}

}  // namespace velsor
