// rm_park, the park.
#include "exploration/room_setup.h"
#include "exploration/rooms/rooms.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_parkLayout() {}

void rm_parkSetup() {
  enterRoom({"rm_park", play_town, 1, 2048});
  firstVisit(g.enteredPark, "park");
  armTraffic();
  // The police agents and the mascot stand here with their own code.
  taxiArrival(1024);
}

}  // namespace velsor::rooms
