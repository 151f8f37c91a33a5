// A player's hands and eyes for the walkthroughs: taps at the screen position
// of what is to be pressed (found by its class or its key, mapped through the
// camera view to window pixels, as a finger or the mouse would hit it), the
// floor, the conversation's balloons and question entries, and what can be
// seen: the room, the balloon's text, the title card, the item bar.
//
// A walkthrough reads like a player's notes:
//
//   Player p(game);
//   p.waitUntil([&] { return p.balloon() != ""; }, 900);   // he wakes up
//   p.advanceConversation();                                // his monologue
//   p.tapOn<velsor::Hat>();  p.tapOn("use");                // the hat
//   p.advanceConversation();
//   p.tapOn<velsor::RoomDoor>();  p.tapOn("use");           // out of the bedroom
//   p.waitUntil([] { return rt::roomName() == "set01"; }, 300);
//
// Nothing here calls a game routine or sets a story value: the helpers only
// press, step frames and look.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/engine.h"
#include "support/game_boot.h"

namespace testsupport {

class Player {
 public:
  explicit Player(GameBoot& game) : game_(game) {}

  // --- Hands --------------------------------------------------------------------------
  // A tap at window pixels: pressed for one frame, released the next.
  void tapWindow(double wx, double wy);
  // A tap at a room position, through the view as it is now. False (and
  // nothing pressed) when the point lies outside the window.
  bool tapRoom(double rx, double ry);
  // A tap on the middle of an instance's picture.
  bool tapOn(const rt::Instance* i);
  // A tap on the first instance of T.
  template <class T>
  bool tapOn() {
    return tapOn(rt::instanceFirst<T>());
  }
  // A tap on a thing by its name: a ring button ("look", "use", "talk",
  // "interview", "quest", "joke", "items", "pause", "help", "taxi"), else an
  // object by its object name ("roomDoor"), else a character or object by
  // its key ("garcia", "dossier").
  bool tapOn(const std::string& name);
  // A tap on the empty floor at room x (the view follows the detective, so
  // x must be on screen).
  bool tapFloor(double x);
  // Walks the detective (by floor taps) until the instance stands inside the
  // view, away from its edges, where it can be tapped.
  bool bringIntoView(const rt::Instance* i);
  // Steps until the detective stands still.
  bool waitStill(int frames = 600);
  // Presses and releases a key over two frames.
  void key(rt::Key k);

  // Waits for a conversation or a message to start (the detective may still
  // walk to what starts it), then taps it through to its end: each tap waits
  // for the balloon to show its text; where the question menu opens, the
  // entry whose text contains the next of `questions` is chosen (without a
  // list: every question not asked yet, then the exit entry). False when
  // none started or it did not end within `maxTaps`.
  bool advanceConversation(std::vector<std::string> questions = {}, int maxTaps = 200);

  // Steps frames until `done` holds, at most `frames`; false when it never did.
  bool waitUntil(const std::function<bool()>& done, int frames);
  void wait(int frames) { game_.step(frames); }

  // The save slots, by taps on the pause menu, the slot screen and the main
  // menu (support/slots.h). The pause menu's Save writes into the game's own
  // slot (the one New Game or Load chose: 1 for startNewGame), so `n` of
  // saveToSlot is that slot, and true means it now carries this save's date.
  bool saveToSlot(int n);
  bool loadFromSlot(int n);

  // --- Eyes ---------------------------------------------------------------------------
  // The text of the speech balloon on screen once it has popped in ("" when
  // none shows).
  std::string balloon() const;
  // Whether a conversation or a message is on screen.
  bool talking() const;
  // The key of the title card that is up ("" when none).
  std::string titleCard() const;
  // The item keys the open item bar shows, in its order.
  std::vector<std::string> itemBar() const;
  // Whether the question menu is up, and its entries' texts.
  std::vector<std::string> questions() const;

 private:
  GameBoot& game_;
};

}  // namespace testsupport
