// rm_gafBar, Manel's bar.
#include "characters/items.h"
#include "characters/scenery.h"
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_gafBarLayout() {
  place<DoorGafWc>(632, kFloor);
  place<DoorGafBar>(1760, kFloor);
  // Both stand 60 above the floor line, at y 230.
  place<Beer>(1100, kFloor - 60);
  place<Smokes>(1180, kFloor - 60);
}

void rm_gafBarSetup() {
  enterRoom({"rm_gafBar", play_jazz, 410, 1755, -2});
  firstVisit(g.enteredBar, "bar");
  // The two act 2 clues exclude each other: the photo is laid out before Manuel's first interview,
  // the wing between the first and the second. `placeClue` also holds back whatever is already in
  // the inventory.
  if (g.act == 2 && g.manuelInterviewed == 0) placeClue<BarPhoto>(1343, 79);
  if (g.act == 2 && g.manuelInterviewed == 1 && g.manuelInterviewed2 == 0) placeClue<Wing>(1590, 116);
  // Manel, Love and Bob stand here with their own code.
  if (g.quest02Completed == 0) placeClue<BobPhoto>(1316, 77);
  placeTape(0, 813, 161);
}

}  // namespace velsor::rooms
