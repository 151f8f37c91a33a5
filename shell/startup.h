// Start-up: the first room's set-up, the splash that fades the studio's logo
// and then the card that presents the game, and the title that waits for a
// tap behind the closed curtains.
#pragma once

#include "runtime/engine.h"

namespace velsor {

// Set-up code of the first room, `rm_menu`.
void rm_menu_setup();

// The splash `init`.
class SplashInit : public rt::Instance {
  RT_OBJECT(SplashInit, rt::Instance, "init")
 public:
  double alpha = 0;   // opacity, in tenths as it changes
  int appearing = 1;  // 1 fading in, 0 fading out
  int seqImg = 0;     // 0 the logo, 1 the card
  int called = 0;     // the timer of the current fade end is armed
  int stop = 0;       // the fading is frozen (the card stays shown)
  int clicked = 0;    // the curtains have been started

  void onCreate() override;
  void onDraw() override;
  void onAlarm(int n) override;
  void onGlobalPress() override;

 private:
  void fadeStep();
  void startCurtains();
  int tenths_ = 0;  // alpha in whole tenths, so every fade takes 11 steps exactly
};

// The title logo `title`; waits on its last frame for a tap or a key.
class Title : public rt::Instance {
  RT_OBJECT(Title, rt::Instance, "title")
 public:
  int clickAllowed = 0;

  void onCreate() override;
  void onStep() override;
  void onAnimationEnd() override;
  void onAlarm(int n) override;
};

// The title's front layer `title_front`.
class TitleFront : public rt::Instance {
  RT_OBJECT(TitleFront, rt::Instance, "title_front")
 public:
  void onCreate() override;
  void onAnimationEnd() override;
};

// The blinking prompt `button_startMenu`: 15 frames shown, 15 hidden.
class ButtonStartMenu : public rt::Instance {
  RT_OBJECT(ButtonStartMenu, rt::Instance, "button_startMenu")
 public:
  void onCreate() override;
  void onAlarm(int n) override;
};

// The title's frames that carry behaviour, and its speeds.
constexpr int kTitleFrontFrame = 28;
constexpr int kTitleLastFrame = 41;
constexpr double kTitleSpeed = 0.52;
constexpr double kTitleFrontSpeed = 0.264;
constexpr int kTitleFrontLastFrame = 2;

// Creates the title (the title screen; the stand-up show creates it too).
Title* createTitle(double x, double y);
// Creates the blinking prompt, shown, with its first blink 15 frames away.
ButtonStartMenu* createStartPrompt(double x, double y);

}  // namespace velsor
