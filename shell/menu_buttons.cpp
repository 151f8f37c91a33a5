/*
 * Carries a click on a menu button from press to effect, and draws the button meanwhile. onPress()
 * or onRelease() leads to pressStep(), which arms kActionTimer; when that runs out, onAlarm()
 * clears the pressed state and calls the subclass's action(). Constructors set picture, delays and
 * highlight before onCreate() loads the sprite. The latch `g.buttonReleased` is shared, but
 * Credits leaves it alone. Actions that open another screen hide the six buttons instead of
 * destroying them.
 */
#include "shell/menu_buttons.h"

#include "conversation/balloons.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/system.h"
#include "shell/credits.h"
#include "shell/depths.h"
#include "shell/globals.h"
#include "shell/links.h"
#include "shell/lookup.h"
#include "shell/options.h"
#include "shell/pause.h"
#include "shell/sound.h"
#include "shell/view.h"

namespace velsor {

// --- The press pattern ------------------------------------------------------------

void MenuButton::onCreate() {
  depth = kDepthMenu;
  image_speed = 0;
  image_alpha = 0;
  std::string pic = singlePicture.empty() ? langSprite(pictureBase) : singlePicture;
  setSprite(rt::sprite(pic));
}

bool MenuButton::pointerOver() const { return containsPoint(rt::mouseX(), rt::mouseY()); }

void MenuButton::pressStep(bool touchLatch) {
  image_index = 1;
  _pressed = 1;
  if (touchLatch) g.buttonReleased = 0;
  setAlarm(kActionTimer, actionDelay);
  if (clickAtPress) play_button();
}

void MenuButton::onPress() {
  if (!visible || !pressGuard()) return;
  pressStep();
}

// A press here leaves the latch at 0, so its own release merely sets it back to 1 and the action
// is armed once. A press let go elsewhere leaves the 0 behind, and the next release over a shown
// button just restores the latch.
void MenuButton::onRelease() {
  if (!visible) return;
  if (g.buttonReleased == 1) {
    if (pressGuard()) pressStep();
  } else {
    g.buttonReleased = 1;
  }
}

void MenuButton::onAlarm(int n) {
  if (n != kActionTimer) return;
  image_index = 0;
  _pressed = 0;
  if (!clickAtPress) play_button();
  // Comes last: some actions destroy this very button, so nothing here may touch it afterwards.
  action();
}

void MenuButton::onViewChange(const rt::View& before) { x = keptInView(x, before); }

void MenuButton::setFrame() {
  bool lit = false;
  switch (highlight) {
    case Highlight::WhilePressed: lit = _pressed == 1; break;
    case Highlight::PressedOrOver: lit = _pressed == 1 || pointerOver(); break;
    case Highlight::OverOnly: lit = pointerOver(); break;
  }
  // Runs on every drawn frame and writes over the frame the press set, so a button with frames
  // from 2 up must override this to keep them.
  image_index = lit ? 1 : 0;
}

// The sprite is drawn before the alpha is raised: from `alpha` 0 the draws show 0, 0.2, 0.4 and so
// on, full at the sixth. From `alpha` 1 one draw is unseen, then 1.2 is clamped to 1.
void MenuButton::onDraw() {
  if (counter > 0) {
    --counter;
    return;
  }
  if (g.pauseMode == 1 && followViewWhilePaused) x = viewCentreX();
  setFrame();
  drawSelf();
  if (alpha > 1) {
    image_alpha = 1;
  } else {
    alpha += 0.2;
    image_alpha = alpha > 1 ? 1 : alpha;
  }
}

// --- Main-menu buttons -----------------------------------------------------------

ButtonNewGame::ButtonNewGame() { pictureBase = "spr_newGame"; }
void ButtonNewGame::action() {
  hideMainMenuButtons();
  links::openSlotScreen(true);
}

ButtonLoadGame::ButtonLoadGame() {
  pictureBase = "spr_loadGame";
  counter = 5;
  followViewWhilePaused = true;
}
void ButtonLoadGame::action() {
  hideMainMenuButtons();
  setShownNamed({"button_quitMenu", "button_saveGame", "button_returnGame"}, false);
  links::openSlotScreen(false);
}

ButtonStandUp::ButtonStandUp() {
  pictureBase = "spr_standUp";
  counter = 10;
  clickAtPress = false;
}
bool ButtonStandUp::locked() const { return g.standUp != "on"; }
bool ButtonStandUp::pressGuard() const { return !locked() && !rt::instanceNamedExists("standUpInit"); }
void ButtonStandUp::setFrame() {
  // The lock follows the setting, whoever put the menu up.
  if (locked()) {
    image_index = 2;
    return;
  }
  image_index = _pressed == 1 ? 1 : 0;
}
void ButtonStandUp::action() {
  g.standUpOn = 1;
  links::createStandUpInit(viewCentreX(), rt::roomHeight() / 2.0);
  startTuneDirect("snd_jazz2");
}

ButtonOptionsMenu::ButtonOptionsMenu() {
  pictureBase = "spr_optionsMenu";
  highlight = Highlight::PressedOrOver;
  followViewWhilePaused = true;
}
void ButtonOptionsMenu::onCreate() {
  MenuButton::onCreate();
  // Both menus create Load Game before this button; without it there is no cascade to wait for and
  // Options shows almost at once.
  if (rt::instanceExists<ButtonLoadGame>()) {
    counter = 20;
  } else {
    counter = 0;
    alpha = 1;
  }
}
void ButtonOptionsMenu::action() { showOptionsMenu(); }

ButtonCredits::ButtonCredits() {
  pictureBase = "spr_creditsMenu";
  counter = 20;
  highlight = Highlight::PressedOrOver;
}
void ButtonCredits::onCreate() {
  MenuButton::onCreate();
  _allowed = 0;
  setAlarm(1, 5);
}
void ButtonCredits::onPress() {
  // Credits keeps out of the shared latch, on the press as on the release.
  if (!visible || !pressGuard()) return;
  pressStep(false);
}
void ButtonCredits::onRelease() {
  // Every release over Credits presses it, whatever the latch, but a release
  // that ends its own press does not press it a second time (one tap, one
  // click, one action).
  if (!visible || !pressGuard() || _pressed == 1) return;
  pressStep(false);
}
void ButtonCredits::onAlarm(int n) {
  if (n == 0) {
    showMainMenuButtons();
    return;
  }
  if (n == 1) {
    _allowed = 1;
    return;
  }
  MenuButton::onAlarm(n);
}
void ButtonCredits::action() {
  image_index = 1;
  hideMainMenuButtons();
  showCredits();
}

ButtonQuitGame::ButtonQuitGame() {
  pictureBase = "spr_quitGame";
  counter = 15;
  clickAtPress = false;
  highlight = Highlight::OverOnly;
}
bool ButtonQuitGame::pressGuard() const { return !rt::instanceNamedExists("standUpInit"); }
void ButtonQuitGame::action() {
  rt::instanceDestroyAll<Baloon>();
  // The action runs a few frames after the press. Another button's action may have hidden this one
  // by then, and a hidden Quit does not end the game.
  if (visible) rt::endGame();
}

// --- Main menu -----------------------------------------------------------------------

namespace {
constexpr std::initializer_list<const char*> kMainMenuButtons = {
    "button_newGame", "button_loadGame", "button_quitGame",
    "button_optionsMenu", "button_standUp", "button_credits"};
}

void hideMainMenuButtons() { setShownNamed(kMainMenuButtons, false); }
void showMainMenuButtons() { setShownNamed(kMainMenuButtons, true); }
void removeMainMenuButtons() { destroyNamed(kMainMenuButtons); }

void MenuBackdrop::onCreate() {
  depth = kDepthCurtains + 1;
  sprite_index = rt::sprite("bg_rm_menu");
}

void MenuBackdrop::onDraw() {
  // The menu room's picture, centred in the view as that room shows it.
  const double w = rt::spriteWidth(sprite_index) * 2;
  // Drawn at double size: a picture 400 wide has w 800 and, with the view's centre at 480, starts
  // at x 80. Worked out at each draw, the place needs no onViewChange().
  rt::drawSpriteExt(sprite_index, 0, viewCentreX() - w / 2, viewTop(), 2, 2, 0, rt::c_white, 1);
}

void showMainMenu() {
  g.mainMenuMode = 1;
  double cx = viewCentreX();
  // Down the screen the `counter` values are 0, 5, 10, 15 (Quit) and 20, so the buttons fade in
  // from top to bottom. Load Game must exist before Options, whose onCreate() looks for it.
  rt::instanceCreate<ButtonNewGame>(cx, 128);
  rt::instanceCreate<ButtonLoadGame>(cx, 192);
  rt::instanceCreate<ButtonStandUp>(cx, 256);
  rt::instanceCreate<ButtonOptionsMenu>(cx - 132, 350);
  rt::instanceCreate<ButtonCredits>(cx + 132, 350);
  // The desktop has no system back button to leave the game with.
  rt::OsType os = rt::osType();
  if (os != rt::OsType::Android && os != rt::OsType::iOS && os != rt::OsType::WindowsPhone)
    rt::instanceCreate<ButtonQuitGame>(cx, 303);
}

}  // namespace velsor
