// Instances looked up by object name, for objects the detective and the item
// bar only test for or remove (balloons, tails, ring buttons, the lens, the
// curtains...) without needing their classes. A name matches an instance of
// that object or of any of its children.
#pragma once

#include <initializer_list>
#include <string_view>

#include "runtime/engine.h"
#include "shell/find.h"

namespace velsor::named {

inline bool is(const rt::Instance& i, std::string_view objName) { return isObject(i, objName); }
inline rt::Instance* first(std::string_view objName) { return findObject(objName); }
inline bool exists(std::string_view objName) { return objectExists(objName); }
inline void destroyAll(std::string_view objName) { destroyObjects(objName); }

// Whether an instance of one of the objects, shown or hidden, lies under the
// point.
inline bool anyAt(std::initializer_list<std::string_view> objNames, double px, double py) {
  for (std::string_view n : objNames)
    for (rt::Instance* i : rt::instancesNamed(n))
      if (i->containsPoint(px, py)) return true;
  return false;
}

}  // namespace velsor::named
