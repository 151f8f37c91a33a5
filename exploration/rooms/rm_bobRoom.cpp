// rm_bobRoom, Bob's room on the first floor.
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_bobRoomLayout() { place<DoorBobRoomRoom>(140, kCorridorDoorY); }

void rm_bobRoomSetup() {
  enterRoom({"rm_bobRoom", play_hotel, 245, 786, 2});
  doorFore(115, "spr_estrelaRoom_doorFore");
  // Bob stands here with his own code.
}

}  // namespace velsor::rooms
