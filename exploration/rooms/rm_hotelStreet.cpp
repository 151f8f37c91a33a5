// rm_hotelStreet, the street of the Hotel Velsor and of the back alley.
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_hotelStreetLayout() {
  place<DoorHotelEntrance>(893, kFloor);
  place<DoorDlcAlley>(1670, kFloor);
}

void rm_hotelStreetSetup() {
  // The first ride arrives in front of the hotel: the view is set up there.
  if (g.taxiCalled == 1 && g.taxiOn == 0) {
    if (rt::Instance* p = g.player.get()) p->x = 895;
    if (rt::Instance* b = g.bot.get()) b->x = 895 - g.bot_distance;
  }
  enterRoom({"rm_hotelStreet", play_town, 8, 2000});
  armTraffic();
  // Estrela stands here with her own code; the arriving taxi stages itself.
  if (rt::Instance* p = g.player.get()) taxiArrival(p->x);
}

}  // namespace velsor::rooms
