// The pause menu: the curtains close over the game, and Continue, Save, Load,
// Quit to Menu and Options come up behind them. The game stands still because
// its input tests `pauseMode`.
#pragma once

#include "runtime/engine.h"
#include "shell/seams.h"

namespace velsor {

// Whether a request to pause (Escape, the back key, the corner pause button,
// the robot ring's pause button) may open the pause menu now: not at the menus
// or the title, not while curtains move or an act is being opened, not during
// a fade, the interview banner, the credits or a taxi ride's picture, and not
// while a pause is already open.
bool pauseAllowed();

// pauseMenu, showPauseButtons, returnGame and returnMenu are declared in
// shell/seams.h. pauseMenu is refused while a pause is open or curtains
// stand, so a second pair is never hung over the first; during the credit
// roll it ends the roll and goes back to the main menu instead.

// Stops the detective for the corner button's pause (speed, walk, his
// standing picture).
void stopDetectiveForCornerPause();

}  // namespace velsor
