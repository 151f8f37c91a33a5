// The door table and the common pattern of a door that changes room.
#include "exploration/doors.h"

#include <cmath>
#include <vector>

#include "characters/npc.h"
#include "characters/poses.h"
#include "conversation/item_conv.h"
#include "conversation/messages.h"
#include "conversation/texts.h"
#include "exploration/bot.h"
#include "exploration/fades.h"
#include "exploration/room_setup.h"
#include "exploration/verrin.h"
#include "shell/achievements.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor {

namespace {

// --- Gates ----------------------------------------------------------------------------------

bool arcadeLeftGate() { return g.act != 4 || !findCharacter("love"); }
// The null test comes before the read of stay, so a room without the robot passes. In act 4 a
// robot whose stay is not 0 makes the door refuse.
bool barToiletsGate() {  // the toilets' door back to the bar
  Bot* b = theBot();
  return g.act != 4 || !b || b->stay == 0;
}
// In act 4 either condition is enough. With the love count at 3 and garciaReady at 0 this door
// passes while barToStreetGate still refuses.
bool barToToiletsGate() { return g.act != 4 || g.convsInds.get("love") >= 3 || g.garciaReady == 1; }
bool barToStreetGate() { return g.act != 4 || g.garciaReady == 1; }
bool brianRoomGate() { return g.act != 4 || g.brianJailed == 1; }
bool notActThree() { return g.act != 3; }

// --- Extras -------------------------------------------------------------------------------------

void arcadeFrameInFront(RoomChangeDoor&) {
  // Moves each arcade frame in the room, with no search for the nearest one as in doorForeInFront.
  for (ArcadeDoorFrame* f : rt::instances<ArcadeDoorFrame>()) f->depth = kForeThrough;
}
void robotWalksOutToo(RoomChangeDoor&) {
  if (Bot* b = theBot()) b->setSprite(rt::sprite("spr_bot_move"));
}
// This door's row leaves opens false, so leadOn sets no opening timer and the frame has to be set
// directly here.
void toiletsDoorShowsOpen(RoomChangeDoor& d) { d.image_index = 2; }
// As an extra it runs last in leadOn, after the room change has been asked for.
void clearSelection(RoomChangeDoor&) { g.objClicked.reset(); }
void fadoStops(RoomChangeDoor&) {
  if (AchManager* a = achManager()) {
    a->_ach9Start = 0;
    a->_ach9Progress = 0;
  }
}
void nearestFrameInFront(RoomChangeDoor& d) { doorForeInFront(d); }

// --- The table -----------------------------------------------------------------------------------

// clang-format off
const std::vector<DoorRow> kDoors = {
  {.object = "door_arcade_out", .key = "door_arcade_out", .distance = 0, .turns = false,
   .target = "rm_arcade", .entrance = 1, .music = true},
  {.object = "door_arcade_left", .key = "door_arcade_left", .distance = 0, .turns = false,
   .gate = arcadeLeftGate, .refusal = Refusal::ItemConv,
   .target = "rm_arcadeStreet", .entrance = 2, .music = true, .opens = true, .walkOut = -1,
   .extra = arcadeFrameInFront},
  {.object = "door_dhs_gaf", .key = "door_dhs_bar", .target = "rm_gafBar", .entrance = 0, .music = true},
  {.object = "door_dhs_office", .key = "door_dhs_office", .distance = 0, .target = "set02", .entrance = 0},
  {.object = "outDoor_rest", .key = "door_dhs_rest", .distance = 0, .target = "rm_restaurant", .entrance = 0,
   .music = true},
  {.object = "door_wc", .key = "gafBarWCDoor", .badText = true, .distance = 0,
   .gate = barToiletsGate, .refusal = Refusal::Message,
   .target = "rm_gafBar", .entrance = 1, .opens = true, .walkOut = -1, .playerDir = -2,
   .extra = robotWalksOutToo},
  {.object = "door_gaf_wc", .key = "gafBarWCDoor", .badText = true,
   .gate = barToToiletsGate, .refusal = Refusal::ItemConv,
   .target = "rm_gafWC", .entrance = 0, .extra = toiletsDoorShowsOpen},
  {.object = "door_gafBar", .key = "door_gafBar", .badText = true,
   .gate = barToStreetGate, .refusal = Refusal::ItemConv,
   .target = "set03", .entrance = 3, .music = true, .opens = true, .walkOut = 1, .walkTo = 2500,
   .playerDir = 2},
  {.object = "door_bobRoom_room", .key = "door_bobRoom_room", .corridorScale = true,
   .target = "rm_level1", .entrance = 1, .opens = true, .frontDepth = -3, .walkOut = -1},
  {.object = "door_bobRoom_corr", .key = "door_bobRoom_corr", .corridorScale = true,
   .target = "rm_bobRoom", .entrance = 0, .hides = true, .cellFloor = 0, .cellSlot = 0},
  {.object = "door_estrelaRoom_corr", .key = "door_estrelaRoom_corr", .corridorScale = true, .turns = false,
   .target = "rm_estrelaRoom", .entrance = 0, .hides = true},
  {.object = "door_estrelaRoom_room", .key = "door_estrelaRoom_room", .corridorScale = true, .distance = 0,
   .target = "rm_level6", .entrance = 3, .opens = true, .frontDepth = -3, .walkOut = -1, .playerDir = -2},
  {.object = "door_brianRoom_left", .key = "door_brianRoom_left", .corridorScale = true,
   .gate = brianRoomGate, .refusal = Refusal::ItemConv,
   .target = "rm_level5", .entrance = 1, .opens = true, .frontDepth = -3, .walkOut = -1, .playerDir = -2},
  {.object = "door_brianRoom_corr", .key = "door_brianRoom_corr", .corridorScale = true,
   .target = "rm_brianRoom", .entrance = 0, .hides = true, .cellFloor = 4, .cellSlot = 0},
  {.object = "door_404_left", .key = "door_404_left",
   .target = "rm_level4", .entrance = 4, .opens = true, .hides = true},
  {.object = "door_404_right", .key = "door_404_right", .animated = true},
  {.object = "door_404_corr", .key = "door_404_corr", .corridorScale = true,
   .target = "rm_404", .entrance = 0, .hides = true, .cellFloor = 3, .cellSlot = 3},
  {.object = "door_elevator", .key = "door_elevator", .sprite = "spr_door_elevator", .badText = true,
   .corridorScale = true,
   .refusal = Refusal::Message},
  {.object = "door_hotel_corr", .key = "door_hotel_corr", .sprite = "spr_hotelDoor_slot0", .corridorScale = true},
  {.object = "door_hotel_crime", .key = "door_hotel_crime", .corridorScale = true, .distance = 0,
   .target = "rm_hotelRoom", .entrance = 0, .music = true, .cellFloor = 2, .cellSlot = 1},
  {.object = "door_hotel_room", .key = "door_hotel_room", .corridorScale = true,
   .target = "rm_level3", .entrance = 2, .music = true, .opens = true, .frontDepth = -3, .walkOut = -1},
  {.object = "door_hotel_entrance", .room = "rm_hotelLobby", .key = "door_hotel_lobby", .sprite = "spr_door_hotel_out",
   .animated = true,
   .target = "rm_hotelStreet", .entrance = 2, .music = true},
  {.object = "door_hotel_entrance", .key = "door_hotel_street", .sprite = "spr_door_hotel_street", .animated = true,
   .target = "rm_hotelLobby", .entrance = 0, .music = true},
  {.object = "door_dlcAlley", .key = "door_dlcAlley", .target = "rm_dlcAlley", .entrance = 0, .music = true},
  {.object = "outDoor_police", .key = "outDoorPolice", .target = "rm_police", .entrance = 1, .music = true},
  {.object = "policeDoor", .key = "door_police_right", .badText = true, .refusal = Refusal::ItemConv,
   .target = "rm_policeStreet", .entrance = 2, .music = true, .opens = true, .walkOut = 1, .walkTo = 1000},
  {.object = "door_police_left", .key = "door_police_left", .badText = true, .distance = 0,
   .target = "rm_jail", .entrance = 0, .walkOut = -1},
  {.object = "door_police_jail", .key = "door_police_jail", .badText = true, .distance = 0,
   .target = "rm_police", .entrance = 0, .walkOut = 1, .walkTo = 1000, .extra = clearSelection},
  {.object = "door_police_pantry", .key = "door_police_pantry", .sprite = "spr_policeDoor_pantry_closed",
   .badText = true},
  {.object = "door_restaurantLeft", .key = "door_restaurant",
   .target = "set03", .entrance = 4, .music = true, .opens = true, .frontDepth = -3, .walkOut = -1,
   .extra = fadoStops},
  {.object = "wtRoom_doorRight", .key = "officeRightDoor", .sprite = "spr_officeDoor_right",
   .target = "set01", .entrance = 0, .opens = true, .hides = true, .walkOut = 1, .walkTo = 1000,
   .playerDir = 2, .extra = nearestFrameInFront},
  {.object = "wtRoom_doorLeft", .key = "officeDoorLeft", .badText = true, .refusal = Refusal::Message,
   .target = "set03", .entrance = 2, .music = true, .opens = true, .frontDepth = -3, .walkOut = -1,
   .extra = nearestFrameInFront},
  {.object = "doorLeft", .key = "officeLeftDoor", .keyAct3 = "officeLeftDoorAct3", .badText = true,
   .turns = false, .refusal = Refusal::Message,
   .target = "set02", .entrance = 1, .opens = true, .frontDepth = -3, .walkOut = -1, .playerDir = -2},
  {.object = "doorRight", .key = "officeDoorRight", .badText = true, .distance = 0,
   .gate = notActThree, .refusal = Refusal::ItemConvAll, .refusalKey = "officeDoorRightSolo",
   .target = "set00", .entrance = 0, .opens = true, .hides = true, .walkOut = 1, .walkTo = 2000,
   .playerDir = 2},
  {.object = "roomDoor", .key = "roomDoor", .keyAct3 = "roomDoorAct3", .badText = true,
   .refusal = Refusal::Message, .target = "set01", .entrance = 1, .opens = true, .walkOut = -1,
   .playerDir = -2},
};
// clang-format on

// Where a hotel floor's target names its floor.
bool isFloor(const std::string& room) { return room.rfind("rm_level", 0) == 0 && room.size() > 8; }

// Empty until setLiftPanel is called; openLiftPanel tests for that.
LiftPanel gLiftPanel;

}  // namespace

