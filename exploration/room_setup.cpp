/*
 * Carries out the small steps that the rooms' set-up functions string together. The steps keep no
 * state of their own: they read and write the shared globals and act on instances that already
 * exist or that they create. Those that move or turn an existing instance do nothing when it is
 * absent, so a room can call them without checking first.
 */
#include "exploration/room_setup.h"

#include <cmath>

#include "characters/vhs.h"
#include "conversation/cues.h"
#include "conversation/uniconv.h"
#include "exploration/verrin.h"
#include "shell/acts.h"
#include "shell/curtains.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/main_obj.h"
#include "shell/sound.h"
#include "shell/titles.h"
#include "shell/view.h"

namespace velsor {

void enterRoom(const RoomSpec& spec) {
  init_room();
  g.currentRoom = spec.name;
  if (spec.tune) spec.tune();
  if (Verrin* v = detective()) {
    v->xMin = spec.xMin;
    v->xMax = spec.xMax;
  }
  if (spec.facing != 0) {
    // The same number serves as the detective's direction and as the robot's horizontal scale, so
    // it has to be 2 or -2: a 1 would draw the robot at half its width.
    g.playerDir = spec.facing;
    if (rt::Instance* b = g.bot.get()) b->image_xscale = spec.facing;
  }
}

// --- Door frames ---------------------------------------------------------------------------

void DoorFore::onCreate() {
  image_xscale = image_yscale = 2;
  image_speed = 0;
  depth = kForeDepth;
}

DoorFore* doorFore(double x, const char* sprite, double depth) {
  auto* f = rt::instanceCreate<DoorFore>(x, 0);
  f->setSprite(rt::sprite(sprite));
  // Set after creation, because `onCreate` has already put in the default depth.
  f->depth = depth;
  return f;
}

DoorFore* firstDoorFore() { return rt::instanceFirst<DoorFore>(); }

void ForeLayer::onCreate() {
  image_xscale = image_yscale = 2;
  image_speed = 0;
  depth = kForeDepth;
}

ForeLayer* foreLayer(const char* sprite) {
  auto* f = rt::instanceCreate<ForeLayer>(0, 0);
  f->setSprite(rt::sprite(sprite));
  return f;
}

// --- First visit ------------------------------------------------------------------------------

bool firstVisit(int& visited, const char* titleKey) {
  // Any value but 0 counts as visited.
  if (visited != 0) return false;
  visited = 1;
  showTitle(titleKey);
  return true;
}

// --- Traffic ------------------------------------------------------------------------------------

void armTraffic() {
  // The added 2 keeps the first car at least 60 frames away, and the delay is a multiple of 30.
  armMainTimer(kSpawnStreetCar, (rt::irandom(10) + 2) * 30);
  armMainTimer(kSpawnTram, 300);
}

// --- The act's opening --------------------------------------------------------------------------

bool opensAct() { return g.openingAct == 1 && rt::roomName() == actFirstRoom(g.act); }

void curtainsAt(double left, double right) {
  for (CurtainLeft* c : rt::instances<CurtainLeft>()) c->x = left;
  for (CurtainRight* c : rt::instances<CurtainRight>()) c->x = right;
}

void curtainsRoundView() { placeCurtainsRound(viewCentreX()); }

// A room 1000 wide with a view of 640 puts the left edge at 360.
void viewAtRightEnd() { rt::view().x = rt::roomWidth() - rt::view().w; }

void applaudUnlessCrowd() {
  if (!rt::instanceExists<Crowd>()) crowd_applaud();
}

void silenceMusic() {
  if (SoundManager* m = soundManager()) rt::audioStop(m->_musicPlaying);
}

void crowdTo(double x) {
  if (rt::Instance* c = g.crowd.get()) c->x = x;
}

// --- Characters ------------------------------------------------------------------------------------

void faceLeft(rt::Instance* i) {
  // The sign is set, not flipped, so a second call changes nothing: 2 and -2 both become -2.
  if (i) i->image_xscale = -std::fabs(i->image_xscale);
}
void faceRight(rt::Instance* i) {
  if (i) i->image_xscale = std::fabs(i->image_xscale);
}

// A number above 0 overwrites the stored one under the partner's key and stays there after the
// scene; 0 or less keeps what is stored. The partner has to be in `npcClicked` before the
// conversation starts.
void startStory(rt::Instance* partner, int number) {
  if (!partner) return;
  g.npcClicked = partner;
  if (number > 0) {
    std::string key;
    if (ShellActor* a = shellActor(partner)) key = a->characterKey();
    g.convsInds.set(key, number);
  }
  startUniConv(0, -1);
}

// --- Taxi arrival --------------------------------------------------------------------------------------

void taxiArrival(double x) {
  if (g.taxiMode != 1) return;
  if (rt::Instance* p = g.player.get()) {
    p->x = x;
    p->visible = true;
  }
  if (rt::Instance* b = g.bot.get()) b->visible = g.hasBot == 1;
  g.npcClicked.reset();
  g.interactAllowed = 1;
  // Ends the ride, so a later call does not move him again.
  g.taxiMode = 0;
}

// --- Tapes ----------------------------------------------------------------------------------------------

rt::Instance* placeTape(int cell, double x, double y, bool hidden) {
  // One number serves as index into `vhsArray`, as the tape's tag and as its picture frame. A cell
  // out of range or no longer 0 gives nullptr, which callers must expect.
  if (cell < 0 || cell >= static_cast<int>(g.vhsArray.size()) || g.vhsArray[cell] != 0) return nullptr;
  auto* t = rt::instanceCreate<Vhs>(x, y);
  t->idTag = cell;
  t->image_index = cell;
  if (hidden) {
    t->visible = false;
    t->allowed = 0;
  }
  return t;
}

}  // namespace velsor
