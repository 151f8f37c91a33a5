// The menu buttons: one press pattern and one latch (`buttonReleased`) shared
// by the buttons of the main menu, the pause menu, the options screen's Back
// and the slot screen's Back and overwrite question.
//
// A press on a shown button lights it, marks it pressed, clears the latch and
// arms its action; a release over a shown button presses it when the latch is
// set (the press went elsewhere) and otherwise only sets the latch again.
#pragma once

#include <string>

#include "runtime/engine.h"
#include "shell/menu.h"

namespace velsor {

class MenuButton : public rt::Instance {
  RT_OBJECT(MenuButton, rt::Instance, "menuButton")
 public:
  // When frame 1 (the highlight) shows.
  enum class Highlight { WhilePressed, PressedOrOver, OverOnly };

  // Timer of the pressed button's action (timers 0..2 are the buttons' own).
  static constexpr int kActionTimer = 10;

  int _pressed = 0;
  int counter = 0;     // frames to wait before the button is first drawn
  double alpha = 0;    // fade value
  int actionDelay = 3;
  bool clickAtPress = true;
  Highlight highlight = Highlight::WhilePressed;
  bool followViewWhilePaused = false;

  void onCreate() override;
  void onPress() override;
  void onRelease() override;
  void onAlarm(int n) override;
  void onDraw() override;
  // Keeps its place from the view's centre.
  void onViewChange(const rt::View& before) override;

  // The press step: frame 1, pressed, latch cleared, action armed.
  void pressStep(bool touchLatch = true);
  bool pointerOver() const;

 protected:
  // The picture's name without the language ending; empty for a picture of
  // its own (`singlePicture`).
  std::string pictureBase;
  std::string singlePicture;
  virtual bool pressGuard() const { return true; }
  virtual void action() {}
  virtual void setFrame();
};

class ButtonNewGame : public MenuButton {
  RT_OBJECT(ButtonNewGame, MenuButton, "button_newGame")
 public:
  ButtonNewGame();
 protected:
  void action() override;
};

class ButtonLoadGame : public MenuButton {
  RT_OBJECT(ButtonLoadGame, MenuButton, "button_loadGame")
 public:
  ButtonLoadGame();
 protected:
  void action() override;
};

class ButtonStandUp : public MenuButton {
  RT_OBJECT(ButtonStandUp, MenuButton, "button_standUp")
 public:
  ButtonStandUp();
  // Locked (frame 2) while the stand-up show is not unlocked in the settings.
  bool locked() const;
 protected:
  bool pressGuard() const override;
  void action() override;
  void setFrame() override;
};

class ButtonOptionsMenu : public MenuButton {
  RT_OBJECT(ButtonOptionsMenu, MenuButton, "button_optionsMenu")
 public:
  ButtonOptionsMenu();
  void onCreate() override;
 protected:
  void action() override;
};

class ButtonCredits : public MenuButton {
  RT_OBJECT(ButtonCredits, MenuButton, "button_credits")
 public:
  ButtonCredits();
  void onCreate() override;
  void onPress() override;
  void onRelease() override;
  void onAlarm(int n) override;
  int _allowed = 0;
 protected:
  bool pressGuard() const override { return _allowed == 1; }
  void action() override;
};

class ButtonQuitGame : public MenuButton {
  RT_OBJECT(ButtonQuitGame, MenuButton, "button_quitGame")
 public:
  ButtonQuitGame();
 protected:
  bool pressGuard() const override;
  void action() override;
};

class ButtonReturnGame : public MenuButton {
  RT_OBJECT(ButtonReturnGame, MenuButton, "button_returnGame")
 public:
  ButtonReturnGame();
 protected:
  void action() override;
  void setFrame() override;
};

class ButtonQuitMenu : public MenuButton {
  RT_OBJECT(ButtonQuitMenu, MenuButton, "button_quitMenu")
 public:
  ButtonQuitMenu();
 protected:
  void action() override;
};

// The pause menu's Save: it acts on the press, without the latch. Frames 0 at
// rest, 1 pointed at, 2 saved, 3 refused.
class ButtonSaveGame : public rt::Instance {
  RT_OBJECT(ButtonSaveGame, rt::Instance, "button_saveGame")
 public:
  int counter = 5;
  double alpha = 0;
  void onCreate() override;
  void onPress() override;
  void onDraw() override;
  void onViewChange(const rt::View& before) override;
};

// The six buttons of the main menu, hidden and shown together (a button
// that does not exist is skipped).
void hideMainMenuButtons();
void showMainMenuButtons();
void removeMainMenuButtons();

// showMainMenu (shell/menu.h) puts the main menu's buttons up at the view's
// centre.

}  // namespace velsor
