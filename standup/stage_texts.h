// The words that float over the stage: the score changes that rise and fade
// above the robot (`objStandup_fadeText`) and the spectators' short shouts
// (`objStandup_crowdText`).
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor {

class StandupFadeText : public rt::Instance {
  RT_OBJECT(StandupFadeText, rt::Instance, "objStandup_fadeText")
 public:
  std::string text;
  rt::Colour color = rt::c_white;
  int fadeTime = 50;
  int alarme = 50;      // frames left; -1 when done
  double heightGain = 20;
  double timer = 1;     // the opacity now
  int pause = 0;

  void onCreate() override;
  void onDraw() override;
};

class StandupCrowdText : public rt::Instance {
  RT_OBJECT(StandupCrowdText, rt::Instance, "objStandup_crowdText")
 public:
  static constexpr int kLife = 5;
  std::string text;
  rt::Colour color = rt::c_black;
  int timer = -1;  // frames left while frozen

  void onCreate() override;
  void onAlarm(int n) override;
  void onDraw() override;
  // Freezes the shout's life and gives it back (the show's pause and resume).
  void freeze();
  void unfreeze();
};

}  // namespace velsor
