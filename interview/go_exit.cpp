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

// --- Go ------------------------------------------------------------------------------------

void GoButton::onCreate() {
  sprite_index = rt::sprite(langSprite("spr_go_button"));
  image_speed = 0;
  image_index = kGoDisabledFrame;
  depth = kDepthGoExit;
  moving = 1;
  setSpeedDirection(10, 90);
}

bool GoButton::disabledLook() const {
  return sprite_index == rt::sprite(langSprite("spr_go_button")) &&
         static_cast<int>(image_index) == kGoDisabledFrame;
}

void GoButton::leave() {
  moving = 0;
  hiding = 1;
  setSpeedDirection(20, 270);
}

void GoButton::onStep() {
  if (hiding == 1) {
    if (y > kButtonsOffY) rt::instanceDestroy(this);
    return;
  }
  if (moving == 1) {
    if (y < 216) {
      speed = 0;
      moving = 0;
    }
    return;
  }
  Interview* iv = currentInterview();
  if (disabledLook() && iv && iv->questionAsked >= 0 && iv->chosenItem.get()) {
    setSprite(rt::sprite(langSprite("spr_go_button_anim")));
    image_speed = 0.264;
  }
}

void GoButton::onPress() {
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

void ExitInterviewButton::onCreate() {
  sprite_index = rt::sprite(langSprite("spr_interview_exit"));
  image_speed = 0;
  depth = kDepthGoExit;
  moving = 1;
  setSpeedDirection(10, 90);
}

void ExitInterviewButton::leave() {
  moving = 0;
  hiding = 1;
  setSpeedDirection(20, 270);
}

void ExitInterviewButton::onStep() {
  if (hiding == 1) {
    if (y > kButtonsOffY) rt::instanceDestroy(this);
    return;
  }
  if (moving == 1 && y < 315) {
    speed = 0;
    moving = 0;
  }
  image_index = moving == 0 && containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0;
}

void ExitInterviewButton::onPress() {
  if (!visible || moving == 1 || hiding == 1 || !interviewTakesPresses()) return;
  leaveByExit();
}

}  // namespace velsor
