/*
 * Passes each listed name to the runtime and reads the view afresh on every call, caching nothing.
 */
#include "shell/lookup.h"

namespace velsor {

void destroyNamed(std::initializer_list<const char*> objNames) {
  for (const char* n : objNames) rt::instanceDestroyNamed(n);
}

void setShownNamed(std::initializer_list<const char*> objNames, bool shown) {
  for (const char* n : objNames)
    for (rt::Instance* i : rt::instancesNamed(n)) i->visible = shown;
}

double viewLeft() { return rt::view().x; }
// With x 100 and w 640 the right edge is 740, the centre 420.
double viewRight() { return rt::view().x + rt::view().w; }
double viewTop() { return rt::view().y; }
double viewBottom() { return rt::view().y + rt::view().h; }
double viewCentreX() { return rt::view().x + rt::view().w / 2; }

}  // namespace velsor
