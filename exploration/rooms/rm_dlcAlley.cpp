// rm_dlcAlley, the back alley behind the hotel street.
#include "exploration/room_setup.h"
#include "exploration/rooms/rooms.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_dlcAlleyLayout() {}

void rm_dlcAlleySetup() {
  enterRoom({"rm_dlcAlley", play_alley, 8, 685, 2});
  foreLayer("spr_fore_dlcAlley");
  // The tablet stands here with its own code.
}

}  // namespace velsor::rooms
