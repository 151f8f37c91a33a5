// The corner pause button `button_verrinEsc`, shown while the detective has no
// robot. Room set-up creates it; the pause menu gives it its behaviour.
#pragma once

#include "runtime/engine.h"

namespace velsor {

class ButtonVerrinEsc : public rt::Instance {
  RT_OBJECT(ButtonVerrinEsc, rt::Instance, "button_verrinEsc")
 public:
  int _allowed = 0;
  void onCreate() override;
  // Its behaviour belongs to the pause menu (shell/pause.cpp): a 5-frame
  // guard, the view's bottom-right corner, and a press that pauses.
  void onAlarm(int n) override;
  void onStep() override;
  void onPress() override;
};

// Creates it near the view's top-left corner (it moves to its own corner).
ButtonVerrinEsc* createCornerPauseButton();

}  // namespace velsor
