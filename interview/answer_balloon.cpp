/*
 * Shows the suspect's answer as two instances, a balloon and its tail. makeAnswerBalloon clears
 * any earlier pair and creates both, with the tail hidden. When the pop-in strip ends, the balloon
 * freezes, reveals the tail and sets still, and from then on its drawing includes the text.
 */
#include "interview/answer_balloon.h"

#include "interview/layers.h"
#include "runtime/draw.h"

namespace velsor {

void BaloonAnswerer::onCreate() {
  sprite_index = rt::sprite("spr_answer_baloon");
  image_index = 0;
  image_speed = kPopInSpeed;
  depth = kDepthAnswerBalloon;
}

void BaloonAnswerer::onAnimationEnd() {
  if (still == 1) return;
  still = 1;
  image_speed = 0;
  // A strip of 7 or more frames holds frame 6, while one of 5 frames holds its last, frame 4.
  image_index = kAnswerHeldFrame < imageNumber() ? kAnswerHeldFrame : imageNumber() - 1;
  for (AnswerArrow* t : rt::instances<AnswerArrow>()) {
    t->image_xscale = -1;
    t->image_index = 0;
    t->depth = kDepthAnswerTail;
    t->visible = true;
  }
}

void BaloonAnswerer::onDraw() {
  drawSelf();
  if (still != 1) return;
  rt::setFont(rt::font("fnt_baloon"));
  rt::setHAlign(rt::HAlign::Center);
  rt::setVAlign(rt::VAlign::Middle);
  rt::drawTextExtColour(x + 3, y + 3, str, 16, 435, rt::c_black, 1);
  // Alignment outlasts this call, so it is put back to left and top for whatever draws next.
  rt::setHAlign(rt::HAlign::Left);
  rt::setVAlign(rt::VAlign::Top);
}

void AnswerArrow::onCreate() {
  Arrow::onCreate();
  sprite_index = rt::sprite("spr_answer_arrow");
  visible = false;
}

BaloonAnswerer* makeAnswerBalloon(const std::string& text) {
  removeAnswerBalloon();
  auto* b = rt::instanceCreate<BaloonAnswerer>(kAnswerBalloonX, kAnswerBalloonY);
  b->str = text;
  rt::instanceCreate<AnswerArrow>(672, 137);
  return b;
}

void removeAnswerBalloon() {
  rt::instanceDestroyAll<BaloonAnswerer>();
  rt::instanceDestroyAll<Arrow>();
}

}  // namespace velsor
