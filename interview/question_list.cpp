/*
 * Slides the question balloon in, fills it with its lines once it stands still, and turns a
 * release on a line into the interview's chosen question. The lines are placed from the balloon's
 * resting position, so they are created by an alarm that is set after the halt.
 */
#include "interview/question_list.h"

#include <cmath>

#include "interview/interview.h"
#include "interview/layers.h"
#include "runtime/draw.h"
#include "shell/globals.h"

namespace velsor {

void InterviewBaloon::onCreate() {
  sprite_index = rt::sprite("spr_interview_baloon");
  image_speed = 0;
  depth = kDepthQuestionList;
  comeIn(10, 270);
}

void InterviewBaloon::onStep() {
  if (hiding == 1) {
    if (std::fabs(y - kQuestionListOffY) < 10) rt::instanceDestroy(this);
    return;
  }
  // At 10 pixels a step the balloon cannot jump over this window: coming from -33 it passes 17 (15
  // away) and stops at 27 (5 away).
  if (moving == 1 && std::fabs(y - 32) < 10) {
    halt();
    setAlarm(0, 1);
  }
}

void InterviewBaloon::onAlarm(int n) {
  if (n != 0 || hiding == 1) return;
  Interview* iv = currentInterview();
  if (!iv) return;
  for (int i = 0; i < 3; ++i) {
    auto* line = rt::instanceCreate<QuestionInterview>(x + 7, y + kQuestionLineStep * i);
    line->questionID = i;
    line->str = iv->questionLine(i);
  }
}

void QuestionInterview::onCreate() {
  // The line's picture is only its hit area; the text is drawn over it.
  sprite_index = rt::sprite("spr_question_line");
  image_speed = 0;
  depth = kDepthQuestionLines;
}

void QuestionInterview::onRelease() {
  if (!interviewTakesPresses()) return;
  Interview* iv = currentInterview();
  if (!iv || iv->releaseSwallowed()) return;
  // Greying all lines first leaves exactly one black, also when the player changes the choice.
  for (QuestionInterview* q : rt::instances<QuestionInterview>()) q->grey = 1;
  grey = 0;
  iv->questionAsked = questionID;
}

void QuestionInterview::onDraw() {
  rt::setFont(rt::font("fnt_baloon"));
  rt::setHAlign(rt::HAlign::Left);
  rt::setVAlign(rt::VAlign::Top);
  rt::drawTextExtColour(x, y - 5, str, 16, kQuestionWrap, grey == 1 ? rt::c_grey : rt::c_black, 1);
}

}  // namespace velsor
