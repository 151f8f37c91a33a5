// The pattern every game room's set-up follows, as small steps a room's own
// set-up function strings together in this order (a room leaves out what it
// does not need):
//
//   1-5  enterRoom({name, tune, xMin, xMax, facing})  room set-up, currentRoom,
//        the tune, the walk bounds, the facing on entry
//   6    doorFore(x, sprite)                           door frames and fixed layers
//   7    firstVisit(g.enteredOffice, "office")         the place card, once
//   8    armTraffic()                                  streets only
//   9    if (opensAct()) { ...the act's opening... }   the act's first room
//   10   place<Garcia>(408, g.garciaHeight)            characters and clues
//        placeClue<Dossier>(528, 208)
//   11   startStory(partner, number)                   a story scene on entry
//   12   taxiArrival(x)                                a ride arriving here
//   13   placeTape(cell, x, y)                         the room's hidden tape
//
// Every decision comes from the globals on entry, so leaving and entering a
// room again runs the same rules; one-time effects are carried by flags.
#pragma once

#include <string>

#include "characters/inventory.h"
#include "runtime/engine.h"

namespace velsor {

// The constants at the head of a room's table.
struct RoomSpec {
  const char* name;
  void (*tune)() = nullptr;  // the room's cue; none leaves the music as it is
  double xMin = 0, xMax = 0; // the detective's walk bounds
  int facing = 0;            // the facing on entry: 2 right, -2 left, 0 unchanged
};

// Steps 1 to 5.
void enterRoom(const RoomSpec& spec);

// --- Step 6: door frames and fixed layers ---------------------------------------------

// A door frame (or any fixed layer) drawn in front of the characters so that
// they pass behind it; some rooms put it behind (depth 1) and the doors bring
// it forward (depth -3) while someone walks through.
class DoorFore : public rt::Instance {
  RT_OBJECT(DoorFore, rt::Instance, "doorFore")
 public:
  void onCreate() override;
};
// The arcade's door frame `door_left`.
class ArcadeDoorFrame : public DoorFore {
  RT_OBJECT(ArcadeDoorFrame, DoorFore, "door_left")
};
constexpr double kForeDepth = -2;     // in front of the detective and the robot
constexpr double kForeBehind = 1;     // behind them
constexpr double kForeThrough = -3;   // in front of a door someone walks through
DoorFore* doorFore(double x, const char* sprite, double depth = kForeDepth);
// The first door frame of the room, or nullptr.
DoorFore* firstDoorFore();
// A whole-room foreground layer (the office's `fore_set01`, the alley's).
class ForeLayer : public rt::Instance {
  RT_OBJECT(ForeLayer, rt::Instance, "fore_layer")
 public:
  void onCreate() override;
};
ForeLayer* foreLayer(const char* sprite);

// --- Step 7 ----------------------------------------------------------------------------

// On the first visit (the flag is 0): the flag becomes 1 and the place card
// shows. True on that first visit.
bool firstVisit(int& visited, const char* titleKey);

// --- Step 8 ----------------------------------------------------------------------------

// The street's cars and trams (main's timers 8 and 9).
void armTraffic();

// --- Step 9: the act's opening ------------------------------------------------------------

// True while the act being opened opens in this room.
bool opensAct();
// The closed curtains at these x (left curtain, right curtain).
void curtainsAt(double left, double right);
// The closed curtains round the view's centre.
void curtainsRoundView();
// The view's left edge at the room's right end.
void viewAtRightEnd();
// The audience applauds, unless its strip is already up.
void applaudUnlessCrowd();
// The audience strip to x.
void crowdTo(double x);
// The tune that plays stops (a room of silence).
void silenceMusic();

// --- Step 10: characters, clues and scenery -----------------------------------------------

// Faces an instance left (-) or right (+), keeping its size.
void faceLeft(rt::Instance* i);
void faceRight(rt::Instance* i);

template <class T>
T* place(double x, double y) {
  return rt::instanceCreate<T>(x, y);
}
// Only when no instance of T exists yet ("if none" in the room tables).
template <class T>
T* placeIfNone(double x, double y) {
  if (T* have = rt::instanceFirst<T>()) return nullptr;
  return rt::instanceCreate<T>(x, y);
}
// A clue lies in its room only while it is not in the inventory. T names its
// item key in `kKey`.
template <class T>
T* placeClue(double x, double y) {
  if (search_for_item(T::kKey) == 1) return nullptr;
  return rt::instanceCreate<T>(x, y);
}

// --- Step 11: a story scene on entry --------------------------------------------------------

// The partner's conversation `number` (none: its stored one) starts at once.
void startStory(rt::Instance* partner, int number = -1);

// --- Step 12: a taxi arriving ----------------------------------------------------------------

// When a ride ends in this room (`taxiMode` 1), the taxi's arrival with the
// detective put at x. The taxi's own code stages the arrival; until it runs
// here the ride ends with the detective standing at x.
void taxiArrival(double x);

// --- Step 13: the room's hidden tape -------------------------------------------------------------

// The tape of `cell` while that cell of `vhsArray` is 0 (hidden and not to be
// taken behind the police pantry door).
rt::Instance* placeTape(int cell, double x, double y, bool hidden = false);

}  // namespace velsor
