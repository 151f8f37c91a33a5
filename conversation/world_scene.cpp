#include "conversation/world_scene.h"

#include <cstring>

#include "shell/globals.h"

namespace velsor::scene {

namespace {
bool named(const rt::Instance& i, const char* objName) {
  for (const rt::ObjectType* t = &i.type(); t; t = t->parent)
    if (std::strcmp(t->name, objName) == 0) return true;
  return false;
}
}  // namespace

rt::Instance* find(const char* objName) {
  for (rt::Instance* i : rt::Engine::get().allInstances())
    if (i->alive() && named(*i, objName)) return i;
  return nullptr;
}

bool exists(const char* objName) { return find(objName) != nullptr; }

void forEach(const char* objName, const std::function<void(rt::Instance&)>& fn) {
  for (rt::Instance* i : rt::Engine::get().allInstances())
    if (i->alive() && named(*i, objName)) fn(*i);
}

void destroyAll(const char* objName) {
  for (rt::Instance* i : rt::Engine::get().allInstances())
    if (i->alive() && named(*i, objName)) rt::instanceDestroy(i);
}

void arm(const char* objName, int n, int frames) {
  if (rt::Instance* i = find(objName)) i->setAlarm(n, frames);
}

void run(const char* objName, int n) {
  if (rt::Instance* i = find(objName)) i->runAlarm(n);
}

double viewLeft() { return rt::view().x; }
double viewCentreX() { return rt::view().x + rt::view().w / 2; }

rt::Instance* player() { return g.player.get(); }
rt::Instance* robot() { return g.bot.get(); }

}  // namespace velsor::scene
