// Every room of the game: its name, size and background. The game rooms'
// own set-up code (who stands where in which act) belongs to each room; here
// every room gets the set-up steps all of them share.
#pragma once

#include <string>
#include <vector>

#include "runtime/engine.h"

namespace velsor {

struct RoomInfo {
  const char* name;
  int width;
  int height;
  const char* background;
};

// The 25 rooms: the start-up room, the 22 game rooms, the interview room and
// the stand-up room.
const std::vector<RoomInfo>& gameRooms();
const RoomInfo* findRoomInfo(const std::string& name);
// The game rooms are the ones the detective walks in (not the start-up,
// interview and stand-up rooms).
bool isGameRoom(const std::string& name);

// The set-up every game room runs first after the shared room set-up: it
// records the room as the current one (the hotel floors keep the floor their
// caller chose) and, in the first room of an act being opened, places the
// closed curtains and opens the act.
void roomSetupCommon(const std::string& name);

}  // namespace velsor
