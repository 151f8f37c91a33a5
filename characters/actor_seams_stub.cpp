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

// A balloon and its tail, as far as the item bar needs them.
class PendingBalloon : public rt::Instance {
  RT_OBJECT(PendingBalloon, rt::Instance, "baloon")
 public:
  std::string str;
  void onDraw() override {}
};
class PendingArrow : public rt::Instance {
  RT_OBJECT(PendingArrow, rt::Instance, "arrow")
 public:
  void onDraw() override {}
};

}  // namespace

// --- Button rings and poses (world) ------------------------------------------------
void show_npc_buttons(rt::Instance*) {}
void hideButtons() {
  forEachNamed("buttons_interact", [](rt::Instance& b) { b.visible = false; });
}
void npc_idle(const std::string&) {}

// --- The robot (world) ----------------------------------------------------------------
std::string botEmptyInventoryLine() { return ""; }

// --- Conversations, balloons and item texts (conv) -------------------------------------
void startUniConv(int, int) {}
void endConv() {
  forEachNamed("uniConv", [](rt::Instance& c) { rt::instanceDestroy(&c); });
  g.npcClicked.reset();
}
rt::Instance* showRobotBalloon(double x, double y, const std::string& text) {
  auto* b = rt::instanceCreate<PendingBalloon>(x, y);
  b->str = text;
  g.arrow = rt::instanceCreate<PendingArrow>(x + 15, y + 8);
  return b;
}
void retextRobotBalloon(rt::Instance* balloon, double x, double y, const std::string& text, int) {
  if (!balloon) return;
  balloon->x = x;
  balloon->y = y;
  if (balloon->is<PendingBalloon>()) static_cast<PendingBalloon*>(balloon)->str = text;
}
std::string itemLook(const std::string&) { return ""; }
std::string itemBad(const std::string&) { return ""; }
std::string itemDesc(const std::string&) { return ""; }
std::string itemOver(const std::string&) { return ""; }

}  // namespace velsor
