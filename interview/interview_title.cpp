/*
 * Carries the game from a conversation into the interview room in a chain: the end of the
 * animation loads the portraits and starts timer 0, and that timer opens the room and removes the
 * banner. The portraits are therefore requested before the room opens.
 */
#include "interview/interview_title.h"

#include "characters/npc.h"
#include "interview/entry.h"
#include "interview/portraits.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "shell/view.h"

namespace velsor {

namespace {

constexpr int kHeldFrame = 6;
constexpr int kHoldFrames = 60;

}  // namespace

void InterviewTitle::onCreate() {
  sprite_index = rt::sprite(langSprite("spr_interview"));
  image_xscale = image_yscale = 2;
  image_speed = 0.264;
  image_index = 0;
  depth = -20;
  if (SoundManager* m = soundManager())
    if (m->_musicPlaying.valid()) rt::audioStop(m->_musicPlaying);
  play_newspaper();
}

void InterviewTitle::onAnimationEnd() {
  image_speed = 0;
  // A picture with fewer than seven frames holds its last one instead.
  image_index = kHeldFrame < imageNumber() ? kHeldFrame : imageNumber() - 1;
  // A countdown already running is neither restarted nor preceded by a second load.
  if (alarm[0] >= 0) return;
  CharacterFields* f = characterFields(g.npcClicked.get());
  loadSprites(f ? f->name : "");
  setAlarm(0, kHoldFrames);
}

void InterviewTitle::onAlarm(int n) {
  if (n != 0) return;
  openInterviewFromBanner();
  rt::instanceDestroy(this);
}

void InterviewTitle::onViewChange(const rt::View& before) { x = keptInView(x, before); }

InterviewTitle* makeInterviewTitle(double x, double y, const std::string& sprite) {
  InterviewTitle* t = rt::instanceCreate<InterviewTitle>(x, y);
  if (!sprite.empty()) t->setSprite(rt::sprite(sprite));
  return t;
}

}  // namespace velsor
