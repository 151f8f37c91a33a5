/*
 * Gives the story code something to link against and call. Most operations only write a line into
 * one shared log, while a few questions are answered from flags and a list in the same Calls
 * object, which a test sets beforehand. That object lives for the whole process, so a test calls
 * clear() to start from the defaults.
 */
#include "support/pending_stubs.h"

#include <algorithm>

#include "conversation/pending_interfaces.h"
#include "shell/globals.h"

// A weak definition yields to an ordinary one of the same name at link time, without a duplicate
// symbol error.
#define WEAK __attribute__((weak))

namespace stubs {
Calls& calls() {
  static Calls c;
  return c;
}
// Matches the start of a line, so "startUniConv 0" counts "startUniConv 0 -1" too, and an empty
// prefix counts the whole log.
int Calls::count(const std::string& prefix) const {
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& s) {
    return s.compare(0, prefix.size(), prefix) == 0;
  }));
}
}  // namespace stubs

namespace {
void note(const std::string& s) { stubs::calls().log.push_back(s); }
}  // namespace

namespace velsor {

WEAK UniConv* currentUniConv() {
  rt::Instance* u = g.uniConv.get();
  // The type is checked before the cast; an empty reference or another kind of object gives null.
  return u && u->is<UniConv>() ? static_cast<UniConv*>(u) : nullptr;
}
WEAK void startUniConv(int quest, int questNumber) {
  note("startUniConv " + std::to_string(quest) + " " + std::to_string(questNumber));
}
WEAK void startUniConv_phase2() { note("phase2"); }
WEAK void endConv() { note("endConv"); }
WEAK void nextUniConv(int line) {
  // The code is read from g.nextLineAnim at the time of the call, so the caller must have set it
  // by then.
  note("nextUniConv " + std::to_string(line) + " code " + std::to_string(g.nextLineAnim));
}
WEAK void startMiscConv(const std::string& key) { note("startMiscConv " + key); }
WEAK void showEmptyMenu() { note("showEmptyMenu"); }
WEAK void showNullInterview() { note("showNullInterview"); }
WEAK bool readyForInterview(rt::Instance*, int) { return stubs::calls().ready; }
WEAK int search_for_item(const std::string& key) {
  auto& h = stubs::calls().held;
  return std::find(h.begin(), h.end(), key) != h.end() ? 1 : 0;
}
WEAK void inventory_remove(const std::string& key) { note("inventory_remove " + key); }
WEAK void handOverItem(const std::string& key) {
  note("handOver " + key);
  // From here on search_for_item finds the key, until clear() empties the list.
  stubs::calls().held.push_back(key);
}
WEAK void pauseMenu() { note("pauseMenu"); }
WEAK void setQuestConv(rt::Instance*, int v) { note("questConv " + std::to_string(v)); }
WEAK void openItemDrawer(double, double) { note("hask"); }
WEAK void endQuest(int q) { note("endQuest " + std::to_string(q)); }
WEAK bool toiletDoorOpen(rt::Instance*) { return stubs::calls().toiletOpen; }
WEAK bool tozeAllVHS() { return false; }
WEAK void showTitle(const std::string& which) { note("showTitle " + which); }
WEAK void closeAct() { note("closeAct"); }
WEAK bool inside_frame(double x) { return stubs::calls().insideFrame; }
WEAK void showStoryPicture(const std::string& s, double, double, int frames) {
  note("picture " + s + " " + std::to_string(frames));
}
WEAK void makeAnalepse(double, double) { note("analepse"); }
WEAK void makeWhiteFlash(int which) { note("flash " + std::to_string(which)); }
WEAK std::string itemLook(const std::string& key) { return "look:" + key; }
WEAK std::string itemBad(const std::string& key) { return "bad:" + key; }

}  // namespace velsor
