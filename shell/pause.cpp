/*
 * Runs a pause from the closing of the curtains to its end. pauseMenu() raises `pauseMode` and
 * `curtainPauseMode`, shuts the curtains and arms a timer of the main object; showPauseButtons()
 * puts up the buttons and drops `curtainPauseMode`. Continue ends in returnGame(), which clears
 * the pause screens and opens the curtains. Quit to Menu ends in returnMenu(), which clears away
 * the game and shows the main menu. Outside the stand-up room the corner button obeys
 * pauseAllowed().
 */
#include "shell/pause.h"

#include "characters/phone.h"
#include "runtime/draw.h"
#include "shell/actors.h"
#include "shell/corner_button.h"
#include "shell/credits.h"
#include "shell/curtains.h"
#include "shell/depths.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/links.h"
#include "shell/lookup.h"
#include "shell/main_obj.h"
#include "shell/menu.h"
#include "shell/menu_buttons.h"
#include "shell/newgame.h"
#include "shell/options.h"
#include "shell/sound.h"
#include "shell/titles.h"
#include "shell/view.h"

namespace velsor {

namespace {
constexpr std::initializer_list<const char*> kPauseButtons = {
    "button_returnGame", "button_saveGame", "button_loadGame", "button_quitMenu",
    "button_optionsMenu"};
}  // namespace

bool pauseAllowed() {
  if (g.mainMenuMode == 1 || g.curtainMode == 1 || g.curtainPauseMode == 1 ||
      g.openingAct == 1 || g.pauseMode == 1)
    return false;
  if (fadeRunning() || interviewTitleShowing()) return false;
  if (creditsShowing() || taxiPictureShowing()) return false;
  return true;
}

void stopDetectiveForCornerPause() {
  rt::Instance* p = g.player.get();
  links::stopDetective();
  g.playerMove = 0;
  g.playerMoveNPC = 0;
  g.playerMoveObject = 0;
  if (!p) return;
  if (g.hasHat == 1) {
    p->setSprite(rt::sprite("spr_verrinIdle"));
    return;
  }
  // Without the hat these four poses are kept; any other sprite gives way to the hatless idle one.
  const std::string& cur = rt::spriteName(p->sprite_index);
  if (cur == "spr_verrinRising" || cur == "spr_verrinThinking" || cur == "spr_verrinWaking" ||
      cur == "spr_verrinSleeping")
    return;
  p->setSprite(rt::sprite("spr_verrinIdle_hatless"));
}

void pauseMenu() {
  if (rt::instanceExists<Credits>()) {
    // A pause asked for during the credits leaves them for the main menu instead.
    destroyNamed({"credits", "credits_MUS", "engineLogo", "studioLogo", "universityLogo",
                  "zibbetLogo"});
    returnMenu();
    return;
  }
  // One pause at a time, and never a second pair of curtains over the first.
  if (g.pauseMode == 1 || rt::instanceExists<Curtain>()) return;
  g.pauseMode = 1;
  g.curtainPauseMode = 1;
  createClosingCurtains(kPauseCurtainSpeed);
  armMainTimer(kShowPauseButtons, 30);
}

void showPauseButtons() {
  double cx = viewCentreX();
  // A button that was hidden by another screen is shown again, not made twice.
  if (auto* b = rt::instanceFirst<ButtonReturnGame>()) b->visible = true;
  else rt::instanceCreate<ButtonReturnGame>(cx, 72);
  g.curtainPauseMode = 0;
  if (auto* s = rt::instanceFirst<ButtonSaveGame>()) {
    s->visible = true;
  } else {
    // Whether saving is refused is judged once, when the button is made, and the frame then holds
    // for the whole pause. returnGame() destroys the button, so the next pause judges afresh.
    s = rt::instanceCreate<ButtonSaveGame>(cx, 144);
    if (g.interviewMode == 1 || rt::instanceExists<Credits>() || rt::instanceExists<RoomTitle>() ||
        rt::roomName() == "rm_404" || g.cantSave == 1)
      s->image_index = 3;
  }
  // 10 replaces Load Game's usual 5, so the five counters run 0, 5, 10, 15, 20 down the screen.
  // Options is made after it because its onCreate() looks for Load Game.
  if (auto* b = rt::instanceFirst<ButtonLoadGame>()) b->visible = true;
  else rt::instanceCreate<ButtonLoadGame>(cx, 216)->counter = 10;
  if (auto* b = rt::instanceFirst<ButtonQuitMenu>()) b->visible = true;
  else rt::instanceCreate<ButtonQuitMenu>(cx, 288);
  if (auto* b = rt::instanceFirst<ButtonOptionsMenu>()) b->visible = true;
  else rt::instanceCreate<ButtonOptionsMenu>(cx, 350);
}

void returnGame() {
  destroyNamed({"button_saveGame", "button_loadGame", "button_quitMenu", "button_returnGame",
                "button_optionsMenu"});
  links::removeSlotScreen();
  closeOptionsScreen();
  openCurtainsIn(1);
  links::interviewPressesBackIn(10);
  for (rt::Instance* a : {g.player.get(), g.bot.get()})
    if (ShellActor* s = shellActor(a)) s->resetIdleCounter();
}

void returnMenu() {
  play_mainTheme();
  // Must come before the flags are cleared: it reads `interviewMode` to know whether an interview
  // screen has to go.
  clean_objects();
  // The game's corner button goes with the game, and the menu stands in
  // front of its own backdrop, not the room of the game.
  rt::instanceDestroyAll<ButtonVerrinEsc>();
  if (isGameRoom(rt::roomName()) && !rt::instanceExists<MenuBackdrop>()) rt::instanceCreate<MenuBackdrop>(0, 0);
  g.itemsMenuMode = g.interviewMode = g.normalMode = g.curtainMode = g.taxiMode = 0;
  // `pauseMode` must be 0 before the main menu is drawn, or Options, which follows the view while
  // paused, would be pulled from cx - 132 to the centre.
  g.lookStringMode = g.conversationMode = g.pauseMode = 0;
  g.mainMenuMode = 1;
  // The main menu makes its own Load Game and Options, so the pause menu's pair goes first.
  destroyNamed(kPauseButtons);
  showMainMenu();
}

// --- Continue, Quit to Menu, Save -------------------------------------------------------

ButtonReturnGame::ButtonReturnGame() {
  pictureBase = "spr_continue";
  clickAtPress = false;
  highlight = Highlight::PressedOrOver;
  followViewWhilePaused = true;
  alpha = 1;
  image_alpha = 1;
}
void ButtonReturnGame::setFrame() {
  if (image_index >= 2) return;
  MenuButton::setFrame();
}
void ButtonReturnGame::action() {
  // Tested when the action runs, not at the press. Raising `curtainPauseMode` below makes a second
  // Continue fail this test.
  if (g.mainMenuMode != 0 || g.curtainMode != 0 || g.curtainPauseMode != 0 || g.pauseMode != 1)
    return;
  g.curtainPauseMode = 1;
  // Leaving by Continue rings the office phone again, as leaving by Escape does.
  if (rt::roomName() == "set01" && g.phoneGarcia == 1) restartOfficePhoneRing();
  returnGame();
}

ButtonQuitMenu::ButtonQuitMenu() {
  pictureBase = "spr_quitMenu";
  counter = 15;
  clickAtPress = false;
  highlight = Highlight::OverOnly;
  followViewWhilePaused = true;
}
void ButtonQuitMenu::action() {
  // The pattern has already clicked once; one click is enough.
  rt::flushTextures();
  // Destroys this button along with the other pause buttons, so nothing may follow it.
  returnMenu();
}

void ButtonSaveGame::onCreate() {
  depth = kDepthMenu;
  image_speed = 0;
  image_alpha = 0;
  setSprite(rt::sprite(langSprite("spr_saveGame")));
}
void ButtonSaveGame::onPress() {
  // Frames 2 and 3 are final: one button saves or refuses once.
  if (!visible || image_index >= 2) return;
  play_button();
  // A save that could not be written shows as refused, not as saved.
  image_index = links::saveGame() ? 2 : 3;
}
void ButtonSaveGame::onViewChange(const rt::View& before) { x = keptInView(x, before); }

void ButtonSaveGame::onDraw() {
  if (counter > 0) {
    --counter;
    return;
  }
  if (g.pauseMode == 1) x = viewCentreX();
  if (image_index < 2) image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0;
  drawSelf();
  if (alpha > 1) {
    image_alpha = 1;
  } else {
    alpha += 0.2;
    image_alpha = alpha > 1 ? 1 : alpha;
  }
}

// --- The corner pause button ---------------------------------------------------------

void ButtonVerrinEsc::onAlarm(int n) {
  if (n == 0) _allowed = 1;
}

void ButtonVerrinEsc::onStep() {
  if (rt::roomName() == "rm_standupBot") return;
  double w = rt::spriteWidth(sprite_index) * 2, h = rt::spriteHeight(sprite_index) * 2;
  // x and y place the sprite's origin, not its corner. At double size, a sprite 32 wide with
  // origin 16 and the view's right edge at 800 gives 800 - 64 - 5 + 32 = 763, which puts its right
  // edge at 795.
  x = viewRight() - w - 5 + rt::spriteXOrigin(sprite_index) * 2;
  y = viewBottom() - h - 5 + rt::spriteYOrigin(sprite_index) * 2;
  if (g.hasBot == 1) rt::instanceDestroy(this);
}

void ButtonVerrinEsc::onPress() {
  if (_allowed != 1 || !visible) return;
  bool standUp = rt::roomName() == "rm_standupBot";
  // The same guard as the Escape key.
  if (!standUp && !pauseAllowed()) return;
  clearButtons();
  stop_step();
  play_button();
  if (standUp) {
    links::standUpEscape();
    return;
  }
  stopDetectiveForCornerPause();
  pauseMenu();
}

}  // namespace velsor
