// rm_arcade, the arcade.
#include "characters/scenery.h"
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_arcadeLayout() {
  place<DoorArcadeLeft>(124, kFloor);
  auto* frame = place<ArcadeDoorFrame>(60, 0);
  frame->setSprite(rt::sprite("spr_arcade_doorLeft"));
  place<OperationLabel>(344, 160);
  place<PetrisLabel>(450, 160);
  place<BangonLabel>(545, 160);
  place<ZibbetLabel>(638, 160);
  place<GreekLabel>(747, 160);
}

void rm_arcadeSetup() {
  enterRoom({"rm_arcade", play_arcade, 198, 896, 2});
  firstVisit(g.enteredArcade, "arcade");
  // The smoke, the cabinets, Stuart, Love and Brian come with their own code.
  placeTape(2, 493, 274);
  for (ArcadeDoorFrame* f : rt::instances<ArcadeDoorFrame>()) f->depth = kForeBehind;
}

}  // namespace velsor::rooms
