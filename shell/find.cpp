#include "shell/find.h"

#include "runtime/engine.h"

namespace velsor {

bool isObject(const rt::Instance& i, std::string_view name) {
  for (const rt::ObjectType* t = &i.type(); t; t = t->parent)
    if (name == t->name) return true;
  return false;
}

rt::Instance* findObject(std::string_view name) {
  for (rt::Instance* i : rt::Engine::get().allInstances())
    if (isObject(*i, name)) return i;
  return nullptr;
}

std::vector<rt::Instance*> findObjects(std::string_view name) {
  std::vector<rt::Instance*> out;
  for (rt::Instance* i : rt::Engine::get().allInstances())
    if (isObject(*i, name)) out.push_back(i);
  return out;
}

bool objectExists(std::string_view name) { return findObject(name) != nullptr; }

void destroyObjects(std::string_view name) {
  for (rt::Instance* i : findObjects(name)) rt::instanceDestroy(i);
}

}  // namespace velsor
