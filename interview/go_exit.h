// Go (put the chosen question with the chosen evidence) and Exit (leave the
// interview), rising beside the clipboard.
#pragma once

#include "interview/slider.h"

namespace velsor {

constexpr double kButtonsX = 672;
constexpr double kButtonsOffY = 640;
constexpr int kGoDisabledFrame = 2;

// Go and Exit rise from below the screen, each to its own height, and leave
// downward; once below the screen they are removed.
class RisingButton : public Slider {
  RT_OBJECT(RisingButton, Slider, "interview_risingButton")
 public:
  void onStep() override;
  void leave() { Slider::leave(20, 270); }

 protected:
  // It stops at the first step above this height.
  double restAbove = 0;
  void rise(const char* sprite, double stopAbove);
  // Every step once it has risen.
  virtual void risen() {}
};

class GoButton : public RisingButton {
  RT_OBJECT(GoButton, RisingButton, "go_button")
 public:
  void onCreate() override;
  void onPress() override;
  bool disabledLook() const;

 protected:
  void risen() override;
};

class ExitInterviewButton : public RisingButton {
  RT_OBJECT(ExitInterviewButton, RisingButton, "exitInterview_button")
 public:
  void onCreate() override;
  void onPress() override;

 protected:
  void risen() override;
};

// Go: the round's widgets leave and the figures come back.
void show_questionObject();

}  // namespace velsor
