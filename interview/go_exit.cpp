/*
 * Raises Go and Exit beside the clipboard and acts on a press of either. Both share RisingButton's
 * movement and call risen() on the steps they stand at rest: Go uses it to watch for a complete
 * choice, Exit to light up under the pointer. A press on Go sends the round's widgets away and
 * brings the two figures back, and the asker's arrival then puts the question.
 */
#include "interview/go_exit.h"

#include "conversation/balloons.h"
#include "interview/answerer.h"
#include "interview/asker_figure.h"
#include "interview/entry.h"
#include "interview/evidence_grid.h"
#include "interview/interview.h"
#include "interview/layers.h"
#include "interview/question_list.h"
#include "shell/globals.h"

namespace velsor {

// --- Rising ---------------------------------------------------------------------------------

void RisingButton::rise(const char* sprite, double stopAbove) {
  sprite_index = rt::sprite(langSprite(sprite));
  image_speed = 0;
  depth = kDepthGoExit;
  restAbove = stopAbove;
  comeIn(10, 90);
}

void RisingButton::onStep() {
  if (hiding == 1) {
    if (y > kButtonsOffY) rt::instanceDestroy(this);
    return;
  }
  // From 640 at 10 a step, Go halts at 210, the first height above its limit of 216, and Exit at
  // 310.
  if (moving == 1 && y < restAbove) halt();
  if (moving == 0) risen();
}

// --- Go ------------------------------------------------------------------------------------

void GoButton::onCreate() {
  rise("spr_go_button", 216);
  image_index = kGoDisabledFrame;
}

// The picture is compared as well as the frame, since frame 2 of the animated picture does not
// mean disabled.
bool GoButton::disabledLook() const {
  return sprite_index == rt::sprite(langSprite("spr_go_button")) &&
         static_cast<int>(image_index) == kGoDisabledFrame;
}

void GoButton::risen() {
  Interview* iv = currentInterview();
  if (disabledLook() && iv && iv->questionAsked >= 0 && iv->chosenItem.get()) {
    setSprite(rt::sprite(langSprite("spr_go_button_anim")));
    image_speed = 0.264;
  }
}

void GoButton::onPress() {
  // No test of moving is needed: Go keeps its disabled look until risen() runs, which happens only
  // at rest.
  if (!visible || hiding == 1 || disabledLook() || !interviewTakesPresses()) return;
  show_questionObject();
}

void show_questionObject() {
  clearGrid();
  rt::instanceDestroyAll<QuestionInterview>();
  rt::instanceDestroyAll<ButtonIntUp>();
  rt::instanceDestroyAll<ButtonIntDown>();
  destroyBalloons();
  g.overBalloon.reset();
  g.itemsMenuMode = 0;
  for (Clipboard* c : rt::instances<Clipboard>()) c->leave();
  for (GoButton* b : rt::instances<GoButton>()) b->leave();
  for (ExitInterviewButton* b : rt::instances<ExitInterviewButton>()) b->leave();
  for (InterviewBaloon* b : rt::instances<InterviewBaloon>()) b->leave();
  if (AskerFigure* a = theAskerFigure()) {
    a->showQuestion = 1;
    a->comeIn(kFigureQuickSpeed);
  }
  if (Answerer* s = theAnswerer()) {
    s->showQuestion = 1;
    s->comeIn(kFigureQuickSpeed);
  }
}

// --- Exit ------------------------------------------------------------------------------------

void ExitInterviewButton::onCreate() { rise("spr_interview_exit", 315); }

void ExitInterviewButton::risen() { image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0; }

void ExitInterviewButton::onPress() {
  if (!visible || moving == 1 || hiding == 1 || !interviewTakesPresses()) return;
  leaveByExit();
}

}  // namespace velsor
