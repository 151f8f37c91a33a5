// Stand-in curtains' motion until the start-up code's curtains are merged.
#include <cmath>

#include "shell/acts.h"
#include "shell/curtains.h"
#include "shell/lookup.h"

namespace velsor {

void Curtain::onCreate() {
  setSprite(rt::sprite("spr_curtain"));
  image_xscale = 2;
  image_yscale = 2;
  image_speed = 0;
}
void CurtainRight::onCreate() {
  Curtain::onCreate();
  // Mirrors the sprite. It has to follow the base call, which sets the scale to 2.
  image_xscale = -2;
}
void Curtain::onAlarm(int n) {
  if (n == 0) opening = 1;
}
void Curtain::onStep() {
  double closedAt = viewCentreX() + (isLeft() ? 156 : -156);
  if (opening) {
    double target = isLeft() ? viewLeft() : viewRight();
    // A gap no wider than one step is snapped shut: with 7 pixels left at speed 10, a full step
    // would overshoot and the curtain would swing around its target.
    if (std::fabs(target - x) <= curtainSpeed) {
      x = target;
      opening = 0;
      // Only the left curtain reports, so the pair gives one signal, not two.
      if (isLeft()) curtainOpeningEnd();
      rt::instanceDestroy(this);
      return;
    }
    x += target > x ? curtainSpeed : -curtainSpeed;
    return;
  }
  if (closing) {
    if (std::fabs(closedAt - x) <= curtainSpeed) {
      x = closedAt;
      closing = 0;
      if (isLeft()) curtainClosingEnd();
      return;
    }
    x += closedAt > x ? curtainSpeed : -curtainSpeed;
    return;
  }
  // At rest the curtain is put back at its closed place each step, so it follows a moving view.
  x = closedAt;
}

void createClosingCurtains(double speed) {
  auto* l = rt::instanceCreate<CurtainLeft>(viewLeft(), 192);
  auto* r = rt::instanceCreate<CurtainRight>(viewRight(), 192);
  for (Curtain* c : {static_cast<Curtain*>(l), static_cast<Curtain*>(r)}) {
    c->closing = 1;
    c->persistent = true;
    c->curtainSpeed = speed;
  }
}

}  // namespace velsor
