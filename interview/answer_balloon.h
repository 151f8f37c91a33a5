// The suspect's answer balloon, at the top of the interview screen with its
// own tail: it pops in, then holds its last picture and shows the answer.
#pragma once

#include <string>

#include "conversation/balloons.h"
#include "runtime/engine.h"

namespace velsor {

constexpr double kAnswerBalloonX = 512;
constexpr double kAnswerBalloonY = 69;
constexpr int kAnswerHeldFrame = 6;

class BaloonAnswerer : public rt::Instance {
  RT_OBJECT(BaloonAnswerer, rt::Instance, "baloon_answerer")
 public:
  std::string str;
  int still = 0;  // 1 once it holds and shows its text
  void onCreate() override;
  void onAnimationEnd() override;
  void onDraw() override;
};

// Its tail: one of the balloons' tails, mirrored, pointing at the suspect.
class AnswerArrow : public Arrow {
  RT_OBJECT(AnswerArrow, Arrow, "arrow_answerer")
 public:
  void onCreate() override;
};

// Makes the answer balloon with a text (replacing one that shows).
BaloonAnswerer* makeAnswerBalloon(const std::string& text);
// Removes the answer balloon with every tail.
void removeAnswerBalloon();

}  // namespace velsor
