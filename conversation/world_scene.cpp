#include "conversation/world_scene.h"

#include "shell/globals.h"

namespace velsor::scene {

rt::Instance* find(const char* objName) { return rt::instanceNamed(objName); }

bool exists(const char* objName) { return rt::instanceNamedExists(objName); }

void forEach(const char* objName, const std::function<void(rt::Instance&)>& fn) {
  for (rt::Instance* i : rt::instancesNamed(objName))
    if (i->alive()) fn(*i);
}

void destroyAll(const char* objName) { rt::instanceDestroyNamed(objName); }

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
