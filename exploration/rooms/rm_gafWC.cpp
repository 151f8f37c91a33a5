// rm_gafWC, the bar's toilets.
#include "characters/items.h"
#include "characters/scenery.h"
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void rm_gafWCLayout() {
  place<DoorWc>(240, kFloor);
  place<Mirror>(450, kWall - 30);
  place<ToiletDoor>(590, kFloor);
  place<EstrelaDraw>(520, kWall - 10);
  // Behind the cubicle door: seen only while it stands open.
  place<PenisDraw>(610, kWall - 10)->visible = false;
}

void rm_gafWCSetup() {
  enterRoom({"rm_gafWC", play_jazz, 343, 726, 2});
  doorFore(216, "spr_barWC_doorFore");
  if (g.act == 2 && g.manuelInterviewed == 0) placeClue<WcPaper>(460, 186);
  if (g.act == 4) placeClue<Ticket>(671, 328);
  // The robot's act-4 toilet scene is its own.
  if (g.quest02Active == 1 || g.quest02Completed == 1) place<BetDraw>(832, 122);
}

}  // namespace velsor::rooms
