/*
 * Finds a room's layout and set-up functions by its name, in a constant table searched from the
 * top.
 */
#include "exploration/rooms/rooms.h"

namespace velsor {

namespace {

// The argument gives both the name and the function prefix: set00 becomes {"set00",
// rooms::set00Layout, rooms::set00Setup}.
#define VELSOR_ROOM(r) {#r, rooms::r##Layout, rooms::r##Setup},
const RoomCode kRooms[] = {
    VELSOR_ROOM(set00) VELSOR_ROOM(set01) VELSOR_ROOM(set02) VELSOR_ROOM(set03)
    VELSOR_ROOM(rm_arcadeStreet) VELSOR_ROOM(rm_hotelStreet) VELSOR_ROOM(rm_park)
    VELSOR_ROOM(rm_policeStreet) VELSOR_ROOM(rm_dlcAlley) VELSOR_ROOM(rm_police)
    VELSOR_ROOM(rm_jail) VELSOR_ROOM(rm_gafBar) VELSOR_ROOM(rm_gafWC) VELSOR_ROOM(rm_arcade)
    VELSOR_ROOM(rm_restaurant) VELSOR_ROOM(rm_hotelLobby) VELSOR_ROOM(rm_hotelRoom)
    VELSOR_ROOM(rm_estrelaRoom) VELSOR_ROOM(rm_brianRoom) VELSOR_ROOM(rm_bobRoom)
    VELSOR_ROOM(rm_404)};
#undef VELSOR_ROOM

}  // namespace

const RoomCode* roomCode(const std::string& room) {
  // The std::string on the left makes this a comparison of text, not of pointers.
  for (const RoomCode& r : kRooms)
    if (room == r.name) return &r;
  return nullptr;
}

}  // namespace velsor
