// rm_404, the corridor behind door 404 on the fourth floor.
#include "conversation/item_conv.h"
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "shell/globals.h"

namespace velsor::rooms {

void rm_404Layout() {
  place<Door404Left>(300, kFloor);
  place<Door404Right>(3480, kFloor);
}

void rm_404Setup() {
  enterRoom({"rm_404", nullptr, 255, 3650});
  // `enterRoom` got no tune, so the last room's music would play on.
  silenceMusic();
  if (Door404Left* door = rt::instanceFirst<Door404Left>()) {
    // The door comes from the layout, which must have run before; without it no conversation
    // starts.
    g.objClicked = door;
    startItemConv("door_404_left", 0, 1);
  }
}

}  // namespace velsor::rooms
