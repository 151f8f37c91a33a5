// The rooms of the game with their sizes and backgrounds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/engine.h"

namespace velsor {

struct RoomInfo {
  std::string name;
  int width = 1024;
  int height = 384;
  std::string background;  // "bg_" + name
};

// The built-in table of every room.
const std::vector<RoomInfo>& builtInRooms();

// The table with the sizes and backgrounds of a room table file
// ("room NAME w=W h=H background=BG" lines; "#" starts a comment) laid over
// the built-in one. A missing file or a bad line changes nothing.
std::vector<RoomInfo> loadRoomTable(const std::string& path);

// Replaces the set-up code of a registered room, keeping its size and
// background. Room set-up code calls init_room() first.
void setRoomSetup(rt::Engine& e, const std::string& room, std::function<void()> setup);

}  // namespace velsor