// A row that names the current room wins over a row without a room, whatever their order in the
// table; among roomless rows the first wins. For door_hotel_entrance in rm_hotelLobby the result
// is the row leading to rm_hotelStreet, and in any other room the one leading to rm_hotelLobby.
// The pointer refers into the constant table, so callers may keep it but must not free it.
const DoorRow* doorRow(const std::string& object) {
  const DoorRow* fallback = nullptr;
  for (const DoorRow& r : kDoors) {
    if (object != r.object) continue;
    // All but one row leave room null, so it is tested before it is compared. A row for another
    // room is skipped altogether and cannot become the fallback.
    if (r.room && rt::roomName() == r.room) return &r;
    if (!r.room && !fallback) fallback = &r;
  }
  return fallback;
}

// Replaces any panel set before; an empty function takes the panel away.
void setLiftPanel(LiftPanel open) { gLiftPanel = std::move(open); }
void openLiftPanel() {
  // Calling an empty std::function throws, so without a panel this does nothing.
  if (gLiftPanel) gLiftPanel();
}

void startWalkOut(int dir, double farX, double speed) {
  // Both flags are set even when there is no detective; only the sprite and the movement need him.
  g.throughDoor = 1;
  g.playerMove = 1;
  Verrin* v = detective();
  if (!v) return;
  v->setSprite(rt::sprite("spr_verrinRight"));
  // One right-facing strip serves both ways: the negative scale mirrors it. The sign must agree
  // with the direction below, 180 for left and 0 for right, or he would walk backwards.
  v->image_xscale = dir < 0 ? -2 : 2;
  v->setSpeedDirection(speed, dir < 0 ? 180 : 0);
  (void)farX;  // he heads for it through his walk (x 0 or beyond the room)
}

