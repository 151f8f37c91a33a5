// The game rooms' own code: each room's layout (the doors and the scenery it
// always holds) and its set-up (what it decides on each entry from the story
// state), one file per room in this folder.
#pragma once

#include <string>

namespace velsor {

struct RoomCode {
  const char* name;
  void (*layout)();
  void (*setup)();
};

// The code of a room; nullptr for a room without any (the menu, the
// stand-up show's room and the others that bring their own).
const RoomCode* roomCode(const std::string& room);

namespace rooms {
// Layouts and set-ups, by room name.
#define VELSOR_ROOM(r) \
  void r##Layout();    \
  void r##Setup();
VELSOR_ROOM(set00)
VELSOR_ROOM(set01)
VELSOR_ROOM(set02)
VELSOR_ROOM(set03)
VELSOR_ROOM(rm_arcadeStreet)
VELSOR_ROOM(rm_hotelStreet)
VELSOR_ROOM(rm_park)
VELSOR_ROOM(rm_policeStreet)
VELSOR_ROOM(rm_dlcAlley)
VELSOR_ROOM(rm_police)
VELSOR_ROOM(rm_jail)
VELSOR_ROOM(rm_gafBar)
VELSOR_ROOM(rm_gafWC)
VELSOR_ROOM(rm_arcade)
VELSOR_ROOM(rm_restaurant)
VELSOR_ROOM(rm_hotelLobby)
VELSOR_ROOM(rm_hotelRoom)
VELSOR_ROOM(rm_estrelaRoom)
VELSOR_ROOM(rm_brianRoom)
VELSOR_ROOM(rm_bobRoom)
VELSOR_ROOM(rm_404)
#undef VELSOR_ROOM
}  // namespace rooms

}  // namespace velsor
