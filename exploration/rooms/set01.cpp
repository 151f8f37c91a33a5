// set01, the detective's office: the robot's crate in act 1, the openings of
// acts 3 and 6, the end of act 4.
#include "characters/garcia.h"
#include "characters/items.h"
#include "characters/scenery.h"
#include "conversation/cues.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "exploration/room_setup.h"
#include "exploration/rooms/layout.h"
#include "exploration/rooms/rooms.h"
#include "exploration/verrin.h"
#include "shell/ach_shelf.h"
#include "shell/acts.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor::rooms {

void set01Layout() {
  place<DoorLeft>(132, kFloor);
  place<DoorRight>(872, kFloor);
  place<Pictures>(330, kWall);
  place<Clock>(620, kWall - 40);
  place<Cabinet>(730, kFloor);
  place<AchShelf>(AchShelf::kRoomX, AchShelf::kRoomY);
}

void set01Setup() {
  enterRoom({"set01", homeTune, 248, 788});
  foreLayer("spr_fore_set01");
  doorFore(108, "spr_office_doorFore_left");
  doorFore(816, "spr_office_doorFore_right");
  firstVisit(g.enteredOffice, "office");
  Verrin* v = detective();
  Bot* b = theBot();
  if (opensAct()) {
    // Acts 3 and 6 open here, the robot talking first.
    g.hasBot = 0;
    g.normalMode = 0;
    if (v) {
      v->speed = 0;
      v->x = 512;
      v->y = g.verrinHeight;
    }
    g.playerMove = 0;
    if (b) b->x = 512 + g.bot_distance;
    g.npcClicked = g.bot;
    curtainsAt(668, 356);
    openAct();
    if (g.act != 6 && !rt::instanceExists<Crowd>()) {
      crowd_applaud();
      crowdTo(512);
    }
  }
  // Act 5's last tape scene with Toze and Maria comes with side quest 3, and
  // Love's act-2 visits with her own code.
  if (g.act == 1 && g.hasBot == 0) place<BotBox>(500, 202);
  if (g.act == 1 && g.garciaTutorial == 0 && g.hasBot == 1) placeClue<DoorKeyItem>(500, 212);
  if (g.act == 2 && g.phoneGarcia == 1) play_phone();
  if (g.act == 3 && b) b->visible = g.loveCalled == 1;
  if (g.act == 3 && g.loveSpoken == 1) {
    if (b) {
      b->x = 660;
      b->stay = 1;
    }
    place<OilRoom>(660, 300);
  }
  if (g.act == 4 && g.brianInterviewed == 1) {
    if (v) v->x = 467;
    if (b) b->x = 427;
    // He stands at the characters' size, facing left (the table's half-size
    // figure would be drawn at half width).
    Garcia* gc = place<Garcia>(560, g.garciaHeight);
    faceLeft(gc);
    startStory(gc);
  }
}

}  // namespace velsor::rooms
