// Stand-ins for routines other parts of the game own, until their code lands
// in this branch. Each does the least that keeps the detective's and the
// characters' state consistent. Delete a group when its real routines arrive
// (a duplicate definition at link time says which).
#include <string>

#include "characters/actor_seams.h"
#include "runtime/engine.h"
#include "shell/globals.h"

namespace velsor {

namespace {

bool isNamed(const rt::Instance& i, const char* objName) {
  for (const rt::ObjectType* t = &i.type(); t; t = t->parent)
    if (std::string(t->name) == objName) return true;
  return false;
}

void forEachNamed(const char* objName, void (*fn)(rt::Instance&)) {
  for (rt::Instance* i : rt::Engine::get().allInstances())
    if (i->alive() && isNamed(*i, objName)) fn(*i);
}

}  // namespace

// --- Button rings and poses (world) ------------------------------------------------
void show_npc_buttons(rt::Instance*) {}
void hideButtons() {
  forEachNamed("buttons_interact", [](rt::Instance& b) { b.visible = false; });
}
void npc_idle(const std::string&) {}

// --- The robot (world) ----------------------------------------------------------------
std::string botEmptyInventoryLine() { return ""; }

}  // namespace velsor
