/*
 * Shows the trophy shelf as a set of separate instances over the room. Creating ImgAchs also
 * creates the close button, and pressing a Trophy fills the single TrophyDesc balloon with the
 * texts of its slot. Each of the four classes shifts its x when the view changes, so the overlay
 * stays in place on the screen. Releasing the close button takes the whole set down and brings the
 * corner button back.
 */
#include "shell/trophy_overlay.h"

#include "runtime/draw.h"
#include "shell/achievements.h"
#include "shell/corner_button.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/main_obj.h"
#include "shell/view.h"

namespace velsor {

namespace {
// Over the game and the corner button, under the curtains.
constexpr double kDepthOverlay = -600;
// A lower depth is drawn further in front, so each layer is 10 below the one behind it. The close
// button shares the trophies' depth.
constexpr double kDepthTrophy = -610;
constexpr double kDepthTrophyText = -620;
constexpr double kTextWidth = 435;
constexpr double kTextSpacing = 16;
}  // namespace

// Slots up to 4, and 10 and 11, give the room height less the balloon picture's height; the others
// give that height itself. With a room 384 high and a picture 100 high, slot 3 gives 284 and slot
// 7 gives 100.
double trophyBalloonY(int slot) {
  const double h = rt::spriteHeight(rt::sprite("spr_baloon_answerer"));
  const bool bottom = slot <= 4 || slot == 10 || slot == 11;
  return bottom ? rt::roomHeight() - h : h;
}

void ImgAchs::onCreate() {
  depth = kDepthOverlay;
  setSprite(rt::sprite("spr_img_achs"));
  image_speed = 0;
  image_xscale = image_yscale = 2;
  rt::instanceCreate<ButtonCloseAchs>(viewRight() - 75, 304);
}

void ImgAchs::onViewChange(const rt::View& before) { x = keptInView(x, before); }
void Trophy::onViewChange(const rt::View& before) { x = keptInView(x, before); }
void TrophyDesc::onViewChange(const rt::View& before) { x = keptInView(x, before); }
void ButtonCloseAchs::onViewChange(const rt::View& before) { x = keptInView(x, before, ViewEdge::Right); }

void Trophy::onCreate() {
  depth = kDepthTrophy;
  image_speed = 0;
  image_xscale = image_yscale = 2;
}

void Trophy::onStep() { image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0; }

// Does nothing without an achievement manager or with a slot out of range, which includes the
// initial `_id` of -1. The title depends on the language only; the description also depends on
// whether the player has the robot.
void Trophy::onPress() {
  const AchManager* a = achManager();
  if (!a || _id < 0 || _id >= kAchCount) return;
  const bool robot = g.hasBot == 1;
  const bool en = isEnglish();
  std::string title = en ? a->_achTitle_EN[_id] : a->_achTitle_PT[_id];
  std::string text = robot ? (en ? a->_achDesc_EN[_id] : a->_achDesc_PT[_id])
                           : (en ? a->_achDescVerrin_EN[_id] : a->_achDescVerrin_PT[_id]);
  // There is only ever one balloon: a second trophy moves it.
  TrophyDesc* d = rt::instanceFirst<TrophyDesc>();
  if (!d) d = rt::instanceCreate<TrophyDesc>(0, 0);
  d->x = viewCentreX();
  d->y = trophyBalloonY(_id);
  d->_title = std::move(title);
  d->_str = std::move(text);
}

void TrophyDesc::onCreate() {
  depth = kDepthTrophyText;
  setSprite(rt::sprite("spr_baloon_trophy"));
  image_speed = 0;
  image_index = 6;
}

// Closes the balloon while the pointer is held anywhere but on a trophy. The exception lets the
// press that opened the balloon, or one that moves it to another trophy, leave it standing.
void TrophyDesc::onGlobalHold() {
  if (!rt::instanceAtPoint<Trophy>(rt::mouseX(), rt::mouseY())) rt::instanceDestroy(this);
}

void TrophyDesc::onDraw() {
  drawSelf();
  rt::setFont(rt::font("fnt_balloon_conv"));
  rt::setHAlign(rt::HAlign::Center);
  rt::setVAlign(rt::VAlign::Middle);
  rt::drawTextExtColour(x + 3, y - 40, _title, kTextSpacing, kTextWidth, rt::c_black, 1);
  rt::drawTextExtColour(x + 3, y + 3, _str, kTextSpacing, kTextWidth, rt::c_black, 1);
  // The alignment is drawing state shared with other draw code, so it is put back to left and top
  // after the centred texts.
  rt::setHAlign(rt::HAlign::Left);
  rt::setVAlign(rt::VAlign::Top);
}

void ButtonCloseAchs::onCreate() {
  depth = kDepthTrophy;
  setSprite(rt::sprite("spr_achs_close"));
  image_speed = 0;
  image_xscale = image_yscale = 2;
}

void ButtonCloseAchs::onStep() { image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0; }

// The button belongs to the overlay but is not removed along with ImgAchs, so it destroys itself
// last, after the other pieces are gone and the corner buttons are visible again.
void ButtonCloseAchs::onRelease() {
  armMainTimer(kRestoreExploration, 2);
  rt::instanceDestroyAll<Trophy>();
  rt::instanceDestroyAll<ImgAchs>();
  rt::instanceDestroyAll<TrophyDesc>();
  for (ButtonVerrinEsc* b : rt::instances<ButtonVerrinEsc>()) {
    b->visible = true;
    b->setAlarm(0, 5);
  }
  rt::instanceDestroy(this);
}

}  // namespace velsor
