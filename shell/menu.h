// The main menu.
#pragma once

namespace velsor {

// Shows the main menu: `mainMenuMode` 1 and the menu's buttons.
void showMainMenu();

}  // namespace velsor
