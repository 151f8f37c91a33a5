#include "shell/lookup.h"

#include <cstring>

namespace velsor {

bool isObject(const rt::Instance& i, const char* objName) {
  for (const rt::ObjectType* t = &i.type(); t; t = t->parent)
    if (std::strcmp(t->name, objName) == 0) return true;
  return false;
}

rt::Instance* firstNamed(const char* objName) {
  rt::Engine* e = rt::Engine::currentOrNull();
  if (!e) return nullptr;
  for (rt::Instance* i : e->allInstances())
    if (i->alive() && isObject(*i, objName)) return i;
  return nullptr;
}

bool existsNamed(const char* objName) { return firstNamed(objName) != nullptr; }

int countNamed(const char* objName) {
  rt::Engine* e = rt::Engine::currentOrNull();
  if (!e) return 0;
  int n = 0;
  for (rt::Instance* i : e->allInstances())
    if (i->alive() && isObject(*i, objName)) ++n;
  return n;
}

void destroyNamed(const char* objName) {
  rt::Engine* e = rt::Engine::currentOrNull();
  if (!e) return;
  for (rt::Instance* i : e->allInstances())
    if (i->alive() && isObject(*i, objName)) e->destroy(i);
}

void destroyNamed(std::initializer_list<const char*> objNames) {
  for (const char* n : objNames) destroyNamed(n);
}

void setShownNamed(std::initializer_list<const char*> objNames, bool shown) {
  rt::Engine* e = rt::Engine::currentOrNull();
  if (!e) return;
  for (rt::Instance* i : e->allInstances()) {
    if (!i->alive()) continue;
    for (const char* n : objNames)
      if (isObject(*i, n)) {
        i->visible = shown;
        break;
      }
  }
}

double viewLeft() { return rt::view().x; }
double viewRight() { return rt::view().x + rt::view().w; }
double viewTop() { return rt::view().y; }
double viewBottom() { return rt::view().y + rt::view().h; }
double viewCentreX() { return rt::view().x + rt::view().w / 2; }

}  // namespace velsor
