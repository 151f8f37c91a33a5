// set03, Double H Street: the office, the bar and the restaurant; act 2
// opens here.
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "exploration/verrin.h"
#include "shell/acts.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/sound.h"

namespace velsor::rooms {

void set03Layout() {
  place<DoorDhsGaf>(197, kFloor);
  place<OutDoorRest>(1044, kFloor);
  place<DoorDhsOffice>(1813, kFloor);
}

void set03Setup() {
  enterRoom({"set03", play_town, 8, 2048});
  armTraffic();
  if (opensAct()) {
    viewAtRightEnd();
    curtainsRoundView();
    if (Verrin* v = detective()) {
      v->x = 1814;
      v->y = g.verrinHeight;
    }
    if (Bot* b = theBot()) {
      b->x = 1814 - g.bot_distance;
      b->setSprite(rt::sprite("spr_bot_idle"));
    }
    openAct();
    applaudUnlessCrowd();
    crowdTo(viewCentreX());
  }
  // Toze and Goofey stand here with their own code.
  taxiArrival(1024);
}

}  // namespace velsor::rooms
