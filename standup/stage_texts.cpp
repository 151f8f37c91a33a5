/*
 * Draws and times the floating words: score texts count their frames down while drawing, shouts
 * live on alarm 0, which freeze() and unfreeze() stop and restart.
 */
#include "standup/stage_texts.h"

#include "runtime/draw.h"
#include "standup/stage.h"

namespace velsor {

namespace {
void textStyle() {
  rt::setFont(rt::font("fnt_badaboom_small"));
  rt::setHAlign(rt::HAlign::Center);
  rt::setVAlign(rt::VAlign::Middle);
}
}  // namespace

void StandupFadeText::onCreate() { depth = stage::kDepthFloatText; }

void StandupFadeText::onDraw() {
  if (alarme == -1) {
    rt::instanceDestroy(this);
    return;
  }
  if (!pause) {
    // With 25 of 50 frames left the opacity is 0.5 and, at a heightGain of 20, the text has risen
    // 10.
    timer = fadeTime > 0 ? static_cast<double>(alarme) / fadeTime : 0;
    alarme -= 1;
  }
  textStyle();
  rt::drawTextExtColour(x, y - (1 - timer) * heightGain, text, -1, -1, color, timer);
}

void StandupCrowdText::onCreate() {
  depth = stage::kDepthShout;
  setAlarm(0, kLife);
}

void StandupCrowdText::onAlarm(int n) {
  if (n == 0) rt::instanceDestroy(this);
}

void StandupCrowdText::freeze() {
  // A second freeze must not overwrite the saved frames with -1.
  if (alarm[0] < 0) return;
  timer = alarm[0];
  setAlarm(0, -1);
}

void StandupCrowdText::unfreeze() {
  if (timer < 0) return;
  setAlarm(0, timer);
  timer = -1;
}

void StandupCrowdText::onDraw() {
  textStyle();
  rt::drawTextExtColour(x, y, text, -1, -1, color, 1);
}

}  // namespace velsor
