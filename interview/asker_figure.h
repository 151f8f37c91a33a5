// The asker's portrait on the interview screen, on the left: the detective
// or the robot, idle or talking.
#pragma once

#include "runtime/engine.h"

namespace velsor {

// Past this x the asker has arrived (it comes to rest just past 384).
constexpr double kAskerArrival = 390;

class AskerFigure : public rt::Instance {
  RT_OBJECT(AskerFigure, rt::Instance, "askerFigure")
 public:
  int moving = 0;        // coming in from the left
  int hiding = 0;        // leaving to the left
  int changeRoom = 0;    // leaving so that the other suspect can come in
  int showQuestion = 0;  // after the first Go: its arrival puts the question

  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;

  void comeIn(double speed);
  void leave(double speed);
  // The idle or talking picture of an asker (0 the detective, 1 the robot).
  void pose(int askerNo, bool talking);
};

AskerFigure* theAskerFigure();

}  // namespace velsor
