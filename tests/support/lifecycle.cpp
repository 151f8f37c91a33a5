/*
 * Takes a launched game to the main menu and on into play, and offers the pointer gestures and
 * state readings that tests use on the way. toMainMenu() needs a game fresh from launch, and
 * startExploring() runs the whole path from there. The gestures work out a point in the room, pass
 * it to the engine and step one frame for each pointer event, except the quick clicks, which put
 * both events into one frame.
 */
#include "support/lifecycle.h"

#include "support/player.h"

#include "shell/curtains.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/startup.h"
#include "support/slots.h"

namespace testsupport {

using velsor::g;

bool toMainMenu(GameBoot& game) {
  game.step();
  game.engine().tapAt(5, 5);
  // The first tap only brings the title on. The second must wait until the title accepts clicks.
  if (game.stepUntil([] {
        auto* t = rt::instanceFirst<velsor::Title>();
        return t && t->clickAllowed == 1;
      }, 600) < 0)
    return false;
  game.engine().tapAt(5, 5);
  return game.stepUntil([] { return rt::instanceNamedExists("button_newGame"); }, 30) >= 0;
}

bool startNewGame(GameBoot& game) { return newGameInSlot(game, 1); }

void middleOf(const rt::Instance* i, double& x, double& y) {
  double l, t, r, b;
  // For a box from 100 to 140 across and 50 to 70 down, this gives (120, 60).
  if (i->bbox(l, t, r, b)) {
    x = (l + r) / 2;
    y = (t + b) / 2;
  } else {
    x = i->x;
    y = i->y;
  }
}

void pressOn(GameBoot& game, const rt::Instance* i) {
  double x, y;
  middleOf(i, x, y);
  game.engine().pointerDownAt(x, y);
  game.step();
}
void releaseOn(GameBoot& game, const rt::Instance* i) {
  double x, y;
  middleOf(i, x, y);
  game.engine().pointerUpAt(x, y);
  game.step();
}
// The point is worked out once, before the press. The instance may move or be destroyed in the
// frame between, so it is not touched again; pressOn() followed by releaseOn() reads its place
// twice.
void tapOn(GameBoot& game, const rt::Instance* i) {
  double x, y;
  middleOf(i, x, y);
  game.engine().pointerDownAt(x, y);
  game.step();
  game.engine().pointerUpAt(x, y);
  game.step();
}
void quickClickAt(GameBoot& game, double roomX, double roomY) {
  game.engine().pointerDownAt(roomX, roomY);
  game.engine().pointerUpAt(roomX, roomY);
  game.step();
}
void quickClickOn(GameBoot& game, const rt::Instance* i) {
  double x, y;
  middleOf(i, x, y);
  quickClickAt(game, x, y);
}
void pressNowhere(GameBoot& game) {
  game.engine().pointerDownAt(rt::view().x + 2, rt::view().y + 2);
  game.step();
}
void releaseNowhere(GameBoot& game) {
  game.engine().pointerUpAt(rt::view().x + 2, rt::view().y + 2);
  game.step();
}

// Copies the values, so a snapshot taken earlier can be compared with a later one. The "conv." and
// "quest." prefixes keep those keys apart from the flags and from each other.
std::map<std::string, int> stateSnapshot() {
  std::map<std::string, int> s;
  for (auto& [name, p] : velsor::storyValues()) s[name] = *p;
  for (int i = 0; i < 8; ++i) s["vhs" + std::to_string(i)] = g.vhsArray[i];
  s["mainMenuMode"] = g.mainMenuMode;
  s["pauseMode"] = g.pauseMode;
  s["curtainPauseMode"] = g.curtainPauseMode;
  s["curtainMode"] = g.curtainMode;
  s["openingAct"] = g.openingAct;
  s["normalMode"] = g.normalMode;
  s["conversationMode"] = g.conversationMode;
  s["lookStringMode"] = g.lookStringMode;
  s["itemsMenuMode"] = g.itemsMenuMode;
  s["interviewMode"] = g.interviewMode;
  s["elevatorMode"] = g.elevatorMode;
  s["taxiMode"] = g.taxiMode;
  s["cantSave"] = g.cantSave;
  s["playerAllowMove"] = g.playerAllowMove;
  s["interactAllowed"] = g.interactAllowed;
  for (auto& [k, v] : g.convsInds) s["conv." + k] = v;
  for (auto& [k, v] : g.questsInds) s["quest." + k] = v;
  return s;
}

int plays(GameBoot& game, const std::string& sound) {
  int n = 0;
  for (const rt::PlayRecord& r : game.engine().playLog())
    if (r.sound == sound) ++n;
  return n;
}

bool startExploring(GameBoot& game, const std::string& slot) {
  if (!toMainMenu(game) || !startNewGame(game)) return false;
  // The act's opening, as a player sees it: the audience wakes him, he
  // thinks aloud, gets up, and the act's card goes.
  Player p(game);
  // The opening talk has to be played through first; only then can the wait for normalMode 1 and
  // the vanished room title succeed.
  if (!p.waitUntil([&] { return p.talking(); }, 900) || !p.advanceConversation()) return false;
  if (!p.waitUntil([] { return g.normalMode == 1 && !rt::instanceNamedExists("room_title"); }, 900)) return false;
  // Set last, because the new game was started in slot 1 whatever `slot` says.
  velsor::g.saveSlot = slot;
  return true;
}

}  // namespace testsupport
