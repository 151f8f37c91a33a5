// Before the rounds: the choice of who asks (the detective's and the
// robot's buttons), and in act 4 the choice of who opens the double
// interview (the starter picture, its toggle and Ready).
#pragma once

#include "runtime/engine.h"

namespace velsor {

// How long an asker button plays before the rounds start.
constexpr int kAskerButtonFrames = 45;

class AskerButton : public rt::Instance {
  RT_OBJECT(AskerButton, rt::Instance, "askerButton")
 public:
  int askerNo = 0;  // 0 the detective, 1 the robot
  int super = 0;    // act 4: a release only plays the button (Ready starts)

  void onCreate() override;
  void onRelease() override;
  void onAlarm(int n) override;
  // Its still picture and its playing one, in the player's language.
  rt::SpriteId stillSprite() const;
  rt::SpriteId playingSprite() const;
  // The look of the act-4 form: the playing picture at 0.264.
  void doubleInterviewForm(double y);
};

class ButtonVerrin : public AskerButton {
  RT_OBJECT(ButtonVerrin, AskerButton, "button_verrin")
 public:
  ButtonVerrin() { askerNo = 0; }
};

class ButtonBot : public AskerButton {
  RT_OBJECT(ButtonBot, AskerButton, "button_bot")
 public:
  ButtonBot() { askerNo = 1; }
};

// Who opens the double interview: frame 0 the detective, frame 1 the robot.
class AnswererChoice : public rt::Instance {
  RT_OBJECT(AnswererChoice, rt::Instance, "answerer_choice")
 public:
  void onCreate() override;
};

class ChoiceBtn : public rt::Instance {
  RT_OBJECT(ChoiceBtn, rt::Instance, "choice_btn")
 public:
  void onCreate() override;
  void onStep() override;
  void onPress() override;
};

class ReadyBtn : public rt::Instance {
  RT_OBJECT(ReadyBtn, rt::Instance, "ready_btn")
 public:
  void onCreate() override;
  void onStep() override;
  void onPress() override;
};

// Removes both asker buttons.
void hideStart();
// Ready: reads the double interview's block for the chosen starter and
// starts the rounds.
void start_super_interview();
// Puts the pointer back in the display's corner after an asker choice, as a
// touch ends; the desktop's own mouse pointer is left where the player has it.
void resetTouchPointer();

}  // namespace velsor
