// The options screen: the music and sound-effect volumes (ten boxes each,
// stepped by tenths and heard at once) and, from the main menu, the
// language, which Apply stores and brings in by restarting the game.
#pragma once

#include <string>

#include "runtime/engine.h"
#include "shell/menu_buttons.h"

namespace velsor {

void showOptionsMenu();
// Removes whatever of the options screen is open (leaving a pause does).
void closeOptionsScreen();

// One step of a volume: up only below 1, down only above 0, and always on a
// whole tenth once it has reached one, so ten steps end exactly at 0 or 1.
double stepVolume(double volume, int direction);
// How many boxes a volume lights.
int litBoxes(double volume);

// Every piece of the screen keeps its place from the view's centre.
class OptionsPiece : public rt::Instance {
  RT_OBJECT(OptionsPiece, rt::Instance, "optionsPiece")
 public:
  void onViewChange(const rt::View& before) override;
};

class OptionsTitles : public OptionsPiece {
  RT_OBJECT(OptionsTitles, OptionsPiece, "optionsTitles")
 public:
  void onCreate() override;
};

class VolumeBox : public OptionsPiece {
  RT_OBJECT(VolumeBox, OptionsPiece, "volumeBox")
 public:
  void onCreate() override;
};

// A minus or plus button of one of the two bars.
class VolumeButton : public OptionsPiece {
  RT_OBJECT(VolumeButton, OptionsPiece, "volumeButton")
 public:
  bool music = true;
  int direction = 1;
  void onCreate() override;
  void onStep() override;
  void onPress() override;
};
class VolumeMusicDown : public VolumeButton {
  RT_OBJECT(VolumeMusicDown, VolumeButton, "volumeMusic_down")
 public:
  VolumeMusicDown() { direction = -1; }
};
class VolumeMusicUp : public VolumeButton {
  RT_OBJECT(VolumeMusicUp, VolumeButton, "volumeMusic_up")
};
class VolumeSoundDown : public VolumeButton {
  RT_OBJECT(VolumeSoundDown, VolumeButton, "volumeSound_down")
 public:
  VolumeSoundDown() {
    music = false;
    direction = -1;
  }
};
class VolumeSoundUp : public VolumeButton {
  RT_OBJECT(VolumeSoundUp, VolumeButton, "volumeSound_up")
 public:
  VolumeSoundUp() { music = false; }
};

class LanguageFlag : public OptionsPiece {
  RT_OBJECT(LanguageFlag, OptionsPiece, "flag")
 public:
  std::string language;
  void onCreate() override;
  void onPress() override;
};

class ButtonApply : public OptionsPiece {
  RT_OBJECT(ButtonApply, OptionsPiece, "button_apply")
 public:
  void onCreate() override;
  void onPress() override;
};

class ButtonBackSounds : public MenuButton {
  RT_OBJECT(ButtonBackSounds, MenuButton, "button_backSounds")
 public:
  ButtonBackSounds();
  void onAlarm(int n) override;
 protected:
  void action() override;
};

}  // namespace velsor
