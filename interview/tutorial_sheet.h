// The tutorial sheet of the first interview: how a round is played, over the
// screen until the player taps it away.
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor {

// Presses are not taken for this many frames after the sheet appears.
constexpr int kTutorialDeafFrames = 30;

class InterviewTutorial : public rt::Instance {
  RT_OBJECT(InterviewTutorial, rt::Instance, "interview_tutorial")
 public:
  int deaf = kTutorialDeafFrames;
  void onCreate() override;
  void onStep() override;
  void onGlobalPress() override;
  void onDraw() override;
};

// The sheet's text in the player's language ("#" breaks lines).
std::string tutorialText();
// Shows the sheet (one at a time).
void showTutorialSheet();

}  // namespace velsor
