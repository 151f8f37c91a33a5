/*
 * Turns the player's choice of asker into a loaded interview room. In the ordinary interview,
 * releasing an asker button plays its strip and sets an alarm, and the alarm loads the room for
 * that asker. In the double interview, ChoiceBtn flips the picture and stores the starter in the
 * current Interview, then ReadyBtn clears the choice screen and calls start_super_interview, which
 * loads and splits the block before entering the room.
 */
#include "interview/asker_choice.h"

#include "interview/entry.h"
#include "interview/interview.h"
#include "interview/layers.h"
#include "runtime/system.h"
#include "shell/globals.h"

namespace velsor {

// --- Asker buttons ---------------------------------------------------------------------

void AskerButton::onCreate() {
  image_xscale = image_yscale = 2;
  image_speed = 0;
  image_index = 0;
  depth = kDepthAskerButtons;
  sprite_index = stillSprite();
}

rt::SpriteId AskerButton::stillSprite() const {
  return rt::sprite(langSprite(askerNo == 1 ? "spr_bot_button" : "spr_verrin_button"));
}

rt::SpriteId AskerButton::playingSprite() const {
  return rt::sprite(langSprite(askerNo == 1 ? "spr_bot_button_anim" : "spr_verrin_button_anim"));
}

// Setting super makes the alarm stop short of loading a room, since the double interview starts
// from ReadyBtn instead.
void AskerButton::doubleInterviewForm(double yAt) {
  y = yAt;
  super = 1;
  setSprite(playingSprite());
  image_speed = 0.264;
}

void AskerButton::onRelease() {
  if (!interviewTakesPresses()) return;
  if (Interview* iv = currentInterview(); iv && iv->releaseSwallowed()) return;
  setSprite(playingSprite());
  image_speed = 0.264;
  for (AskerButton* other : rt::instances<AskerButton>()) {
    if (other == this) continue;
    other->setSprite(other->stillSprite());
    other->image_index = 1;
    other->image_speed = 0;
  }
  // The room loads from the alarm rather than here, which gives the strip time to play.
  setAlarm(0, kAskerButtonFrames);
}

void AskerButton::onAlarm(int n) {
  if (n != 0) return;
  resetTouchPointer();
  if (super == 1) return;
  Interview* iv = currentInterview();
  // clickAllowed is read when the alarm fires, so a change made during the wait still counts.
  if (iv && iv->clickAllowed == 1) loadInterviewRoom(askerNo);
}

void resetTouchPointer() {
  // On a phone the finger has left the screen; putting the pointer in the
  // corner keeps the old touch from lighting a button. A desktop mouse is
  // the player's own and is never moved.
  const rt::OsType os = rt::osType();
  if (os == rt::OsType::Android || os == rt::OsType::iOS || os == rt::OsType::WindowsPhone)
    rt::setWindowMouse(0, 0);
}

void hideStart() { rt::instanceDestroyAll<AskerButton>(); }

// --- The starter choice of the double interview ----------------------------------------

void AnswererChoice::onCreate() {
  sprite_index = rt::sprite("spr_answerer_choice");
  image_speed = 0;
  image_index = 0;
  depth = kDepthAskerButtons;
}

void ChoiceBtn::onCreate() {
  sprite_index = rt::sprite("spr_choice_btn_idle");
  image_speed = 0.264;
  depth = kDepthAskerButtons - 1;
}

void ChoiceBtn::onStep() {
  const bool over = containsPoint(rt::mouseX(), rt::mouseY());
  // This runs every step, so the frame is kept; otherwise the animation would start over each
  // time.
  setSpriteKeepFrame(rt::sprite(over ? "spr_choice_btn_over" : "spr_choice_btn_idle"));
}

void ChoiceBtn::onPress() {
  if (!interviewTakesPresses()) return;
  AnswererChoice* pic = rt::instanceFirst<AnswererChoice>();
  if (!pic) return;
  // The frame is cut to a whole number and flipped between 0 and 1, so the starter stored below is
  // 0 or 1.
  pic->image_index = static_cast<int>(pic->image_index) == 0 ? 1 : 0;
  if (Interview* iv = currentInterview()) iv->starter = static_cast<int>(pic->image_index);
}

void ReadyBtn::onCreate() {
  sprite_index = rt::sprite(langSprite("spr_ready_btn"));
  image_speed = 0;
  depth = kDepthAskerButtons;
}

void ReadyBtn::onStep() { image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0; }

void ReadyBtn::onPress() {
  if (!interviewTakesPresses()) return;
  hideStart();
  rt::instanceDestroyAll<AnswererChoice>();
  rt::instanceDestroyAll<ChoiceBtn>();
  // The starter is read from the Interview, not from the picture, so the picture can already be
  // gone.
  start_super_interview();
  rt::instanceDestroy(this);
}

void start_super_interview() {
  Interview* iv = currentInterview();
  if (!iv) return;
  g.conversationMode = 0;
  g.normalMode = 0;
  setInterviewBackground("love");
  InterviewBlock b = loadInterviewBlock("brianLove");
  // The split has to come before the block is moved into the interview. A block that failed to
  // load is passed on unsplit, and dataOk then decides whether to leave.
  if (b.ok) splitDoubleInterviewQuestions(b, iv->starter);
  iv->takeBlock(std::move(b));
  if (!iv->dataOk) {
    leaveByExit();
    return;
  }
  // Takes -1 where the ordinary path passes the button's askerNo, as no single asker was chosen.
  loadInterviewRoom(-1);
}

}  // namespace velsor