void doorForeInFront(const rt::Instance& door) {
  DoorFore* best = nullptr;
  // Only the horizontal distance counts. On a tie the frame found first stays, because the
  // comparison is strict.
  for (DoorFore* f : rt::instances<DoorFore>())
    if (!best || std::fabs(f->x - door.x) < std::fabs(best->x - door.x)) best = f;
  if (best) best->depth = kForeThrough;
}

// Floor is 0 to 5 and slot 0 to 3, both counted from zero, so rm_level4 is floor 3. Anything
// outside is dropped before the grid is touched, which lets callers pass an index they have not
// checked.
void markHotelDoor(int floor, int slot) {
  AchManager* a = achManager();
  if (!a || floor < 0 || floor >= 6 || slot < 0 || slot >= 4) return;
  // Marking a cell twice leaves it as it was, but the check below still runs each time.
  a->_ach8Progress[floor][slot] = "1";
  checkAch8Pros();
}

// --- The family ----------------------------------------------------------------------------------

std::string RoomChangeDoor::keyAtCreation() const {
  // Needs row_, so onCreate looks the row up before it asks for the key.
  if (!row_) return "";
  // The act is read once, at creation. A door that already exists keeps its key when the act
  // changes.
  return g.act == 3 && row_->keyAct3 ? row_->keyAct3 : row_->key;
}

