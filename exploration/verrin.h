// The detective `verrin`, the player's figure in every game room. One
// instance lives from a new game or a load until the return to the main menu,
// held in `g.player`; it survives room changes.
//
// Each frame he reads the pointer and the four walking keys. A left press
// that lands on none of the kinds that handle presses themselves is a floor
// press: it walks him to the pressed x, or, while a ring or the item bar is
// open, only closes it. Walks to a chosen character or object are started by
// the ring buttons; he carries them out and on arrival hands over to the
// target by arming one of its timers. He also plays the footsteps, idles
// (with an occasional long idle), dismisses look messages and times the
// press-and-hold that opens the magnifying lens.
//
// The walking keys are key events, which the runtime handles before the
// step in every frame; the step then walks or idles.
#pragma once

#include <functional>
#include <string>

#include "runtime/engine.h"
#include "shell/actors.h"

namespace velsor {

// The detective's own timers.
enum VerrinTimer {
  kVerrinInteractAgain = 0,  // 5 frames after a look message was dismissed
  kVerrinRising = 1,         // he gets up (the end of his act-1 monologue)
  kVerrinFootstep = 4,       // one footstep, then again 20 frames later
  kVerrinWaking = 5,         // the audience wakes him in act 1
  kVerrinDoubleTurn = 6,     // looks right, then left, then the talk goes on
};

constexpr double kVerrinSpeed = 4;        // pixels a frame
constexpr double kArrivalDistance = 4.22; // he has arrived within this
constexpr int kLensHoldFrames = 30;       // the lens opens on the frame after this many
constexpr int kLongIdleFrames = 600;

class Verrin : public rt::Instance, public ShellActor {
  RT_OBJECT(Verrin, rt::Instance, "verrin")
 public:
  std::string name = "verrin";
  double xMin = -1, xMax = -1;  // walk bounds of the room; every exploring room sets both
  int lupaTimer = 0;
  int _idleCounter = 0;
  int shining = 0;   // hidden at the shoe-shiner's stand
  int phoning = 0;   // on the telephone
  // Story moves and presentation.
  int walkToTaxi = 0;
  int verrinExits = 0;
  int turnRight = 0;
  int turnLeft = 0;

  void onCreate() override;
  void onAlarm(int n) override;
  void onKeyHeld(rt::Key k) override;
  void onKeyRelease(rt::Key k) override;
  void onStep() override;
  void onEndStep() override;
  void onAnimationEnd() override;
  void onDraw() override;

  std::string characterKey() const override { return name; }
  void resetIdleCounter() override { _idleCounter = 0; }
  bool walkingToTaxi() const override { return walkToTaxi == 1; }

  // Hands over to the target of the walk under way (also run by the lens
  // when it opens, which ends a walk at once).
  void arrivalDispatch();
  // Ends the shoe shine: the shoe-shiner rests again, the detective shows.
  void endShine();
  // The walk bounds in force: the room's width while the room set none.
  double boundMin() const;
  double boundMax() const;
  // The x a walk under way heads for this frame.
  double walkTargetX() const;

 private:
  bool exploring() const;
  // Outside exploring: the story moves.
  void facePartner();
  void walkToWaitingTaxi();
  void walkOutOfOffice();
  void corridorTrigger();
  void doubleTurn();
  void floorPress();
  void hold();
  void walk();
  void idle();
  void dismissLookMessage();
  void showWalkStrip();
  void face(int dir);
};

// The running detective, or nullptr.
Verrin* detective();

// Whether one of the kinds that take presses themselves lies under the
// point (shown or hidden): a press there is no floor press.
bool pressTakenAt(double x, double y);
// Whether a press at the point leaves a look message up (the item bar's parts).
bool pressOnItemBarAt(double x, double y);

// The camera follows the detective in a view while `view_allowed` is 1: the
// view's left edge keeps him in its middle while that stays inside the room
// (near an edge it stops up to one step short of it).
void followCamera(rt::View& view, double x);

// The magnifying lens is made through this (the lens registers it); without
// one the hold opens nothing.
using LensMaker = std::function<void(double x, double y)>;
void setLensMaker(LensMaker maker);

// The rooms where the hold never opens the lens.
bool isStreetForLens(const std::string& room);

}  // namespace velsor
