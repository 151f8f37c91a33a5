// Until the main menu's buttons exist, the menu is the title again.
#include "shell/menu.h"

#include "runtime/engine.h"
#include "shell/globals.h"
#include "shell/startup.h"

namespace velsor {

void showMainMenu() {
  g.mainMenuMode = 1;
  const rt::View& v = rt::view();
  createTitle(v.x + v.w / 2, 0);
}

}  // namespace velsor
