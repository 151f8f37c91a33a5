// The three punchline buttons over the question balloon. The right
// punchline sits on a `objStandup_button_rightQuestion`, each wrong one on a
// `objStandup_button_wrongQuestion`; both look the same. A button takes no
// press for its first 10 frames, then answers the first frame the pointer
// is held down over it.
#pragma once

#include <string>

#include "runtime/engine.h"
#include "standup/balloon.h"

namespace velsor {

class StandupQuestionButton : public rt::Instance {
  RT_OBJECT(StandupQuestionButton, rt::Instance, "objStandup_button_question")
 public:
  static constexpr int kGuardFrames = 10;
  std::string str;
  int clickAllowed = 0;
  int pause = 0;

  void onCreate() override;
  void onAlarm(int n) override;
  // A press counts as a hold: a tap quicker than a frame still answers.
  void onPress() override { onHold(); }
  void onHold() override;
  void onDraw() override;
  bool pointerOver() const;
  // Takes the look of a row over a question balloon of this size.
  void fitTo(QuestionBalloon q);

 protected:
  virtual bool right() const = 0;
};

class StandupRightQuestion : public StandupQuestionButton {
  RT_OBJECT(StandupRightQuestion, StandupQuestionButton, "objStandup_button_rightQuestion")
 protected:
  bool right() const override { return true; }
};

class StandupWrongQuestion : public StandupQuestionButton {
  RT_OBJECT(StandupWrongQuestion, StandupQuestionButton, "objStandup_button_wrongQuestion")
 protected:
  bool right() const override { return false; }
};

// Row i (1 top .. 3 bottom) over a question balloon at (bx, by).
void punchlineRowPlace(QuestionBalloon q, double bx, double by, int row, double& x, double& y);

}  // namespace velsor
