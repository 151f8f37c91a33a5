// Go (put the chosen question with the chosen evidence) and Exit (leave the
// interview), rising beside the clipboard.
#pragma once

#include "runtime/engine.h"

namespace velsor {

constexpr double kButtonsX = 672;
constexpr double kButtonsOffY = 640;
constexpr int kGoDisabledFrame = 2;

class GoButton : public rt::Instance {
  RT_OBJECT(GoButton, rt::Instance, "go_button")
 public:
  int moving = 0;
  int hiding = 0;
  void onCreate() override;
  void onStep() override;
  void onPress() override;
  void leave();
  bool disabledLook() const;
};

class ExitInterviewButton : public rt::Instance {
  RT_OBJECT(ExitInterviewButton, rt::Instance, "exitInterview_button")
 public:
  int moving = 0;
  int hiding = 0;
  void onCreate() override;
  void onStep() override;
  void onPress() override;
  void leave();
};

// Go: the round's widgets leave and the figures come back.
void show_questionObject();

}  // namespace velsor
