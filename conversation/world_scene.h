// Small scene helpers of the clickable world: finding instances by their
// object name (so this code needs no header of the objects it only pokes at
// through their timers), the camera view's edges, and arming another
// object's timer.
#pragma once

#include <functional>
#include <string>

#include "runtime/engine.h"

namespace velsor::scene {

// The first live instance of the object `objName` or of one of its
// children; nullptr when there is none.
rt::Instance* find(const char* objName);
bool exists(const char* objName);
void forEach(const char* objName, const std::function<void(rt::Instance&)>& fn);
void destroyAll(const char* objName);

// Arms timer n of the first instance of `objName` (nothing when none).
void arm(const char* objName, int n, int frames);
// Runs timer n of the first instance of `objName` at once.
void run(const char* objName, int n);

double viewLeft();
double viewCentreX();

// The detective and the robot (nullptr when they do not exist).
rt::Instance* player();
rt::Instance* robot();

}  // namespace velsor::scene
