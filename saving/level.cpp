/*
 * Picks the room to enter from g.currentRoom and goes there, rewriting that global only when it
 * falls back to "set00".
 */
#include "saving/level.h"

#include "runtime/engine.h"
#include "shell/globals.h"

namespace velsor {

void loadLevel() {
  std::string room = g.currentRoom;
  if (room.find("rm_level") != std::string::npos) room = "rm_level";
  if (!rt::Engine::get().findRoom(room)) {
    room = "set00";
    g.currentRoom = room;
  }
  if (room == "set00" && g.act == 5 && g.freePlaying == 0) g.openingAct = 1;
  rt::gotoRoom(room);
}

}  // namespace velsor
