// Helpers of the life-cycle tests: getting from launch to the main menu and
// into a new game, pressing things where they stand, and looking at the
// story state as a whole.
#pragma once

#include <map>
#include <string>

#include "runtime/engine.h"
#include "support/game_boot.h"

namespace testsupport {

// From launch to the main menu (the title tapped away); false when it never
// came.
bool toMainMenu(GameBoot& game);
// From the main menu, New Game in the first slot (overwriting it): the
// bedroom with the curtains open. False when it never got there.
bool startNewGame(GameBoot& game);
// From the title to a new game in which the detective explores (the act-1
// card gone, saving allowed) with `slot` as the current save slot.
bool startExploring(GameBoot& game, const std::string& slot);

// The middle of an instance's picture (its position when it has none): where
// a tap on it lands.
void middleOf(const rt::Instance* i, double& x, double& y);
// Pointer gestures on an instance, where it stands.
void pressOn(GameBoot& game, const rt::Instance* i);
void releaseOn(GameBoot& game, const rt::Instance* i);
void tapOn(GameBoot& game, const rt::Instance* i);
// A press and its release that both come before the next frame (a touchpad
// tap, a quick click), then that one frame stepped.
void quickClickAt(GameBoot& game, double roomX, double roomY);
void quickClickOn(GameBoot& game, const rt::Instance* i);
// A press and release away from every button.
void pressNowhere(GameBoot& game);
void releaseNowhere(GameBoot& game);

// Every story value and mode flag, by name, with the conversation indices.
std::map<std::string, int> stateSnapshot();

// The number of plays of a sound since the log was last cleared.
int plays(GameBoot& game, const std::string& sound);

}  // namespace testsupport
