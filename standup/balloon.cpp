/*
 * Runs the balloon through two states. sayLine and openQuestion both go through open(), which
 * starts the opening strip with `still` at 0; the strip's end sets `still` and shows the tail, and
 * from then on onDraw shows the still picture, with text if it is a line. The tail is a separate
 * instance that may be absent, so each use checks it first.
 */
#include "standup/balloon.h"

#include "runtime/draw.h"
#include "runtime/text.h"
#include "shell/lookup.h"
#include "standup/stage.h"
#include "standup/standup_bot.h"

namespace velsor {

QuestionBalloon questionBalloonFor(const std::string& longest) {
  // Characters are counted, not bytes, so an accented letter counts once. The limits belong to the
  // smaller size: 25 is still Medium, 26 is Big, 40 is still Big and 41 is Wide.
  const size_t n = rt::utf8Length(longest);
  if (n > 40) return QuestionBalloon::Wide;
  if (n > 25) return QuestionBalloon::Big;
  return QuestionBalloon::Medium;
}

namespace {

// How far above the balloon's y the text's centre lies on stage.
double textCentreOnStage(BalloonSize s) {
  switch (s) {
    case BalloonSize::Big: return 56;
    case BalloonSize::Medium: return 46;
    default: return 32;
  }
}

const char* questionOpening(QuestionBalloon q) {
  switch (q) {
    case QuestionBalloon::Wide: return "spr_balloon_question_bot_anim";
    case QuestionBalloon::Big: return popInSprite(BalloonSize::Big, true);
    default: return popInSprite(BalloonSize::Medium, true);
  }
}

const char* questionStill(QuestionBalloon q) {
  switch (q) {
    case QuestionBalloon::Wide: return "spr_balloon_question_bot";
    case QuestionBalloon::Big: return stillSprite(BalloonSize::Big);
    default: return stillSprite(BalloonSize::Medium);
  }
}

}  // namespace

// --- The tail --------------------------------------------------------------------------

void StandupArrow::onCreate() {
  setSprite(rt::sprite("spr_arrow"));
  image_index = 1;  // the robot's tail
  image_speed = 0;
  depth = stage::kDepthBalloon;
  visible = false;
}

// --- The balloon -----------------------------------------------------------------------

void StandupBalloon::onCreate() {
  depth = stage::kDepthBalloon;
  image_index = 0;
  image_speed = 0;
  visible = false;
  // A balloon created while the robot is paused, or still coming out of a pause, starts paused
  // too.
  if (StandupBot* b = standupBot()) pause = (b->pause || b->unpause) ? 1 : 0;
}

void StandupBalloon::placeTail() {
  StandupArrow* t = tail.get();
  StandupBot* b = standupBot();
  if (!t || !b) return;
  // The tail follows the robot across but the balloon in height. With either instance gone it
  // stays where it was.
  t->x = b->x + 10;
  t->y = y + 8;
}

void StandupBalloon::showTail() {
  if (StandupArrow* t = tail.get()) {
    t->image_index = 1;
    t->visible = true;
  }
}

void StandupBalloon::open(const char* openingSprite) {
  still = 0;
  x = viewCentreX();
  visible = true;
  setSprite(rt::sprite(openingSprite));
  image_index = 0;
  image_speed = pause ? 0 : kOpenSpeed;
  // Saved even when paused: a balloon opened during a pause stands at speed 0, and setPause(false)
  // then starts its strip at this speed.
  savedSpeed_ = kOpenSpeed;
}

void StandupBalloon::sayLine(const std::string& text) {
  str = text;
  question = 0;
  // Makes the first still draw work out the text's height and wrap width for the new line.
  changeString = 1;
  size = balloonSizeFor(text);
  open(popInSprite(size, true));
  if (StandupArrow* t = tail.get()) t->visible = false;
}

void StandupBalloon::openQuestion(const std::string& longest) {
  str.clear();
  question = 1;
  changeString = 0;
  qsize = questionBalloonFor(longest);
  open(questionOpening(qsize));
}

void StandupBalloon::hide() {
  // The strip's speed is left alone here; if one is running, onAnimationEnd finds the balloon
  // invisible and stops it.
  visible = false;
  str.clear();
  still = 0;
  if (StandupArrow* t = tail.get()) t->visible = false;
}

void StandupBalloon::setPause(bool on) {
  // A repeated call has to do nothing: a second pause would save the speed 0 over the real one,
  // and the strip would never resume.
  if (on == (pause == 1)) return;
  pause = on ? 1 : 0;
  if (on) {
    savedSpeed_ = image_speed;
    image_speed = 0;
  } else {
    image_speed = savedSpeed_;
  }
}

void StandupBalloon::onAnimationEnd() {
  // Only the opening strip ends; a still picture never animates.
  if (still) return;
  if (!visible) {
    image_speed = 0;
    savedSpeed_ = 0;
    if (StandupArrow* t = tail.get()) t->visible = false;
    return;
  }
  placeTail();
  still = 1;
  image_speed = 0;
  // Cleared along with image_speed, so that a resume has no old opening speed to bring back.
  savedSpeed_ = 0;
  if (!question || qsize != QuestionBalloon::Wide) image_index = 1;
  showTail();
}

void StandupBalloon::onDraw() {
  if (pause) return;
  if (!still) {
    drawSelf();
    return;
  }
  // Runs once per change of text. Setting `str` and `changeString` on a still balloon therefore
  // resizes it here without a new opening strip.
  if (!question && changeString) {
    image_speed = 0;
    placeTail();
    size = balloonSizeFor(str);
    yPos = textCentreOnStage(size);
    limit = wrapWidth(size);
    changeString = 0;
    showTail();
  }
  if (question) {
    yPos = 0;
    showTail();
  }
  setSpriteKeepFrame(rt::sprite(question ? questionStill(qsize) : stillSprite(size)));
  // The still text pictures show their robot style; the wide question
  // picture has one frame.
  image_index = question && qsize == QuestionBalloon::Wide ? 0 : 1;
  drawSelf();
  if (question) return;
  rt::setFont(rt::font("fnt_balloon_conv"));
  rt::setHAlign(rt::HAlign::Center);
  rt::setVAlign(rt::VAlign::Middle);
  // y is the balloon's own and yPos lifts the text into its body: 56 above y for a big balloon, 46
  // for a medium one.
  rt::drawTextExtColour(x, y - yPos, str, 16, limit, rt::c_black, 1);
}

}  // namespace velsor
