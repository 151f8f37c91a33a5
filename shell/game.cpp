#include "shell/game.h"

#include "conversation/world_links.h"
#include "shell/ach_shelf.h"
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
    const std::string name = r.name;
    d.setup = name == kFirstRoom ? std::function<void()>(rm_menu_setup) : [name] {
      init_room();
      commonRoomSetup(name);
      // Until the office has a set-up of its own, the trophy shelf stands in it here.
      if (name == "set01") rt::instanceCreate<AchShelf>(AchShelf::kRoomX, AchShelf::kRoomY);
    };
    if (name == "rm_standupBot") {
      d.layout = rm_standupBot_layout;
      d.setup = rm_standupBot_setup;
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
