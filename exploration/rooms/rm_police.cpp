// rm_police, the police station: act 4 opens here.
#include "characters/garcia.h"
#include "characters/items.h"
#include "characters/scenery.h"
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

void rm_policeLayout() {
  place<DoorPoliceLeft>(196, kFloor);
  place<DoorPolicePantry>(363, kFloor);
  place<PoliceDoor>(812, kFloor);
  place<Bazooka>(470, kFloor);
  place<Weapons>(640, kWall);
  place<PoliceCabinet>(700, kFloor);
}

void rm_policeSetup() {
  enterRoom({"rm_police", play_police, 244, 776});
  // Either pointer may be null, so each is tested before its fields are touched below.
  Verrin* v = detective();
  Bot* b = theBot();
  if (firstVisit(g.enteredPoliceStation, "policeStation")) {
    if (v) v->setSprite(rt::sprite("spr_verrinRight"));
    startStory(b, 3);
  }
  if (g.act == 2) {
    const bool spokenOrBack = g.garciaSpoken == 0 || g.garciaHotelRoom == 1;
    if (spokenOrBack && g.takeSerafim == 0) {
      placeIfNone<Garcia>(420, g.garciaHeight);
    } else if (spokenOrBack && g.takeSerafim == 1 &&
               !((g.serafimJailed == 1 && g.takeManuel == 0) || (g.manuelJailed == 1 && g.takeVilaLobos == 0))) {
      // The excluded cases are those in which rm_jailSetup places Garcia in the cells, so this
      // branch leaves him there. Here he turns toward the detective: with the detective at 400 he
      // stays at 570 facing left, with the detective at 700 he moves to 380 and faces right.
      if (Garcia* gc = placeIfNone<Garcia>(570, g.garciaHeight)) {
        faceLeft(gc);
        if (v && 570 < v->x) {
          gc->x = 380;
          faceRight(gc);
        }
      }
    }
    if (g.takeVilaLobos == 1) faceLeft(placeIfNone<Garcia>(540, g.garciaHeight));
    // The suspects the taxis bring stand here with their own code.
  } else if (g.act == 3) {
    if (g.convsInds.get("garcia") == 2) {
      if (b) b->visible = false;
    } else {
      placeIfNone<Garcia>(540, g.verrinHeight);
    }
  } else if (g.act == 4 && g.loveJailed == 0 && g.brianJailed == 0) {
    // Once Love or Brian is jailed, rm_jailSetup places Garcia at 520 in that room instead.
    placeIfNone<Garcia>(430, g.verrinHeight);
  } else if (g.act == 5) {
    placeIfNone<Garcia>(380, g.verrinHeight);
  }
  if (g.act == 4 && opensAct()) {
    g.hasBot = 1;
    for (rt::Instance* a : {static_cast<rt::Instance*>(v), static_cast<rt::Instance*>(b)})
      if (a) a->visible = false;
    if (v) v->x = 772;
    if (b) b->x = 782;
    // The view moves before the curtains and the crowd, because their places are taken from it.
    viewAtRightEnd();
    curtainsRoundView();
    openAct();
    applaudUnlessCrowd();
    crowdTo(viewCentreX());
  }
  if (g.quest01Active == 1 && g.garciaQ1Interviewed == 0) placeClue<PolicePaper>(586, 304);
  // The x passed on is 440 once takeSerafim is 1 or when there is no detective, otherwise the
  // detective's own x.
  if (g.taxiMode == 1) taxiArrival(g.takeSerafim == 1 ? 440 : (v ? v->x : 440));
  placeTape(3, 363, 79, true);
}

}  // namespace velsor::rooms
