// The way into the stand-up show: the entry screen the main menu's Stand-up
// button brings up (`standUpInit`, with its fading title card `stdUp_title`
// and the blinking prompt), and the set-up of the show room `rm_standupBot`:
// the menu and its buttons, the microphone and the closed curtains.
#pragma once

#include "runtime/engine.h"
#include "shell/startup.h"

namespace velsor {

class StandUpInit : public rt::Instance {
  RT_OBJECT(StandUpInit, rt::Instance, "standUpInit")
 public:
  int allowed = 0;
  rt::Ref<> titleCard;
  void onCreate() override;
  void onDestroy() override;
  void onGlobalPress() override;
};

class StdUpTitle : public rt::Instance {
  RT_OBJECT(StdUpTitle, rt::Instance, "stdUp_title")
 public:
  double alpha = 0;
  int showStart = 0;
  rt::Ref<StandUpInit> entry;
  rt::Ref<ButtonStartMenu> prompt;
  void onCreate() override;
  void onDestroy() override;
  void onDraw() override;
  void onAlarm(int n) override;

 private:
  int tenths_ = 0;  // the fade in whole tenths
};

// The main menu's Stand-up button: the entry screen at (x, y) over the menu,
// whose buttons it covers and takes out of play.
void createStandUpEntry(double x, double y);
// Escape in the show room, from the corner pause button.
void standupEscape();

// The show room's placed instances and its set-up code.
void rm_standupBot_layout();
void rm_standupBot_setup();

}  // namespace velsor
