// What the interview screen's moving pieces share: they come in, stop by a
// rule of their own, and leave again (the figures, the question list, the
// clipboard, Go and Exit).
#pragma once

#include "runtime/engine.h"

namespace velsor {

class Slider : public rt::Instance {
  RT_OBJECT(Slider, rt::Instance, "interview_slider")
 public:
  int moving = 0;  // coming in, until its stop rule holds
  int hiding = 0;  // leaving

  // Comes in (or back) at a speed in a direction (degrees, 0 right, 90 up).
  void comeIn(double speed, double direction) {
    visible = true;
    hiding = 0;
    moving = 1;
    setSpeedDirection(speed, direction);
  }
  void leave(double speed, double direction) {
    moving = 0;
    hiding = 1;
    setSpeedDirection(speed, direction);
  }
  // Stops where it is, no longer coming or going.
  void halt() {
    speed = 0;
    moving = 0;
    hiding = 0;
  }
};

}  // namespace velsor
