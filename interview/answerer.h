// The suspect's portrait on the interview screen, facing the asker from the
// right. Its slots hold the loaded portrait set (portraits.h): the idle strip
// of each stage (calm, suspicious, agitated, and the cracking strip that
// plays once), the talking strip of stages 1 to 3, and the reactions.
#pragma once

#include <array>

#include "interview/slider.h"

namespace velsor {

// Where the suspect stands, and where it comes from.
constexpr double kAnswererRest = 650;
constexpr double kAnswererOff = 1024;
constexpr double kFigureY = 384;
constexpr double kFigureSpeed = 6;       // coming in
constexpr double kFigureQuickSpeed = 15; // making room for the widgets, and back

// Reactions in `reactArray`.
enum Reaction { kReactRight = 0, kReactWrong = 1, kReactAngry = 2 };

// Answerer timers: the answer to a right step, to a wrong step, to a right
// last round put by the asker who cannot crack this suspect, and the crack.
enum AnswererTimer { kAnswerRight = 0, kAnswerWrong = 1, kAnswerWrongAsker = 2, kAnswerCrack = 3 };

class Answerer : public Slider {
  RT_OBJECT(Answerer, Slider, "answerer")
 public:
  int ending = 0;        // leaving for good after a failed interview
  int changeRoom = 0;    // leaving so that the other suspect can come in
  int showQuestion = 0;  // after the first Go: its arrival does not restart its animation

  std::array<rt::SpriteId, 4> idle_array{};
  std::array<rt::SpriteId, 4> talk_array{};  // slot 0 unused
  std::array<rt::SpriteId, 3> reactArray{};

  void onCreate() override;
  void onStep() override;
  void onAnimationEnd() override;
  void onAlarm(int n) override;

  // Comes in from the right toward its place (from where it stands, so
  // that a swap can turn it back); leaves to the right.
  void comeIn(double speed) {
    changeRoom = 0;
    Slider::comeIn(speed, 180);
  }
  void leave(double speed) { Slider::leave(speed, 0); }
  // Shows a strip from its first frame.
  void show(rt::SpriteId s);
};

Answerer* theAnswerer();

}  // namespace velsor
