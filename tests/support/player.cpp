/*
 * Plays the game through injected pointer and key events plus stepped frames, and reads its state
 * by scanning the live instances. Taps narrow down in layers: tapOn and tapFloor choose a room
 * point, tapRoom maps it through the current view, and tapWindow presses and releases.
 * advanceConversation ties both halves together, waiting on talking, balloon and questions before
 * each press. The object keeps nothing but the game reference, so positions and instances are
 * looked up afresh for each action.
 */
#include "support/player.h"

#include "support/lifecycle.h"
#include "support/slots.h"

#include <algorithm>
#include <cstring>

#include "characters/inventory.h"
#include "characters/npc.h"
#include "conversation/balloons.h"
#include "conversation/interact.h"
#include "conversation/question_menu.h"
#include "conversation/rings.h"
#include "conversation/uniconv.h"
#include "exploration/bot.h"
#include "exploration/verrin.h"
#include "shell/corner_button.h"
#include "shell/globals.h"
#include "shell/titles.h"

namespace testsupport {

namespace {

// These strings are the ones tapOn compares with a requested name. Esc answers to "pause", the
// name the corner button shares.
const char* ringName(velsor::RingButton k) {
  using velsor::RingButton;
  switch (k) {
    case RingButton::Look: return "look";
    case RingButton::Use: return "use";
    case RingButton::Vhs: return "vhs";
    case RingButton::Talk: return "talk";
    case RingButton::Interview: return "interview";
    case RingButton::Quest: return "quest";
    case RingButton::Joke: return "joke";
    case RingButton::Items: return "items";
    case RingButton::Esc: return "pause";
    case RingButton::Help: return "help";
    case RingButton::Taxi: return "taxi";
  }
  return "";
}

// An Interact gives its own name; otherwise the character fields supply one. An instance with
// neither has the empty key.
std::string keyOfInstance(rt::Instance* i) {
  if (i->is<velsor::Interact>()) return static_cast<velsor::Interact*>(i)->name;
  if (velsor::CharacterFields* f = velsor::characterFields(i)) return f->name;
  return "";
}

// The question balloon's entries take a press on their text.
bool entryPoint(const rt::Instance* e, double& x, double& y) {
  if (!e) return false;
  // The press lands slightly inside the entry: one placed at (100, 200) is pressed at (108, 202).
  x = e->x + 8;
  y = e->y + 2;
  return true;
}

}  // namespace

// --- Hands --------------------------------------------------------------------------------

void Player::tapWindow(double wx, double wy) {
  rt::Engine& e = game_.engine();
  e.injectEvent({rt::InputEvent::PointerDown, wx, wy, rt::Key::None});
  // Press and release go into separate frames, so the game runs a step with the pointer down. A
  // tap therefore costs two frames.
  game_.step();
  e.injectEvent({rt::InputEvent::PointerUp, wx, wy, rt::Key::None});
  game_.step();
}

bool Player::tapRoom(double rx, double ry) {
  double wx, wy;
  game_.engine().roomToWindow(rx, ry, wx, wy);
  // The far edges are exclusive: in a window 640 wide, 639 is accepted and 640 is refused.
  if (wx < 0 || wy < 0 || wx >= game_.backend().windowWidth() || wy >= game_.backend().windowHeight())
    return false;
  tapWindow(wx, wy);
  return true;
}

bool Player::tapOn(const rt::Instance* i) {
  if (!i) return false;
  double x, y;
  middleOf(i, x, y);
  return tapRoom(x, y);
}

// The search order settles shared names: visible ring buttons first, then the corner button for
// "pause", then object names, then keys. A name on both a ring button and an object presses the
// ring button.
bool Player::tapOn(const std::string& name) {
  for (velsor::ButtonsInteract* b : rt::instances<velsor::ButtonsInteract>())
    if (b->visible && name == ringName(b->kind)) return tapOn(b);
  if (name == "pause")
    if (auto* corner = rt::instanceFirst<velsor::ButtonVerrinEsc>()) return tapOn(corner);
  if (rt::Instance* i = rt::instanceNamed(name)) return tapOn(i);
  // The last resort compares keys over all instances and skips hidden ones, which could share the
  // key of the visible one.
  for (rt::Instance* i : game_.engine().allInstances())
    if (i->visible && keyOfInstance(i) == name) return tapOn(i);
  return false;
}

// Tries rows from y 370 up to 270 and presses the first one that pressTakenAt does not claim. An x
// outside the view fails at that row without trying the others.
bool Player::tapFloor(double x) {
  for (double y : {370.0, 360.0, 350.0, 330.0, 300.0, 270.0})
    if (!velsor::pressTakenAt(x, y)) return tapRoom(x, y);
  return false;
}

// Compares x across two-frame steps, so the default 600 frames allow 300 comparisons. Vertical
// movement is not noticed, and without a player the answer is false.
bool Player::waitStill(int frames) {
  rt::Instance* p = velsor::g.player.get();
  for (int f = 0; p && f < frames; f += 2) {
    const double x = p->x;
    game_.step(2);
    if (p->x == x) return true;
  }
  return false;
}

// Walks towards the instance in up to 20 floor taps, measuring the view again after each because
// it moves with the detective.
bool Player::bringIntoView(const rt::Instance* i) {
  if (!i) return false;
  for (int walk = 0; walk < 20; ++walk) {
    const rt::View& v = rt::view();
    const double margin = 80;
    if (i->x > v.x + margin && i->x < v.x + v.w - margin) return true;
    // The tap goes 40 from the edge nearest the target. With a view from 0 to 640 and a target at
    // 900, the detective is sent to 600.
    const double x = i->x < v.x + margin ? v.x + margin / 2 : v.x + v.w - margin / 2;
    if (!tapFloor(x)) return false;
    waitStill();
  }
  return false;
}

void Player::key(rt::Key k) { game_.tapKey(k); }

// The list is taken by value because entries are removed from its front as they are chosen. They
// must therefore be given in the order the menus offer them.
bool Player::advanceConversation(std::vector<std::string> wanted, int maxTaps) {
  // The detective may still be on his way to what starts it.
  if (!waitUntil([&] { return talking(); }, 600)) return false;
  // Paging the menu also uses up a pass, so maxTaps has to cover page turns as well as answers and
  // balloons.
  for (int tap = 0; tap < maxTaps; ++tap) {
    // Wait for what the player waits for: a balloon with its text, the
    // question menu, or the end.
    if (!waitUntil([&] { return !talking() || !balloon().empty() || !questions().empty(); }, 900)) return false;
    if (!talking()) return true;
    if (!questions().empty()) {
      // The entries take presses a few frames after they show.
      game_.step(velsor::kMenuGuardFrames + 1);
      rt::Instance* pick = nullptr;
      if (!wanted.empty()) {
        // The loop does not stop at a match: if several entries contain the text, the last one
        // visited is pressed.
        for (velsor::ButtonQuestion* q : rt::instances<velsor::ButtonQuestion>())
          if (q->str.find(wanted.front()) != std::string::npos) pick = q;
        if (!pick) {
          // Not on this page: the next one.
          if (auto* down = rt::instanceFirst<velsor::ButtonDown>()) {
            tapOn(down);
            // The wanted text stays at the front of the list, so the next pass looks for it on the
            // new page.
            continue;
          }
          return false;
        }
        // Dropped only once its entry is found. When the list runs out, later menus are handled by
        // the branch below.
        wanted.erase(wanted.begin());
      } else {
        // Every question not asked yet, then the way out.
        for (velsor::ButtonQuestion* q : rt::instances<velsor::ButtonQuestion>())
          if (!pick && q->grey == 0) pick = q;
        if (!pick) pick = rt::instanceFirst<velsor::ConvExit>();
        if (!pick) {
          if (auto* down = rt::instanceFirst<velsor::ButtonDown>()) {
            tapOn(down);
            continue;
          }
          // With nothing unasked, no exit and no further page, an already asked question is
          // pressed to keep the talk moving.
          pick = rt::instanceFirst<velsor::ButtonQuestion>();
        }
      }
      double x, y;
      entryPoint(pick, x, y);
      tapRoom(x, y);
      continue;
    }
    // Any press moves the talk on; the sky above the heads is always free.
    const rt::View& v = rt::view();
    tapRoom(v.x + v.w / 2, v.y + 60);
  }
  // The last permitted tap may itself have ended the talk, so the state is read once more.
  return !talking();
}

bool Player::waitUntil(const std::function<bool()>& done, int frames) {
  // A condition that already holds costs no frame.
  if (done()) return true;
  return game_.stepUntil(done, frames) >= 0;
}

bool Player::saveToSlot(int n) { return testsupport::saveToSlot(game_, n); }

bool Player::loadFromSlot(int n) { return testsupport::loadFromSlot(game_, n); }

// --- Eyes ----------------------------------------------------------------------------------

std::string Player::balloon() const {
  for (velsor::Baloon* b : rt::instances<velsor::Baloon>())
    if (b->visible && b->still == 1 && !b->str.empty()) return b->str;
  return "";
}

// True earlier than balloon() has text: a visible balloon that is still popping in already counts.
// advanceConversation relies on that gap to tell "wait" from "ended".
bool Player::talking() const {
  if (rt::instanceExists<velsor::UniConv>()) return true;
  for (velsor::Baloon* b : rt::instances<velsor::Baloon>())
    if (b->visible) return true;
  return false;
}

std::string Player::titleCard() const {
  // A place card waits hidden for a moment before it shows: it counts as
  // up from the start.
  for (velsor::RoomTitle* t : rt::instances<velsor::RoomTitle>()) return t->key;
  return "";
}

std::vector<std::string> Player::itemBar() const {
  std::vector<std::pair<double, std::string>> shown;
  for (velsor::ItemBox* b : rt::instances<velsor::ItemBox>()) {
    // Boxes whose index points at no entry of itemsList are skipped, which also keeps the lookup
    // below in range.
    if (!b->visible || b->index_obj < 0 || b->index_obj >= static_cast<int>(velsor::g.itemsList.size())) continue;
    shown.emplace_back(b->x, velsor::itemKey(velsor::g.itemsList[b->index_obj].get()));
  }
  // Sorting by x gives the left-to-right order: "hat" at 40 and "badge" at 10 come out as badge,
  // hat.
  std::sort(shown.begin(), shown.end());
  std::vector<std::string> out;
  for (auto& s : shown) out.push_back(s.second);
  return out;
}

std::vector<std::string> Player::questions() const {
  std::vector<std::string> out;
  for (velsor::ButtonQuestion* q : rt::instances<velsor::ButtonQuestion>()) out.push_back(q->str);
  return out;
}

}  // namespace testsupport
