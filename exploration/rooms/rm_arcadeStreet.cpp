// rm_arcadeStreet, the street of the arcade.
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_arcadeStreetLayout() { place<DoorArcadeOut>(483, kFloor); }

void rm_arcadeStreetSetup() {
  enterRoom({"rm_arcadeStreet", play_town, 8, 1000});
  armTraffic();
  if (g.act == 4 && g.loveJailed == 1 && g.brianHotel == 0) {
    // Love is in the cells: Brian's hotel room opens, and the robot has a
    // word on the way.
    g.brianHotel = 1;
    g.cantSave = 1;
    startStory(g.bot.get(), 3);
  }
  taxiArrival(512);
}

}  // namespace velsor::rooms
