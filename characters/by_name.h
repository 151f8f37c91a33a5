// Instances looked up by object name, for objects the detective and the item
// bar only test for, remove or poke at (balloons, tails, ring buttons, the
// lens, the curtains...) without needing their classes. A name matches an
// instance of that object or of any of its children.
#pragma once

#include <initializer_list>
#include <string_view>

#include "runtime/engine.h"

namespace velsor::named {

inline bool is(const rt::Instance& i, std::string_view objName) {
  for (const rt::ObjectType* t = &i.type(); t; t = t->parent)
    if (objName == t->name) return true;
  return false;
}

inline rt::Instance* first(std::string_view objName) {
  for (rt::Instance* i : rt::Engine::get().allInstances())
    if (is(*i, objName)) return i;
  return nullptr;
}

inline bool exists(std::string_view objName) { return first(objName) != nullptr; }

inline void destroyAll(std::string_view objName) {
  for (rt::Instance* i : rt::Engine::get().allInstances())
    if (i->alive() && is(*i, objName)) rt::instanceDestroy(i);
}

// Whether an instance of one of the objects, shown or hidden, lies under the
// point.
inline bool anyAt(std::initializer_list<std::string_view> objNames, double px, double py) {
  for (rt::Instance* i : rt::Engine::get().allInstances()) {
    if (!i->containsPoint(px, py)) continue;
    for (std::string_view n : objNames)
      if (is(*i, n)) return true;
  }
  return false;
}

}  // namespace velsor::named
