// rm_restaurant, Vila-Lobos's restaurant with its fado singer.
#include "characters/items.h"
#include "characters/scenery.h"
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_restaurantLayout() {
  place<DoorRestaurantLeft>(200, kFloor);
  place<Sausages>(560, kFloor - 50);
}

void rm_restaurantSetup() {
  enterRoom({"rm_restaurant", play_restaurant, 255, 793, 2});
  firstVisit(g.enteredRestaurant, "restaurant");
  g.convsInds.set("marisa", 1);
  // Vila-Lobos and the singer stand here with their own code.
  placeClue<Will>(605, 351);
  placeTape(1, 760, 106);
}

}  // namespace velsor::rooms
