// Small helpers of the menus and screens: removing, showing and hiding
// several objects by name (the lists of the menus), and the view's edges.
#pragma once

#include <initializer_list>

#include "runtime/engine.h"

namespace velsor {

void destroyNamed(std::initializer_list<const char*> objNames);
// Shows or hides every instance of each object that exists.
void setShownNamed(std::initializer_list<const char*> objNames, bool shown);

double viewLeft();
double viewRight();
double viewTop();
double viewBottom();
double viewCentreX();

}  // namespace velsor
