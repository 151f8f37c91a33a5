/*
 * Runs the start-up sequence from the splash to the main menu. SplashInit fades the logo in and
 * out and then the card in, with its draw event advancing the fades and its alarms timing the
 * holds between them. The end of that chain or an early press starts the closing curtains and arms
 * the main timer for the title screen. Title plays its animation once, then removes the splash,
 * puts up the blinking prompt and accepts input. Its alarm finally opens the main menu and clears
 * away the title objects.
 */
#include "shell/startup.h"

#include <cmath>

#include "shell/curtains.h"
#include "shell/depths.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/main_obj.h"
#include "shell/menu.h"
#include "shell/menu_buttons.h"
#include "shell/view.h"

namespace velsor {

namespace {
constexpr int kHoldFrames = 55;
constexpr int kGapFrames = 45;
constexpr int kCardStayFrames = 45;
constexpr int kTitleDelay = 120;
constexpr int kBlinkFrames = 15;
constexpr int kTitlePressDelay = 3;
}  // namespace

void rm_menu_setup() {
  if (!rt::instanceExists<MainObj>()) rt::instanceCreate<MainObj>(0, 0);
  // Must come before the view is read: init_room sizes and places the view, and the splash is
  // centred from `v.x` and `v.w`.
  init_room();
  const rt::View& v = rt::view();
  rt::instanceCreate<SplashInit>(v.x + v.w / 2, rt::roomHeight() / 2.0 - 106);
}

// --- Splash -------------------------------------------------------------------------

void SplashInit::onCreate() {
  sprite_index = rt::sprite("spr_init_logo");
  image_index = 0;
  image_speed = 0;
  image_alpha = 0;
  depth = kDepthSplash;
}

// Moves the fade one step per drawn frame. Going in, `tenths_` climbs from 0 to 11, and the last
// step's 1.1 is set back to an opacity of 1. Going out, it falls from 11 to 0, so the first step
// still shows 1.0 and the eleventh reaches 0.
void SplashInit::fadeStep() {
  if (appearing) {
    if (tenths_ <= 10) {
      ++tenths_;
      alpha = tenths_ / 10.0;
      image_alpha = alpha;
    }
    if (tenths_ > 10) {
      image_alpha = 1;
      // This branch is reached on every frame once the fade is complete. Without `called` the
      // alarm would be set afresh each time and never run out.
      if (!called) {
        called = 1;
        setAlarm(0, kHoldFrames);
      }
    }
  } else {
    if (tenths_ > 0) {
      --tenths_;
      alpha = tenths_ / 10.0;
      image_alpha = alpha;
    }
    if (tenths_ <= 0) {
      image_alpha = 0;
      // Only the logo leads on to the gap. The card does not fade out, because alarm 0 freezes it
      // through `stop`.
      if (seqImg == 0 && !called) {
        called = 1;
        setAlarm(1, kGapFrames);
      }
    }
  }
}

void SplashInit::onDraw() {
  if (!stop) fadeStep();
  drawSelf();
}

// Alarm 0 ends a hold, alarm 1 ends the gap and alarm 2 ends the card's stay. For the card, alarm
// 0 comes 55 frames after the fade-in and alarm 2 another 45 later, so it stays about 100 frames
// before the curtains start.
void SplashInit::onAlarm(int n) {
  if (clicked) return;
  switch (n) {
    case 0:  // end of a hold
      if (seqImg == 1) {
        stop = 1;
        setAlarm(2, kCardStayFrames);
      } else {
        appearing = 0;
        called = 0;
      }
      break;
    case 1:  // end of the gap: the card
      setSprite(rt::sprite(g.language == "EN_us" ? "spr_presents_EN" : "spr_presents_PT"));
      image_speed = 0;
      // `tenths_` is 0 here, so clearing `called` and setting `appearing` is enough to replay the
      // same fade-in for the card.
      seqImg = 1;
      appearing = 1;
      called = 0;
      break;
    case 2:
      startCurtains();
      break;
    default: break;
  }
}

// Skips whatever is left of the splash. `clicked` is set by startCurtains on both paths, so the
// curtains are created only once, however often the player presses.
void SplashInit::onGlobalPress() {
  if (clicked) return;
  setAlarm(0, -1);
  setAlarm(1, -1);
  setAlarm(2, -1);
  startCurtains();
}

void SplashInit::startCurtains() {
  clicked = 1;
  createClosingCurtains(kCurtainSpeed);
  armMainTimer(kShowTitleScreen, kTitleDelay);
}

// --- Title --------------------------------------------------------------------------

Title* createTitle(double x, double y) { return rt::instanceCreate<Title>(x, y); }

void Title::onCreate() {
  sprite_index = rt::sprite(langSprite("spr_logo_back"));
  image_index = 0;
  image_speed = kTitleSpeed;
  image_xscale = 2;
  image_yscale = 2;
  depth = kDepthTitle;
}

void Title::onStep() {
  // At 0.52 frames a step the index can round to 28 on two steps running, for example at 27.6 and
  // 28.12. The existence test keeps the second from creating another front layer.
  if (std::round(image_index) == kTitleFrontFrame && !rt::instanceExists<TitleFront>())
    rt::instanceCreate<TitleFront>(x, 0);
  if (clickAllowed && (rt::mousePressed() || rt::anyKeyHeld())) {
    // A held key keeps re-arming: the menu opens 3 frames after it is let go.
    setAlarm(0, kTitlePressDelay);
    // The release of this press must not act on a menu button under it.
    g.buttonReleased = 0;
  }
}

void Title::onAnimationEnd() {
  // `clickAllowed` doubles as the mark that the animation has ended, so the prompt is created only
  // once.
  if (clickAllowed) return;
  image_index = kTitleLastFrame;
  image_speed = 0;
  clickAllowed = 1;
  const rt::View& v = rt::view();
  createStartPrompt(v.x + v.w / 2, 340);
  rt::instanceDestroyAll<SplashInit>();
}

void Title::onAlarm(int n) {
  if (n != 0) return;
  showMainMenu();
  // From the title the stand-up entry is always shown unlocked.
  if (ButtonStandUp* b = rt::instanceFirst<ButtonStandUp>()) b->image_index = 0;
  rt::instanceDestroyAll<ButtonStartMenu>();
  rt::instanceDestroyAll<TitleFront>();
  rt::instanceDestroy(this);
}

void TitleFront::onCreate() {
  sprite_index = rt::sprite(langSprite("spr_logo_front"));
  image_index = 0;
  image_speed = kTitleFrontSpeed;
  image_xscale = 2;
  image_yscale = 2;
  depth = kDepthTitleFront;
}

// Only hides the layer; the instance lives on until Title::onAlarm destroys it.
void TitleFront::onAnimationEnd() {
  image_index = kTitleFrontLastFrame;
  image_speed = 0;
  visible = false;
}

// --- Prompt -------------------------------------------------------------------------

ButtonStartMenu* createStartPrompt(double x, double y) {
  auto* b = rt::instanceCreate<ButtonStartMenu>(x, y);
  b->visible = true;
  b->setAlarm(0, kBlinkFrames);
  return b;
}

void ButtonStartMenu::onCreate() {
  sprite_index = rt::sprite(langSprite("spr_startMenu"));
  image_speed = 0;
  depth = kDepthStartPrompt;
}

// The two alarms arm each other, so the blinking goes on until the prompt is destroyed.
void ButtonStartMenu::onAlarm(int n) {
  if (n == 0) {
    visible = false;
    setAlarm(1, kBlinkFrames);
  } else if (n == 1) {
    visible = true;
    setAlarm(0, kBlinkFrames);
  }
}

}  // namespace velsor
