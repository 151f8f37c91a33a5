// rm_policeStreet, the street of the police station.
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_policeStreetLayout() { place<OutDoorPolice>(414, kFloor); }

void rm_policeStreetSetup() {
  enterRoom({"rm_policeStreet", play_town, 8, 1024});
  firstVisit(g.enteredPoliceStreet, "policeStreet");
  armTraffic();
  // The taxi of the first ride comes with the taxi's own code.
  taxiArrival(417);
  if (g.act == 2 && g.vilaLobosJailed == 1 && g.convsInds.get("vilaLobos") > 10) {
    // The three are behind bars: the robot's talk ends act 2.
    g.cantSave = 1;
    startStory(g.bot.get(), 5);
  }
}

}  // namespace velsor::rooms
