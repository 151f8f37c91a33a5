// rm_jail, the cells behind the police station.
#include "characters/garcia.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_jailLayout() { place<DoorPoliceJail>(727, kFloor); }

void rm_jailSetup() {
  enterRoom({"rm_jail", play_police, 378, 671});
  doorFore(671, "spr_jail_doorFore");
  // Serafim, Manuel, Love and Brian sit in the cells with their own code.
  if (g.act == 2) {
    if (g.serafimJailed == 1 && g.takeManuel == 0) placeIfNone<Garcia>(490, g.garciaHeight);
    if (g.manuelJailed == 1 && g.takeVilaLobos == 0) placeIfNone<Garcia>(490, g.garciaHeight);
  } else if (g.act == 3) {
    // The robot in the cell: it stays put and answers taps as a character.
    if (Bot* b = theBot()) {
      b->npc_distance = 90;
      b->storyMoving = 0;
      b->stay = 1;
      b->visible = true;
      b->x = 300;
    }
    placeIfNone<Garcia>(490, g.garciaHeight);
  } else if (g.act == 4 && (g.loveJailed == 1 || g.brianJailed == 1)) {
    faceLeft(placeIfNone<Garcia>(520, g.verrinHeight));
  }
}

}  // namespace velsor::rooms
