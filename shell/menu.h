// The main menu.
#pragma once

#include "runtime/engine.h"

namespace velsor {

// Shows the main menu: `mainMenuMode` 1 and the menu's buttons.
void showMainMenu();

// The menu's own backdrop, hung right behind the closed curtains when the
// main menu comes back in the room of a game: the room, and whatever of the
// game is left in it, no longer shows through the footlights. It follows the
// view and goes with the room.
class MenuBackdrop : public rt::Instance {
  RT_OBJECT(MenuBackdrop, rt::Instance, "menuBackdrop")
 public:
  void onCreate() override;
  void onDraw() override;
};

}  // namespace velsor
