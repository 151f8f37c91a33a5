// The robot's speech balloon on stage (`objStandup_baloon`) and its tail
// (`objStandup_arrow`). A line's balloon pops open, then stands still and
// shows its text and the tail; the question balloon opens the same way and
// carries the punchline buttons instead of text.
#pragma once

#include <string>

#include "conversation/balloons.h"
#include "runtime/engine.h"

namespace velsor {

// A line's balloon is sized by its length as every balloon of the game is
// (conversation/balloons.h), in the robot's style. The question balloon is
// sized by its longest punchline: over 40 characters the wide question
// balloon, over 25 the big one, else the medium one.
enum class QuestionBalloon { Medium, Big, Wide };
QuestionBalloon questionBalloonFor(const std::string& longestPunchline);

class StandupArrow : public rt::Instance {
  RT_OBJECT(StandupArrow, rt::Instance, "objStandup_arrow")
 public:
  void onCreate() override;
};

class StandupBalloon : public rt::Instance {
  RT_OBJECT(StandupBalloon, rt::Instance, "objStandup_baloon")
 public:
  static constexpr double kOpenSpeed = 0.52;

  std::string str;
  int still = 0;
  int question = 0;
  int changeString = 1;
  double yPos = 0;
  double limit = -1;
  int pause = 0;
  BalloonSize size = BalloonSize::Small;   // a line
  QuestionBalloon qsize = QuestionBalloon::Medium;
  rt::Ref<StandupArrow> tail;

  void onCreate() override;
  void onAnimationEnd() override;
  void onDraw() override;

  // Opens the balloon on a line of the robot's, at the view's centre.
  void sayLine(const std::string& text);
  // Opens it as the question balloon, sized by the longest punchline.
  void openQuestion(const std::string& longestPunchline);
  // Hides it, empty and not still.
  void hide();
  void setPause(bool on);

 private:
  // Pops open at the view's centre with an opening strip.
  void open(const char* openingSprite);
  void placeTail();
  void showTail();
  double savedSpeed_ = 0;
};

}  // namespace velsor
