// The stage curtains. Two objects, `curtainLeft` and `curtainRight`, drawn at
// double scale; the right one is the left one mirrored. A curtain's x is its
// inner edge, the edge toward the middle of the stage.
//
// Closed places: the left curtain at the view's centre + 156, the right one at
// the view's centre - 156 (they overlap by 312 pixels). Open ends: the view's
// left and right edges. Timer 0 starts the opening.
#pragma once

#include "runtime/engine.h"

namespace velsor {

// Speeds in pixels a frame.
constexpr double kCurtainSpeed = 4.22;       // start-up, acts, loads
constexpr double kPauseCurtainSpeed = 16;    // the pause menu
constexpr double kCurtainOverlap = 156;      // half the overlap when closed
constexpr double kCurtainY = 192;

class Curtain : public rt::Instance {
  RT_OBJECT(Curtain, rt::Instance, "curtain")
 public:
  int opening = 0;
  int closing = 0;
  double curtainSpeed = kCurtainSpeed;

  void onStep() override;
  void onAlarm(int n) override;

  virtual bool isLeft() const = 0;
  double closedPlace() const;
  double openEnd() const;

 protected:
  void setUp(double xscale);
};

class CurtainLeft : public Curtain {
  RT_OBJECT(CurtainLeft, Curtain, "curtainLeft")
 public:
  void onCreate() override { setUp(2); }
  bool isLeft() const override { return true; }
};

class CurtainRight : public Curtain {
  RT_OBJECT(CurtainRight, Curtain, "curtainRight")
 public:
  void onCreate() override { setUp(-2); }
  bool isLeft() const override { return false; }
};

// Creates a closing pair at the view's edges, persistent, at `speed`.
void createClosingCurtains(double speed);
// Arms timer 0 of both curtains (they start opening `frames` later).
void openCurtainsIn(int frames);
// Puts the closed curtains round an x (room set-up does this round the
// detective while the curtains are about to open on a game).
void placeCurtainsRound(double x);

// The ends of the curtains' moves, run by the left curtain.
void curtainsOpeningEnd();
void curtainsClosingEnd();

}  // namespace velsor
