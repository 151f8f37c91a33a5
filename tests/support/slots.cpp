/*
 * Drives the slot screens by waiting for a control to be fully shown, tapping it and stepping on
 * to the next one. newGameInSlot, saveToSlot and loadFromSlot share the small waiting helpers and
 * finish by waiting for gameRunning. A step that never appears ends the sequence with false,
 * leaving the game on whatever screen it had reached.
 */
#include "support/slots.h"

#include "runtime/draw.h"
#include "runtime/system.h"
#include "saving/slot_screen.h"
#include "shell/curtains.h"
#include "shell/globals.h"
#include "shell/menu_buttons.h"
#include "shell/newgame.h"
#include "support/lifecycle.h"

namespace testsupport {

using velsor::g;

namespace {

// Shown and fully faded in: what a player would tap.
template <class T>
T* shown() {
  for (T* b : rt::instances<T>())
    if (b->visible && b->image_alpha >= 1) return b;
  return nullptr;
}

// Checks before stepping, so something already on screen costs no frame. A negative stepUntil
// result means the frames ran out.
bool waitShown(GameBoot& game, const std::function<bool()>& ready, int frames = 90) {
  return ready() || game.stepUntil(ready, frames) >= 0;
}

// Waits until a T shows, then taps it; false when none ever shows.
template <class T>
bool tapWhenShown(GameBoot& game) {
  if (!waitShown(game, [] { return shown<T>() != nullptr; })) return false;
  // Looked up again after the wait, as the predicate reports only that one exists.
  tapOn(game, shown<T>());
  return true;
}

// All of these must hold together: menus, pause and curtains each have to be gone before play
// counts as resumed.
bool gameRunning() {
  return g.mainMenuMode == 0 && g.curtainMode == 0 && g.pauseMode == 0 &&
         !rt::instanceExists<velsor::Curtain>() && rt::roomName() != "rm_menu";
}

// Numbers are not padded, so five past nine on 7 March 2025 gives "7-3-2025#9h5". saveToSlot
// compares this with the drawn text exactly.
std::string dateLabelOf(const rt::DateTime& t) {
  return std::to_string(t.day) + "-" + std::to_string(t.month) + "-" + std::to_string(t.year) +
         "#" + std::to_string(t.hour) + "h" + std::to_string(t.minute);
}

}  // namespace

rt::Instance* slotOnScreen(int n) {
  for (velsor::Slot* s : rt::instances<velsor::Slot>())
    if (s->number == n && s->visible) return s;
  return nullptr;
}

std::string slotLabel(int n) {
  for (const rt::DrawCmd& c : rt::Engine::get().lastFrameCommands())
    if (c.kind == rt::DrawCmd::Text && c.owner == "saveDate") {
      rt::Instance* s = slotOnScreen(n);
      // The drawn date names no slot, so it is matched by having exactly the slot's x.
      if (s && c.x == s->x) return c.text;
    }
  return "";
}

bool newGameInSlot(GameBoot& game, int n, bool overwrite) {
  if (!tapWhenShown<velsor::ButtonNewGame>(game)) return false;
  if (!waitShown(game, [n] {
        auto* s = static_cast<velsor::Slot*>(slotOnScreen(n));
        return s && s->image_alpha >= 1;
      }))
    return false;
  tapOn(game, slotOnScreen(n));
  // Lets the overwrite question appear before its existence is tested; an empty slot goes straight
  // on.
  game.step(4);
  if (rt::instanceExists<velsor::MakeSurePrompt>()) {
    if (!overwrite) {
      tapWhenShown<velsor::ButtonMakeSureNo>(game);
      game.step(4);
      return false;
    }
    if (!tapWhenShown<velsor::ButtonMakeSureYes>(game)) return false;
  }
  return game.stepUntil([] { return rt::roomName() == "set00" && gameRunning(); }, 600) >= 0;
}

bool saveToSlot(GameBoot& game, int n) {
  if (!gameRunning()) return false;
  game.tapKey(rt::Key::Escape);
  if (!waitShown(game, [] { return shown<velsor::ButtonSaveGame>() != nullptr; })) return false;
  auto* save = shown<velsor::ButtonSaveGame>();
  // The clock is read on both sides of the tap because the minute may change during it; either
  // label is accepted below.
  const rt::DateTime before = rt::currentDateTime();
  tapOn(game, save);
  const rt::DateTime after = rt::currentDateTime();
  // Read before Load is tapped, while the button is still on screen.
  const bool saved = static_cast<int>(save->image_index) == 2;

  if (!tapWhenShown<velsor::ButtonLoadGame>(game)) return false;
  if (!waitShown(game, [n] { return slotOnScreen(n) && slotOnScreen(n)->image_alpha >= 1; }))
    return false;
  game.step(3);
  const std::string label = slotLabel(n);
  const bool dated = label == dateLabelOf(before) || label == dateLabelOf(after);
  // The way back is taken before the result is returned, so a wrong label still leaves the game
  // running.
  if (!tapWhenShown<velsor::ButtonSlotBack>(game)) return false;
  if (!tapWhenShown<velsor::ButtonReturnGame>(game)) return false;
  if (game.stepUntil(gameRunning, 300) < 0) return false;
  return saved && dated;
}

bool loadFromSlot(GameBoot& game, int n) {
  // From the game, Escape opens the pause menu, which has a Load button too; the main menu needs
  // no key.
  if (g.mainMenuMode == 0) game.tapKey(rt::Key::Escape);
  if (!tapWhenShown<velsor::ButtonLoadGame>(game)) return false;
  if (!waitShown(game, [n] {
        auto* s = static_cast<velsor::Slot*>(slotOnScreen(n));
        return s && s->image_alpha >= 1;
      }))
    return false;
  tapOn(game, slotOnScreen(n));
  return game.stepUntil(gameRunning, 600) >= 0;
}

}  // namespace testsupport
