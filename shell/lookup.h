// Finding and removing instances by their object name. The shell tears down
// and checks for objects that other parts of the game own (balloons, the
// characters, the interview screen, the fade); going by the object's name
// and family keeps the shell free of their headers.
#pragma once

#include <initializer_list>
#include <string>

#include "runtime/engine.h"

namespace velsor {

// True when the instance's object is `objName` or a child of it.
bool isObject(const rt::Instance& i, const char* objName);
// The first live instance of that object (or of a child), or nullptr.
rt::Instance* firstNamed(const char* objName);
bool existsNamed(const char* objName);
int countNamed(const char* objName);
// Destroys every instance of each object (children included).
void destroyNamed(const char* objName);
void destroyNamed(std::initializer_list<const char*> objNames);
// Shows or hides every instance of each object that exists.
void setShownNamed(std::initializer_list<const char*> objNames, bool shown);

// The view's edges and horizontal centre.
double viewLeft();
double viewRight();
double viewTop();
double viewBottom();
double viewCentreX();

}  // namespace velsor
