/*
 * Draws the microphone and, while the robot's `drawUI` is 1, the score and the answer timer over
 * the stage. The timer is a pie whose angle and colour both come from the share of the robot's
 * alarm 2 that is left.
 */
#include "standup/mic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/draw.h"
#include "shell/lookup.h"
#include "standup/stage.h"
#include "standup/standup_bot.h"

namespace velsor {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kPieRadius = 29;

// Red goes in the high byte and blue in the low one: rgb(255, 0, 0) is 0xFF0000.
rt::Colour rgb(int r, int gr, int b) { return static_cast<rt::Colour>(r << 16 | gr << 8 | b); }
}  // namespace

void draw_circle_part(double x, double y, double r, int angle1, int angle2, rt::Colour centre,
                      rt::Colour rim, double centreAlpha, double rimAlpha) {
  // Angles are whole degrees in either order, and equal ones draw nothing. The fan has the centre
  // plus one rim point per degree, both ends included: -270 to -90 makes 1 + 181 vertices.
  const int lo = std::min(angle1, angle2), hi = std::max(angle1, angle2);
  if (lo == hi) return;
  std::vector<rt::DrawCmd::Vertex> v;
  v.reserve(static_cast<size_t>(hi - lo) + 2);
  v.push_back({x, y, centre, centreAlpha});
  for (int d = lo; d <= hi; ++d) {
    const double a = d * kPi / 180;
    // Screen y grows downwards, so the sine is subtracted to make angles run anticlockwise.
    v.push_back({x + r * std::cos(a), y - r * std::sin(a), rim, rimAlpha});
  }
  rt::drawTriangleFan(v);
}

rt::Colour answerPieColour(double f) {
  // Tested on the pie's angle, as it is drawn.
  const double a = 360 * f - 270;
  if (a >= 0) return rgb(0, 199, 0);       // 3/4 or more
  if (a >= -90) return rgb(94, 212, 0);    // 1/2 up to 3/4
  if (a >= -150) return rgb(199, 199, 0);  // 1/3 up to 1/2
  if (a >= -210) return rgb(199, 105, 0);  // 1/6 up to 1/3
  return rgb(255, 0, 0);
}

// An eighth of the view's width right of the centre, less 5: 75 in a view 640 wide.
double standupMicX() { return viewCentreX() + (viewRight() - viewLeft()) / 8 - 5; }

void StandupMic::onViewChange(const rt::View&) { x = standupMicX(); }

void StandupMic::onCreate() {
  setSprite(rt::sprite("sprMicrophone"));
  image_speed = 0;
  depth = stage::kDepthMic;
}

void StandupMic::onDraw() {
  drawSelf();
  StandupBot* b = standupBot();
  if (!b || b->drawUI != 1) return;
  rt::setFont(rt::font("fnt_badaboom_small"));
  rt::setHAlign(rt::HAlign::Center);
  rt::setVAlign(rt::VAlign::Middle);
  rt::drawTextExtColour(viewCentreX(), viewTop() + 20, std::to_string(b->pontos), -1, -1, rt::c_white, 1);
  // Besides hiding a timer that is not running, this keeps the division below from dividing by
  // zero.
  if (b->alarm[2] <= 0 || b->punchlineTimer <= 0) return;
  const double w = viewRight() - viewLeft();
  const double tx = viewLeft() + w - w / 5, ty = viewTop() + 100;
  rt::drawSpriteExt(rt::sprite("spr_standup_timer"), 0, tx, ty, 1, 1, 0, rt::c_white, 1);
  // Without the cast, whole-number division would give 0 for all but a full timer.
  const double f = static_cast<double>(b->alarm[2]) / b->punchlineTimer;
  const double a = 360 * f - 270;
  const rt::Colour c = answerPieColour(f);
  // -270 is straight up. A full timer gives 90, the whole circle; half gives -90, leaving the left
  // half, so the pie empties clockwise from the top. Less than half a degree rounds to -270 and
  // draws nothing.
  draw_circle_part(tx, ty, kPieRadius, static_cast<int>(std::lround(a)), -270, c, c, 1, 1);
  rt::drawSpriteExt(rt::sprite("spr_standup_timer_top"), 0, tx, ty, 1, 1, 0, rt::c_white, 1);
}

}  // namespace velsor
