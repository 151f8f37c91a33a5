/*
 * Slides the asker's portrait on and off the left edge and lets its arrival drive the interview
 * forward. An arrival shows the round banner or, after Go, puts the question through timer 0; a
 * departure for a swap of suspects calls swapSuspects once the portrait is off screen.
 */
#include "interview/asker_figure.h"

#include "interview/answerer.h"
#include "interview/interview.h"
#include "interview/layers.h"

namespace velsor {

void AskerFigure::onCreate() {
  image_xscale = image_yscale = 2;
  image_speed = 0;
  image_index = 0;
  depth = kDepthFigures;
}

void AskerFigure::pose(int askerNo, bool talking) {
  const char* s = askerNo == kRobot ? (talking ? "spr_bot_int_talk" : "spr_bot_int_idle")
                                    : (talking ? "spr_verrinInt_talk" : "spr_verrinInt_idle");
  setSprite(rt::sprite(s));
}

void AskerFigure::onStep() {
  Interview* iv = currentInterview();
  if (hiding == 1 && x < 0) {
    halt();
    visible = false;
    if (changeRoom == 1 && iv) iv->swapSuspects();
    return;
  }
  if (moving != 1 || x <= kAskerArrival) return;
  halt();
  // Tested before showQuestion, which this class does not clear after the first Go and which would
  // otherwise put a question here.
  if (changeRoom == 1) {
    changeRoom = 0;
    showRound();
  } else if (showQuestion == 1) {
    setAlarm(0, 1);
  } else {
    image_speed = 0.264;
    showRound();
  }
}

void AskerFigure::onAlarm(int n) {
  if (n != 0) return;
  if (Interview* iv = currentInterview()) iv->putQuestion();
}

AskerFigure* theAskerFigure() { return rt::instanceFirst<AskerFigure>(); }

}  // namespace velsor
