// set02, the waiting room before the office: Garcia's tutorial in act 1.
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

void set02Layout() {
  place<WtRoomDoorLeft>(104, kFloor);
  place<WtRoomDoorRight>(846, kFloor);
  place<Flyers>(600, kWall);
  // The diploma Garcia read four times, upside down, while he knocked.
  place<Diploma>(320, kWall);
}

void set02Setup() {
  enterRoom({"set02", play_office, 268, 760});
  doorFore(80, "spr_wtRoom_doorFore_left", kForeBehind);
  doorFore(790, "spr_wtRoom_doorFore_right", kForeBehind);
  if (g.tutorial == 1) {
    if (g.garciaTutorial == 1) {
      placeIfNone<Garcia>(408, g.garciaHeight);
    } else if (g.garciaEntered == 0) {
      // His entrance, once a run: he walks in from the door and the
      // audience applauds as he comes into view.
      g.garciaEntered = 1;
      place<Garcia>(280, g.garciaHeight)->startTutorialEntrance();
    } else {
      place<Garcia>(408, g.garciaHeight);
    }
    placeClue<Glasses>(700, 276);
    placeClue<Dossier>(528, 208);
  }
  // Maria (side quest 3) and Goofey stand here with their own code.
  placeTape(6, 408, 200);
}

}  // namespace velsor::rooms
