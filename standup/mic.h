// The microphone on stage (`objStandup_Mic`). Besides itself it draws the
// show's score at the top of the view and, while the robot waits for an
// answer, the answer timer: a clock whose pie shrinks back to the top as the
// time runs out, from green to red.
#pragma once

#include "runtime/engine.h"

namespace velsor {

class StandupMic : public rt::Instance {
  RT_OBJECT(StandupMic, rt::Instance, "objStandup_Mic")
 public:
  void onCreate() override;
  void onDraw() override;
  // Goes to its place in the new view (an eighth of the view's width right
  // of its centre).
  void onViewChange(const rt::View& before) override;
};

// Where the microphone stands in the view as it is now.
double standupMicX();

// A filled circle sector as one triangle fan: the centre, then a vertex at
// every whole degree from the smaller angle to the larger (degrees counter-
// clockwise from the x axis, y downward). Equal angles draw nothing.
void draw_circle_part(double x, double y, double r, int angle1, int angle2, rt::Colour centre,
                      rt::Colour rim, double centreAlpha, double rimAlpha);

// The pie's colour for a time left of `f` (1 full .. 0 none).
rt::Colour answerPieColour(double f);

}  // namespace velsor
