// Small scene helpers of the clickable world: the camera view's edges and the
// detective and the robot.
#pragma once

#include "runtime/engine.h"

namespace velsor::scene {

double viewLeft();
double viewCentreX();

// The detective and the robot (nullptr when they do not exist).
rt::Instance* player();
rt::Instance* robot();

}  // namespace velsor::scene
