// The slot screen: three save slots over the menu (or over the closed pause
// curtains), to start a new game in one or to load the game one holds. A used
// slot shows the date and time of its last save under it; starting a new
// game on a used slot asks first whether to overwrite it.
//
// Every position comes from slotLayout(), a function of the camera view only,
// so the screen can be laid out again for any window shape.
#pragma once

#include <array>
#include <string>

#include "runtime/engine.h"
#include "shell/menu_buttons.h"

namespace velsor {

// Where the pieces of the slot screen stand for a view.
struct SlotLayout {
  double cx = 0;                  // the view's horizontal centre
  double spacing = 192;           // between neighbouring slots
  std::array<double, 3> slotX{};  // slots 1, 2, 3
  double slotY = 188;
  double labelY = 228;  // the top of a used slot's date label
  double backX = 0;
  double backY = 356;
};

// The spacing of the slots for a view of this size: 192 on a view wider
// than 4:3, 180 on exactly 4:3 and 160 (at most a third of the view) on a
// narrower one, so the three slots always stand inside the view.
double slotSpacing(double viewW, double viewH);
// `again`: the screen built once more after the overwrite question's No,
// whose labels stand 35 pixels under the slots instead of 40.
SlotLayout slotLayout(const rt::View& v, bool again = false);

// Opens the screen for a new game or for loading. Reads the save dates of
// section "Saves" first.
void openSlotScreen(bool newGame, bool again = false);
// Removes the slots, their labels and the screen's Back button.
void removeSlotScreen();
// Puts every piece of an open slot screen where the current view wants it.
void placeSlotScreen();

// Whether a slot's file exists (the slot is used) / holds something to load.
bool slotUsed(int number);
bool slotLoadable(int number);

class Slot : public rt::Instance {
  RT_OBJECT(Slot, rt::Instance, "slot")
 public:
  static constexpr int kAllowTimer = 0;   // the slot starts to accept presses
  static constexpr int kActionTimer = 1;  // the press acts, 3 frames after it

  int number = 1;     // 1 to 3
  int allowed = 0;    // accepts presses
  int counter = 0;    // frames before the fade-in starts
  double alpha = 0;
  double xPos = 0;    // the x it was created at
  int _pressed = 0;
  bool used = false;  // its file exists (frames 2 and 3)
  bool again = false; // built after the overwrite question's No

  void onCreate() override;
  void onStep() override;
  void onPress() override;
  void onAlarm(int n) override;
  void onDraw() override;
  void onDestroy() override;
  // The whole screen is laid out again for the new view.
  void onViewChange(const rt::View& before) override;

 private:
  void act();
};

// The date and time under a used slot, fading in once its delay is over.
class SaveDate : public rt::Instance {
  RT_OBJECT(SaveDate, rt::Instance, "saveDate")
 public:
  int slot = 1;  // the slot it stands under
  std::string dateStr, timeStr;
  double alpha = 0;
  void onCreate() override;
  void onAlarm(int n) override;
  void onDraw() override;
};

// The slot screen's Back: to the main menu's buttons, or (paused) to the
// pause buttons on the next frame.
class ButtonSlotBack : public MenuButton {
  RT_OBJECT(ButtonSlotBack, MenuButton, "button_back")
 public:
  ButtonSlotBack();
  void onViewChange(const rt::View& before) override;

 protected:
  void action() override;
};

}  // namespace velsor
