// rm_hotelRoom, room 302 on the third floor: the crime scene.
#include "characters/garcia.h"
#include "characters/items.h"
#include "characters/scenery.h"
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_hotelRoomLayout() {
  place<DoorHotelRoom>(140, kCorridorDoorY);
  place<HtlWindow>(880, kWall);
}

void rm_hotelRoomSetup() {
  enterRoom({"rm_hotelRoom", play_crimeScene, 242, 786, 2});
  doorFore(116, "spr_estrelaRoom_doorFore");
  // The police agents stand here in acts 1 and 2 with their own code.
  place<Body>(623, 313);
  placeClue<Knife>(600, 296);
  GarciaBadge* badge = placeClue<GarciaBadge>(356, 194);
  placeClue<GafCard>(512, 320);
  placeClue<IdCard>(408, 207);
  placeClue<Oil>(727, 346);
  placeClue<Hair>(773, 339);
  if (search_for_item(SuicideLetter::kKey) == 0) {
    // He waits here to hand over the letter; his badge lies hidden till then.
    place<Garcia>(376, 176);
    if (badge) badge->visible = false;
  }
  placeTape(4, 396, 283);
}

}  // namespace velsor::rooms
