// set00, the detective's bedroom: where the game begins and act 5 opens.
#include "characters/scenery.h"
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "exploration/verrin.h"
#include "shell/acts.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void homeTune() {
  if ((g.act == 1 && g.hasBot == 0) || g.act == 3)
    play_bedroom();
  else
    play_office();
}

void set00Layout() {
  place<RoomDoor>(226, kFloor);
  place<BdWindow>(430, kWall);
  place<BdDresser>(690, kFloor);
  place<Shower>(812, kFloor);
}

void set00Setup() {
  enterRoom({"set00", homeTune, 272, 744});
  doorFore(202, "spr_bdRoom_doorFore");
  Verrin* v = detective();
  if (g.act == 1 && v) {
    if (g.hasHat == 1)
      v->setSprite(rt::sprite("spr_verrinIdle"));
    else if (g.openingAct == 0)
      v->setSprite(rt::sprite("spr_verrinIdle_hatless"));
    else
      v->setSprite(rt::sprite("spr_verrinSleeping"));
  }
  if (g.act == 1 && g.hasHat == 0) place<Hat>(600, 216);
  if (g.act == 3)
    if (rt::Instance* b = g.bot.get()) b->visible = false;
  // Toze, Maria and the television of side quest 3 come with that quest.
  if (g.openingAct == 1 && g.act == 1) applaudUnlessCrowd();
  if (g.openingAct == 1 && g.act == 5) {
    // After the credits: asleep again, hat on the chair.
    if (v) v->speed = 0;
    g.playerMove = 0;
    curtainsAt(716, 404);
    place<Hat>(600, 216);
    openAct();
    applaudUnlessCrowd();
    crowdTo(512);
  }
}

}  // namespace velsor::rooms
