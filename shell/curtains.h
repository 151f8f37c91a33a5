// The stage curtains (stand-in until the start-up code's curtains are merged).
#pragma once

#include "runtime/engine.h"

namespace velsor {

class Curtain : public rt::Instance {
  RT_OBJECT(Curtain, rt::Instance, "curtain")
 public:
  int opening = 0;
  int closing = 0;
  double curtainSpeed = 4.22;
  virtual bool isLeft() const = 0;
  void onCreate() override;
  void onAlarm(int n) override;
  void onStep() override;
};

class CurtainLeft : public Curtain {
  RT_OBJECT(CurtainLeft, Curtain, "curtainLeft")
 public:
  bool isLeft() const override { return true; }
};

class CurtainRight : public Curtain {
  RT_OBJECT(CurtainRight, Curtain, "curtainRight")
 public:
  bool isLeft() const override { return false; }
  void onCreate() override;
};

// Creates a closing, persistent pair at the view's edges.
void createClosingCurtains(double speed);

}  // namespace velsor
