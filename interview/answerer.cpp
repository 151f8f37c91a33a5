/*
 * Moves the suspect's portrait and links its timers to the interview. The slides begin in comeIn
 * and leave, and onStep ends them by position.
 */
#include "interview/answerer.h"

#include <cmath>

#include "interview/interview.h"
#include "interview/layers.h"

namespace velsor {

void Answerer::onCreate() {
  image_xscale = image_yscale = 2;
  image_speed = 0;
  image_index = 0;
  depth = kDepthFigures;
}

void Answerer::show(rt::SpriteId s) {
  sprite_index = s;
  image_index = 0;
}

void Answerer::onStep() {
  // Tested before hiding because this exit destroys the portrait, while a hidden one is only
  // halted and can come back.
  if (ending == 1) {
    if (x > kAnswererOff) rt::instanceDestroy(this);
    return;
  }
  if (hiding == 1) {
    if (x > kAnswererOff) {
      halt();
      visible = false;
    }
    return;
  }
  // The window runs from 640 to 660, wider than the quick speed of 15, so a step cannot jump over
  // it.
  if (moving == 1 && std::fabs(x - kAnswererRest) < 10) {
    halt();
    if (showQuestion == 0) image_speed = 0.264;
  }
}

// If both slots hold the same strip, nothing is restarted and it simply loops.
void Answerer::onAnimationEnd() {
  // The cracking strip plays once, then the suspect talks cracked.
  if (sprite_index.valid() && sprite_index == idle_array[3] && !(idle_array[3] == talk_array[3]))
    show(talk_array[3]);
}

void Answerer::onAlarm(int n) {
  Interview* iv = currentInterview();
  if (!iv) return;
  switch (n) {
    case kAnswerRight: iv->answerRight(); break;
    case kAnswerWrong: iv->answerWrong(); break;
    case kAnswerWrongAsker: iv->answerWrongAsker(); break;
    case kAnswerCrack: iv->crack(); break;
    default: break;
  }
}

Answerer* theAnswerer() { return rt::instanceFirst<Answerer>(); }

}  // namespace velsor
