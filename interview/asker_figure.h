// The asker's portrait on the interview screen, on the left: the detective
// or the robot, idle or talking.
#pragma once

#include "interview/slider.h"

namespace velsor {

// Past this x the asker has arrived (it comes to rest just past 384).
constexpr double kAskerArrival = 390;

class AskerFigure : public Slider {
  RT_OBJECT(AskerFigure, Slider, "askerFigure")
 public:
  int changeRoom = 0;    // leaving so that the other suspect can come in
  int showQuestion = 0;  // after the first Go: its arrival puts the question

  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;

  // Comes in from the left; leaves to the left.
  void comeIn(double speed) { Slider::comeIn(speed, 0); }
  void leave(double speed) { Slider::leave(speed, 180); }
  // The idle or talking picture of an asker (0 the detective, 1 the robot).
  void pose(int askerNo, bool talking);
};

AskerFigure* theAskerFigure();

}  // namespace velsor
