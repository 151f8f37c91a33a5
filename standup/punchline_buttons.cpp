/*
 * Lays the punchline buttons out over the question balloon, draws them and hands a press to the
 * robot. The buttons give no verdict of their own: they write the result and the text into the
 * StandupBot and call its answer().
 */
#include "standup/punchline_buttons.h"

#include "runtime/draw.h"
#include "runtime/input.h"
#include "standup/stage.h"
#include "standup/standup_bot.h"

namespace velsor {

namespace {

struct RowTable {
  double spacing, X, Y;
  const char* sprite;
};
RowTable rowsOf(QuestionBalloon q) {
  switch (q) {
    case QuestionBalloon::Wide: return {32, 235, 65, "spr_standup_button"};
    case QuestionBalloon::Big: return {32, 135, 65, "spr_dummy_big"};
    default: return {28, 120, 55, "spr_dummy_med"};
  }
}

}  // namespace

void punchlineRowPlace(QuestionBalloon q, double bx, double by, int row, double& x, double& y) {
  const RowTable t = rowsOf(q);
  x = bx - t.X + 15;
  // Row 2 lies at by - Y, the others one spacing above and below: a Wide balloon at (300, 200)
  // gives x 80 and rows at y 103, 135 and 167.
  y = by - t.Y + t.spacing * (row - 2);
}

void StandupQuestionButton::onCreate() {
  depth = stage::kDepthButtons;
  image_speed = 0;
  clickAllowed = 0;
  setAlarm(0, kGuardFrames);
  // While unpause is set the show is still frozen, so the button starts paused; completeResume()
  // frees it.
  if (StandupBot* b = standupBot()) pause = (b->pause || b->unpause) ? 1 : 0;
}

void StandupQuestionButton::fitTo(QuestionBalloon q) { setSprite(rt::sprite(rowsOf(q).sprite)); }

void StandupQuestionButton::onAlarm(int n) {
  if (n == 0) clickAllowed = 1;
}

bool StandupQuestionButton::pointerOver() const { return containsPoint(rt::mouseX(), rt::mouseY()); }

void StandupQuestionButton::onHold() {
  if (!visible || !clickAllowed || pause) return;
  StandupBot* b = standupBot();
  if (!b) return;
  b->rightAnswer = right() ? 1 : 0;
  b->answerStr = str;
  b->answer();
}

void StandupQuestionButton::onDraw() {
  if (pause) return;
  const bool over = pointerOver();
  image_index = over ? 1 : 0;
  drawSelf();
  rt::setFont(rt::font("fnt_baloon"));
  rt::setHAlign(rt::HAlign::Left);
  rt::setVAlign(rt::VAlign::Top);
  rt::drawTextExtColour(x, y - 5, str, 15, 440, over ? rt::c_white : rt::c_black, 1);
}

}  // namespace velsor
