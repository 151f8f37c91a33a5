/*
 * Takes a balloon from its pop-in animation to a still picture with text, and keeps it inside the
 * view. Showing a text or a question sets still to 0 and starts the pop-in; the animation's end
 * sets still to 1, and the next draw swaps in the still picture and lays the text out once. The
 * tail is a separate instance reached through g.arrow, so the balloon code moves it and reveals it
 * from its own draw. Fitting to a speaker has to come before that first still draw, because the
 * tail takes its offset there.
 */
#include "conversation/balloons.h"

#include <algorithm>

#include "characters/actor_seams.h"

#include "conversation/question_menu.h"
#include "conversation/uniconv.h"
#include "runtime/text.h"
#include "shell/globals.h"

namespace velsor {

namespace {

// The underscore that ends each prefix matters: "spr_balloon_" does not match a name that starts
// with "spr_balloonBot_".
bool nameStarts(rt::SpriteId s, const char* prefix) {
  return s.valid() && rt::startsWith(rt::spriteName(s), prefix);
}

}  // namespace

BalloonSize balloonSizeFor(const std::string& text) {
  const size_t n = rt::utf8Length(text);
  if (n > 105) return BalloonSize::Big;
  if (n < 50) return BalloonSize::Small;
  return BalloonSize::Medium;
}

const char* popInSprite(BalloonSize s, bool robotStyle) {
  switch (s) {
    case BalloonSize::Big:
      return robotStyle ? "spr_balloonBot_big_anim" : "spr_balloon_big_anim";
    case BalloonSize::Medium:
      return robotStyle ? "spr_balloonBot_med_anim" : "spr_balloon_med_anim";
    default:
      return robotStyle ? "spr_balloonBot_small_anim" : "spr_balloon_small_anim";
  }
}

const char* stillSprite(BalloonSize s) {
  switch (s) {
    case BalloonSize::Big:
      return "spr_baloon_big";
    case BalloonSize::Medium:
      return "spr_balloon_med";
    default:
      return "spr_balloon_small";
  }
}

int textCentreHeight(BalloonSize s) { return s == BalloonSize::Big ? 59 : s == BalloonSize::Medium ? 49 : 35; }
int wrapWidth(BalloonSize s) { return s == BalloonSize::Big ? 240 : s == BalloonSize::Medium ? 200 : 160; }

// --- Balloon ----------------------------------------------------------------------------

void Baloon::onCreate() {
  visible = false;
  image_speed = 0;
  image_index = 0;
  depth = kBalloonDepth;
}

void Baloon::show(const std::string& text, bool robot) {
  str = text;
  question = 0;
  still = 0;
  changeString = 1;
  style_ = robot ? 1 : 0;
  // Has to be set along with the text, since onStep empties the text of a balloon that is not
  // visible.
  visible = true;
  setSprite(rt::sprite(popInSprite(balloonSizeFor(text), robot)));
  image_index = 0;
  image_speed = kPopInSpeed;
}

void Baloon::showQuestion() {
  str.clear();
  question = 1;
  still = 0;
  changeString = 1;
  style_ = 0;
  visible = true;
  setSprite(rt::sprite("spr_balloon_question_anim"));
  image_index = 0;
  image_speed = kPopInSpeed;
}

void Baloon::hide() {
  visible = false;
  question = 0;
  str.clear();
}

void Baloon::onStep() {
  if (!visible) str.clear();
}

// Acts once for each pop-in: later calls return at the first test until show() or showQuestion()
// puts still back to 0.
void Baloon::onAnimationEnd() {
  if (still == 1) return;
  Arrow* t = tail();
  if (question == 1 || sprite_index == rt::sprite("spr_balloon_question_anim")) {
    still = 1;
    image_speed = 0;
    image_index = 0;
    if (t) t->image_index = 0;
    questionBalloonReady();
    return;
  }
  // The style follows the pop-in that played.
  if (nameStarts(sprite_index, "spr_balloonBot_"))
    style_ = 1;
  else if (nameStarts(sprite_index, "spr_balloon_"))
    style_ = 0;
  // The sprite is still the pop-in here; the next onDraw puts in the still picture and sets the
  // frame from style_ again.
  still = 1;
  image_speed = 0;
  image_index = style_;
  if (t) t->image_index = style_;
}

void Baloon::onDraw() {
  // During the pop-in the tail is left alone. A new tail starts hidden, so it first appears
  // together with the still picture.
  if (still == 0) {
    image_speed = kPopInSpeed;
    drawSelf();
    return;
  }
  Arrow* t = tail();
  // Tested before changeString, which therefore stays 1 on a question balloon: no text size or
  // wrap width is worked out for it.
  if (question == 1) {
    setSpriteKeepFrame(rt::sprite("spr_balloon_question"));
    image_index = 0;
  } else if (changeString == 1) {
    if (t) t->x = g.interviewMode == 1 ? x + 15 : x + t->_distance;
    const BalloonSize size = balloonSizeFor(str);
    setSpriteKeepFrame(rt::sprite(stillSprite(size)));
    image_index = style_;
    yPos = textCentreHeight(size);
    limit = wrapWidth(size);
    changeString = 0;
  }
  if (t) {
    t->visible = true;
    t->y = y + 8;
  }
  drawSelf();
  if (question == 1) return;
  UniConv* u = currentUniConv();
  rt::setFont(rt::font(u && u->phone == 1 ? "fnt_phone" : "fnt_balloon_conv"));
  rt::setHAlign(rt::HAlign::Center);
  rt::setVAlign(rt::VAlign::Middle);
  // The text's middle lies yPos above the balloon's y. With 60 characters the balloon is medium,
  // so the middle is at y - 49 and lines wrap at 200.
  rt::drawTextExtColour(x, y - yPos, str, 17, limit, rt::c_black, 1);
  // Alignment outlasts this call, so it is put back for whatever draws next; the font is not put
  // back.
  rt::setHAlign(rt::HAlign::Left);
  rt::setVAlign(rt::VAlign::Top);
}

// --- Tail -------------------------------------------------------------------------------

void Arrow::onCreate() {
  visible = false;
  image_speed = 0;
  image_index = 0;
  depth = kBalloonDepth;
  sprite_index = rt::sprite("spr_arrow");
}

Baloon* makeBalloon(double x, double y) { return rt::instanceCreate<Baloon>(x, y); }

Arrow* makeArrow(double x, double y) {
  Arrow* a = rt::instanceCreate<Arrow>(x, y);
  g.arrow = a;
  return a;
}

namespace {
// Looks the reference up at each call and gives nullptr when it is empty or holds another type, so
// the callers test the result before use.
template <class T>
T* as(const rt::Ref<>& r) {
  rt::Instance* i = r.get();
  return i && i->is<T>() ? static_cast<T*>(i) : nullptr;
}
}  // namespace

Baloon* npcBalloon() { return as<Baloon>(g.npc_baloon); }
Baloon* verrinBalloon() { return as<Baloon>(g.verrin_baloon); }
Arrow* tail() { return as<Arrow>(g.arrow); }

// Example with a view from 0 to 640: a speaker at 600 gets the balloon at 550 and a mirrored tail
// at 550 + 25 = 575; one at 100 gets 150 and 125; one at 300 gets 300 and 315. The right edge is
// tested first, so it wins in a view too narrow for both sides.
void fitBalloon(Baloon& b, Arrow* t, double sx) {
  b.fitted = true;
  b.fittedAt = sx;
  const rt::View& v = rt::view();
  const double left = v.x, right = v.x + v.w;
  double scale = 1, offset = 15;
  if (sx + 150 > right) {
    b.x = sx - 50;
    scale = -1;
    offset = 25;
  } else if (sx - 150 < left) {
    b.x = sx + 50;
    offset = -25;
  } else {
    b.x = sx;
  }
  if (t) {
    t->image_xscale = scale;
    t->_distance = offset;
  }
}

// The tail belongs to the partner's balloon, so another balloon is refitted without touching it.
void Baloon::onViewChange(const rt::View&) {
  if (fitted) fitBalloon(*this, this == npcBalloon() ? tail() : nullptr, fittedAt);
}

void checkBotBalloon() {
  Baloon* b = npcBalloon();
  rt::Instance* bot = g.bot.get();
  if (b && bot) fitBalloon(*b, tail(), bot->x);
}

void checkNPCBalloon(rt::Instance* speaker) {
  if (!speaker) speaker = g.npcClicked.get();
  Baloon* b = npcBalloon();
  if (b && speaker) fitBalloon(*b, tail(), speaker->x);
}

// The balloon is only returned, not stored in g.npc_baloon, while its tail does become g.arrow.
rt::Instance* showRobotBalloon(double x, double y, const std::string& text) {
  Baloon* b = makeBalloon(x, y);
  makeArrow(x, y)->image_index = 1;
  b->show(text, true);
  return b;
}

void retextRobotBalloon(rt::Instance* balloon, double x, double y, const std::string& text, int fromFrame) {
  if (!balloon || !balloon->is<Baloon>()) return;
  Baloon* b = static_cast<Baloon*>(balloon);
  b->x = x;
  b->y = y;
  b->show(text, true);
  // show() has restarted the pop-in at frame 0, perhaps with another sprite, so the frame is cut
  // to that sprite's range: frame 9 of a 6-frame animation becomes 5. The inner max keeps the
  // upper bound from falling below 0, which std::clamp does not allow.
  b->image_index = std::clamp(fromFrame, 0, std::max(0, b->imageNumber() - 1));
}

// Changes the text without a new pop-in; changeString makes the next still draw choose size, wrap
// width and tail position again.
void relabelBalloon(rt::Instance* balloon, const std::string& text) {
  if (Arrow* t = tail()) t->_distance = 15;
  if (!balloon || !balloon->is<Baloon>()) return;
  Baloon* b = static_cast<Baloon*>(balloon);
  b->str = text;
  b->changeString = 1;
}

void destroyBalloons() {
  rt::instanceDestroyAll<Baloon>();
  rt::instanceDestroyAll<Arrow>();
}

}  // namespace velsor
