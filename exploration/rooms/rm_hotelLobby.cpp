// rm_hotelLobby, the lobby of the Hotel Velsor.
#include "characters/items.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "exploration/verrin.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_hotelLobbyLayout() {
  place<DoorHotelEntrance>(528, kFloor);
  place<DoorElevator>(782, kCorridorDoorY);
}

void rm_hotelLobbySetup() {
  g.elevatorMode = 0;
  enterRoom({"rm_hotelLobby", play_hotel, 278, 805});
  Verrin* v = detective();
  if (v && v->x == 770) {
    // Down by the lift: the door opens on him in a moment.
    if (DoorElevator* lift = rt::instanceFirst<DoorElevator>()) lift->setAlarm(3, 45);
    v->visible = false;
    if (Bot* b = theBot()) {
      b->visible = false;
      b->image_xscale = -2;
      b->x = 782 + g.bot_distance;
    }
    g.playerDir = -2;
    g.normalMode = 0;
  }
  // Brian and Serafim stand here with their own code.
  if (g.act == 2 && g.vilaLobosSpoken1 == 1) placeClue<Flower>(591, 280);
  firstVisit(g.enteredHotel, "hotelLobby");
}

}  // namespace velsor::rooms
