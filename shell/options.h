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

class OptionsTitles : public rt::Instance {
  RT_OBJECT(OptionsTitles, rt::Instance, "optionsTitles")
 public:
  void onCreate() override;
};

class VolumeBox : public rt::Instance {
  RT_OBJECT(VolumeBox, rt::Instance, "volumeBox")
 public:
  void onCreate() override;
};

// A minus or plus button of one of the two bars.
class VolumeButton : public rt::Instance {
  RT_OBJECT(VolumeButton, rt::Instance, "volumeButton")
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

class LanguageFlag : public rt::Instance {
  RT_OBJECT(LanguageFlag, rt::Instance, "flag")
 public:
  std::string language;
  void onCreate() override;
  void onPress() override;
};

class ButtonApply : public rt::Instance {
  RT_OBJECT(ButtonApply, rt::Instance, "button_apply")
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
