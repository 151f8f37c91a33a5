// The balloon that lists the round's three questions, and its lines: a
// release on a line chooses that question (the others turn grey).
#pragma once

#include <string>

#include "interview/slider.h"
#include "runtime/engine.h"

namespace velsor {

constexpr double kQuestionListX = 280;
constexpr double kQuestionListOffY = -33;
constexpr double kQuestionLineStep = 37;
constexpr double kQuestionWrap = 435;

class InterviewBaloon : public Slider {
  RT_OBJECT(InterviewBaloon, Slider, "interview_baloon")
 public:
  void onCreate() override;
  void onStep() override;
  void onAlarm(int n) override;
  // Leaves upward (Go).
  void leave() { Slider::leave(20, 90); }
};

class QuestionInterview : public rt::Instance {
  RT_OBJECT(QuestionInterview, rt::Instance, "question_interview")
 public:
  std::string str;
  int questionID = 0;
  int grey = 0;
  void onCreate() override;
  void onRelease() override;
  void onDraw() override;
};

}  // namespace velsor
