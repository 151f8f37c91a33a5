// The pause menu: the curtains close over the game, and Continue, Save, Load,
// Quit to Menu and Options come up behind them. The game stands still because
// its input tests `pauseMode`.
#pragma once

#include "runtime/engine.h"

namespace velsor {

// Whether a request to pause (Escape, the back key, the corner pause button,
// the robot ring's pause button) may open the pause menu now: not at the menus
// or the title, not while curtains move or an act is being opened, not during
// a fade, the interview banner, the credits or a taxi ride's picture, and not
// while a pause is already open.
bool pauseAllowed();

// Opens the pause menu (or, during the credit roll, ends the roll and goes
// back to the main menu). Refused while a pause is open or curtains stand.
void pauseMenu();
// Timer 6 of main: shows the five pause buttons.
void showPauseButtons();
// Leaves the pause: the buttons go and the curtains open.
void returnGame();
// Back to the main menu from a game, in front of the closed curtains.
void returnMenu();
// Stops the detective for a pause (speed, walk, his standing picture).
void stopDetectiveForPause();

// The corner pause button, shown while the detective has no robot.
class ButtonVerrinEsc : public rt::Instance {
  RT_OBJECT(ButtonVerrinEsc, rt::Instance, "button_verrinEsc")
 public:
  int _allowed = 0;
  void onCreate() override;
  void onAlarm(int n) override;
  void onStep() override;
  void onPress() override;
};

}  // namespace velsor
