// rm_estrelaRoom, Estrela's room on the sixth floor.
#include "characters/garcia.h"
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_estrelaRoomLayout() { place<DoorEstrelaRoomRoom>(140, kCorridorDoorY); }

void rm_estrelaRoomSetup() {
  enterRoom({"rm_estrelaRoom", play_hotel, 245, 786, 2});
  doorFore(115, "spr_estrelaRoom_doorFore");
  // Estrela and the kid stand here with their own code.
  if (g.estrelaSpoken == 1 && g.withKid == 1) placeIfNone<Garcia>(350, g.garciaHeight);
  placeTape(5, 506, 169);
}

}  // namespace velsor::rooms
