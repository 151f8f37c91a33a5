// rm_brianRoom, Brian's room on the fifth floor.
#include "characters/garcia.h"
#include "characters/items.h"
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_brianRoomLayout() { place<DoorBrianRoomLeft>(140, kCorridorDoorY); }

void rm_brianRoomSetup() {
  enterRoom({"rm_brianRoom", play_hotel, 245, 786, 2});
  doorFore(116, "spr_estrelaRoom_doorFore");
  // Brian and his lamp scene come with his own code.
  if (g.brianJailed == 0 && g.convsInds.get("brian") != 1) place<Garcia>(333, g.garciaHeight);
  placeClue<BrianPhoto>(671, 192);
  placeClue<Soutien>(431, 211);
  placeTape(7, 721, 247);
}

}  // namespace velsor::rooms
