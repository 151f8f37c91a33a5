// Walkthrough helpers for the save slots: a new game in a chosen slot, a
// save from the pause menu and a load, each done by taps on what the screen
// shows (the menu's buttons, the slot with that number, the question's Yes),
// Escape and frames stepped.
#pragma once

#include <string>

#include "runtime/engine.h"
#include "support/game_boot.h"

namespace testsupport {

// The slot numbered `n` on the slot screen, or nullptr while none shows.
rt::Instance* slotOnScreen(int n);
// The date and time under slot `n` ("7-3-2025#9h5"), "" when it shows none.
std::string slotLabel(int n);

// From the main menu: New Game, slot `n`, and Yes when it asks to overwrite
// (No when `overwrite` is false, which leaves the rebuilt slot screen up).
// True once the game has opened in the bedroom.
bool newGameInSlot(GameBoot& game, int n, bool overwrite = true);
// From the game: Escape, Save, and a look at the Load screen that slot `n`
// now shows this save's date and time, then Back and Continue. True when
// the save button showed "saved" and slot `n` carries the new date.
bool saveToSlot(GameBoot& game, int n);
// From the main menu or from the game (through Escape): Load, then slot
// `n`. True once the loaded game has opened (the curtains gone).
bool loadFromSlot(GameBoot& game, int n);

}  // namespace testsupport
