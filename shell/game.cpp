#include "shell/game.h"

#include "conversation/world_links.h"
#include "exploration/rooms/rooms.h"
#include "interview/entry.h"
#include "shell/acts.h"
#include "shell/globals.h"
#include "shell/rooms.h"
#include "shell/startup.h"
#include "shell/view.h"
#include "standup/standup_entry.h"

namespace velsor {

void registerGame(rt::Engine& e) {
  const std::string root = e.storage().assetRoot;
  for (const RoomInfo& r : loadRoomTable(root.empty() ? "rooms.txt" : root + "/rooms.txt")) {
    rt::RoomDef d;
    d.name = r.name;
    d.width = r.width;
    d.height = r.height;
    d.background = r.background;
    if (r.name == kFirstRoom) {
      d.setup = rm_menu_setup;
    } else if (r.name == "rm_interview") {
      d.setup = setupInterviewRoom;
    } else if (r.name == "rm_standupBot") {
      d.layout = rm_standupBot_layout;
      d.setup = rm_standupBot_setup;
    } else if (const RoomCode* code = roomCode(r.name)) {
      d.layout = code->layout;
      d.setup = code->setup;
    } else {
      // Rooms that bring their own code (the hotel floors) start with the
      // common room set-up.
      d.setup = init_room;
    }
    e.registerRoom(std::move(d));
  }
  // At start and at every restart the whole shared state starts afresh (and
  // the conversations are linked to the clickable world); the first room
  // then builds `main` again.
  e.setGameStartHook([] {
    resetGlobals();
    linkWorldToConversations();
  });
}

}  // namespace velsor