// The order matters: the row gives the key, and the key gives the texts. Subclasses that want
// another picture or text call this first and then overwrite what it set.
void RoomChangeDoor::onCreate() {
  Interact::onCreate();
  row_ = doorRow(objectName());
  static const DoorRow kNone{.object = "", .key = ""};
  if (!row_) row_ = &kNone;
  name = keyAtCreation();
  look_string = itemLook(name);
  // Doors without badText keep whatever refusal text they had before this line.
  if (row_->badText) bad_string = itemBad(name);
  image_xscale = image_yscale = row_->corridorScale ? 1 : 2;
  depth = kDepthAgainstTheWall;
  obj_distance = row_->distance;
  turnAllowed = row_->turns ? 1 : 0;
  // Speed 0 holds a door on the frame that other code picks through image_index; only animated
  // rows run through their frames.
  image_speed = row_->animated ? 0.264 : 0;
  // The default picture follows the object name and not the key: door_wc has the key gafBarWCDoor
  // but is drawn with spr_door_wc.
  setSprite(rt::sprite(row_->sprite ? std::string(row_->sprite) : std::string("spr_") + objectName()));
}

// use() is virtual, so this one place starts the special doors too. An override of onAlarm must
// pass on the timers it does not handle, or its door would stop answering to use.
void RoomChangeDoor::onAlarm(int n) {
  if (n == kInteractUse) {
    use();
    return;
  }
  Interact::onAlarm(n);
}

// The gate is asked at the moment of use, so a story flag changed while the door exists counts at
// once. A row without a target that passes its gate does nothing more.
void RoomChangeDoor::use() {
  if (row_->gate && !row_->gate()) {
    refuse();
    return;
  }
  if (row_->target) leadOn();
}

// Also called directly by subclasses that make their own test, so it must not assume that a gate
// has failed.
void RoomChangeDoor::refuse() {
  switch (row_->refusal) {
    case Refusal::None:
      break;
    case Refusal::Message:
      show_bad_message(this);
      break;
    case Refusal::ItemConv:
    case Refusal::ItemConvAll:
      g.objClicked = this;
      // The row's refusalKey comes before the door's own key: doorRight plays officeDoorRightSolo.
      // Other doors use name, which a subclass may have changed since creation.
      startItemConv(row_->refusalKey ? row_->refusalKey : name, 0,
                    row_->refusal == Refusal::ItemConvAll ? 1 : 0);
      break;
  }
}

// Carries out the row without asking the gate; whoever calls it has already decided that the way
// is free. Row values of 0, or -1 for the cell, mean that the step is left out.
void RoomChangeDoor::leadOn() {
  const DoorRow& r = *row_;
  if (r.cellFloor >= 0) markHotelDoor(r.cellFloor, r.cellSlot);
  if (r.music) musicFadeOut();
  g.interactAllowed = 1;
  std::string target = r.target;
  // All floors share the room rm_level, and g.currentRoom tells which one is meant. For rm_level5,
  // currentRoom becomes rm_level5 and the target is cut to rm_level. Other targets leave
  // currentRoom alone here.
  if (isFloor(target)) {
    g.currentRoom = target;
    target = "rm_level";
  }
  // The steps below still work on this door after the change has been asked for, so the door must
  // outlive this call.
  changeRoomTo(target, r.entrance);
  if (r.opens) setAlarm(kInteractOpen, 1);
  if (r.hides) visible = false;
  // Since 0 means no change, a row cannot ask for depth 0 itself.
  if (r.frontDepth != 0) depth = r.frontDepth;
  // walkTo is read only for a walk to the right; to the left the far x is 0. The speed is the
  // default 4.22.
  if (r.walkOut != 0) startWalkOut(r.walkOut, r.walkOut < 0 ? 0 : r.walkTo);
  if (r.playerDir != 0) g.playerDir = r.playerDir;
  // Comes last so that an extra can overrule what the row has just set on the door.
  if (r.extra) r.extra(*this);
}

// --- Doors with a gate of their own that only changes the release ----------------------------------

std::string DoorDhsGaf::keyAtCreation() const {
  // Only the key depends on the room; the row with its target and music stays in force elsewhere.
  return rt::roomName() == "set03" ? RoomChangeDoor::keyAtCreation() : std::string();
}

// A locked door drops the release before the base sees it, so neither the approach nor the refusal
// begins. The row's gate is a second, later test that answers with a conversation.
void DoorGafWc::onRelease() {
  if (locked == 1) return;
  RoomChangeDoor::onRelease();
}

// Same lock as on the toilets' door, but the gate behind it accepts only garciaReady in act 4.
void DoorGafBar::onRelease() {
  if (locked == 1) return;
  RoomChangeDoor::onRelease();
}

}  // namespace velsor
