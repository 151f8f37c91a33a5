/*
 * Carries the tomatoes, special things and flowers from the audience to the stage. On creation
 * each one picks a target and gets a straight path from a spectator to a landing point; user event
 * 0 launches it, and the end of the path decides whether it met the robot. The subclasses fill in
 * two hooks, one for pictures, sounds and target, the other for the landing with its score. After
 * landing a thing sinks, fades and is destroyed, except the kid, who runs off the stage. Events 1
 * and 2 freeze and release all of this for a pause.
 */
#include "standup/thrown_items.h"

#include <algorithm>

#include "runtime/audio.h"
#include "runtime/draw.h"
#include "shell/lookup.h"
#include "shell/sound.h"
#include "standup/audience.h"
#include "standup/items_manager.h"
#include "standup/show_random.h"
#include "standup/stage.h"
#include "standup/standup_bot.h"

namespace velsor {

// The row number is the specialItem value, so moving a row changes what a number means, and kKidId
// must stay the index of the kid's row.
const std::array<SpecialItem, 11>& specialItemTable() {
  using T = SpecialItem;
  static const std::array<SpecialItem, 11> table = {{
      {"chicken", "spr_standup_chicken_fly", "spr_standup_chicken_splat", T::Object, "snd_bot_special_pequeno", "sound_splat"},
      {"fish", "spr_standup_fish_fly", "spr_standup_fish_splat", T::Object, "snd_bot_special_pequeno", "sound_splat"},
      {"frog", "spr_standup_frog_fly", "spr_standup_frog_splat", T::Tomato, "snd_bot_special_pequeno", "snd_sapo"},
      {"toilet", "spr_standup_toilet_fly", "spr_standup_toilet_splat", T::Heavy, "snd_bot_special_grande", "snd_sanita"},
      {"whiskey", "spr_standup_whiskey_fly", "spr_standup_whiskey_splat", T::Object, "snd_bot_special_medio", "snd_whiskey"},
      {"wine", "spr_standup_wine_fly", "spr_standup_wine_splat", T::Object, "snd_bot_special_medio", "snd_vinho"},
      {"fruit", "spr_standup_fruit_fly", "spr_standup_fruit_splat", T::Object, "snd_bot_special_medio", "sound_splat"},
      {"boot", "spr_standup_boot_fly", "spr_standup_boot_splat", T::Object, "snd_bot_special_medio", "snd_cortina1"},
      {"cat", "spr_standup_cat_fly", "spr_standup_cat_splat", T::Tomato, "snd_bot_special_pequeno", "snd_gato"},
      {"chair", "spr_standup_chair_fly", "spr_standup_chair_splat", T::Heavy, "snd_bot_special_grande", "snd_cadeira"},
      {"kid", "spr_standup_kid", "", T::Heavy, "", ""},
  }};
  return table;
}

namespace {

const std::vector<std::string> kTomatoThrows = {"snd_tomato_throw1", "snd_tomato_throw2", "snd_tomato_throw3"};
const std::vector<std::string> kTomatoHits = {"snd_tomato_hit1", "snd_tomato_hit2", "snd_tomato_hit3"};
constexpr double kFlySpeed = 0.5;   // frames of the flying strip per frame
constexpr double kKidRunSpeed = 6;
constexpr double kKidGone = 200;    // beyond the view's edge

// The list must not be empty, since the last index is size - 1: three sounds give range(0, 2).
// launch() checks this before it calls.
const std::string& anyOf(const std::vector<std::string>& list) {
  return list[static_cast<size_t>(showrand::range(0, static_cast<int>(list.size()) - 1))];
}

// Boxes that only share an edge do not meet: one ending at x = 100 misses one starting at 100.
bool boxesMeet(double l1, double t1, double r1, double b1, double l2, double t2, double r2, double b2) {
  return l1 < r2 && l2 < r1 && t1 < b2 && t2 < b1;
}

}  // namespace

// --- The family's common part ------------------------------------------------------------

bool StandupThrown::onRobot() const {
  // Also false when there is no robot or when either side has no box, so such a landing counts as
  // a miss.
  StandupBot* b = standupBot();
  double l, t, r, bt, bl, btop, br, bb;
  if (!b || !bbox(l, t, r, bt) || !b->bodyBox(bl, btop, br, bb)) return false;
  return boxesMeet(l, t, r, bt, bl, btop, br, bb);
}

bool StandupThrown::isKid() const {
  const auto* s = dynamic_cast<const StandupSpecial*>(this);
  return s && s->specialItem == kKidId;
}

// randChance is a cumulative limit, not a share of its own. With (0.5, 0.75), a draw of 0.3 gives
// Bot, 0.6 gives Rand and 0.9 gives Miss.
void StandupThrown::pickTarget(double botChance, double randChance) {
  const double u = showrand::unit();
  target = u < botChance ? "Bot" : (u < randChance ? "Rand" : "Miss");
}

void StandupThrown::onCreate() {
  depth = stage::kDepthFlying;
  image_speed = kFlySpeed;
  // Stands after image_speed, which the kid overrides with 0, and before the path, which needs the
  // target chosen in here.
  memberCreate();
  default_rotate_speed = showrand::range(5, 15);
  rotate_speed = default_rotate_speed;
  rotate_side = showrand::range(0, 1);

  const std::vector<StandupAudience*> seated = StandupAudience::seated();
  const double fromX = seated.empty()
                           ? viewCentreX()
                           : seated[static_cast<size_t>(showrand::range(0, static_cast<int>(seated.size()) - 1))]->x;
  StandupBot* b = standupBot();
  // The robot's place is read once, at creation. The path does not follow it afterwards, which is
  // what makes dodging possible.
  const double botX = b ? b->x : viewCentreX();
  const double vl = viewLeft(), vr = viewRight();
  double toX = botX;
  if (target == "Rand") {
    // Keeps 40 pixels from both view edges: a view 1024 wide gives landing points from 40 to 984.
    toX = vl + 40 + showrand::range(0, static_cast<int>(vr - vl - 80));
  } else if (target == "Miss") {
    // Within 75 pixels of a view edge the throw goes to the other side. Otherwise, with the robot
    // at 500, it lands at 425 to 475 or 525 to 575, so at least 25 from the robot's x.
    bool leftSide;
    if (vr - botX <= 75) leftSide = true;
    else if (botX - vl <= 75) leftSide = false;
    else leftSide = showrand::chance(0.5);
    toX = leftSide ? botX - 75 + showrand::range(0, 50) : botX + 25 + showrand::range(0, 50);
  }
  path.points = {{fromX, kStartY, 100}, {toX, finalHeight, 100}};
  x = fromX;
  y = kStartY;
}

void StandupThrown::launch() {
  rt::pathStart(this, path, throwSpeed);
  if (!throwSoundList.empty()) play_sound(anyOf(throwSoundList), 1);
}

// A pause parks the frame speed in vel_imagem and a resume takes it back, so the two events belong
// in pairs. runside is -1 except for a running kid, which gets its sideways speed again.
void StandupThrown::onUser(int n) {
  switch (n) {
    case 0:
      launch();
      break;
    case 1:
      rt::pathSetSpeed(this, 0);
      rotate_speed = 0;
      pause = 1;
      setHspeed(0);
      vel_imagem = image_speed;
      image_speed = 0;
      break;
    case 2:
      rt::pathSetSpeed(this, throwSpeed);
      rotate_speed = default_rotate_speed;
      pause = 0;
      image_speed = vel_imagem;
      if (runside != -1) setHspeed(runside == 0 ? kKidRunSpeed : -kKidRunSpeed);
      break;
    default: break;
  }
}

void StandupThrown::onStep() {
  // A thing that hit keeps its flying depth while it still touches the robot and drops to the
  // landed depth once the robot has moved off.
  if (hit && !onRobot()) depth = stage::kDepthLanded;
  if (!pause && alarme > 0) alarme -= 1;
  // Only a thing that still spins turns: a landed one keeps its angle even
  // when a resume gives the spin speed back.
  if (rotate_side == 0) image_angle += rotate_speed;
  else if (rotate_side == 1) image_angle -= rotate_speed;
  const bool kid = isKid();
  // Sinks faster each frame after landing. The fade covers only the last 25 counts of alarme: at
  // 40 alpha is still 1, at 10 it is 0.4. A running kid no longer sinks.
  if (endOfPath && !pause && runside == -1) {
    fallSpeed += 0.01;
    y += fallSpeed;
    if (!kid) alpha = std::clamp(alarme / 25.0, 0.0, 1.0);
  }
  // The kid's wait is over: it picks a side, turns its picture when running left, and sets alarme
  // to -1 so this happens once.
  if (alarme == 0) {
    if (!kid) {
      rt::instanceDestroy(this);
      return;
    }
    image_angle = 0;
    image_speed = 0.2;
    runside = showrand::range(0, 1);
    setHspeed(runside == 0 ? kKidRunSpeed : -kKidRunSpeed);
    if (runside == 1) image_xscale = -1;
    alarme = -1;
  }
  if (kid && (x < viewLeft() - kKidGone || x > viewRight() + kKidGone)) rt::instanceDestroy(this);
}

void StandupThrown::onDraw() {
  rt::drawSpriteExt(sprite_index, image_index, x, y, image_xscale, 1, image_angle, rt::c_white, alpha);
}

void StandupThrown::onPathEnd() {
  // A false return means the instance has already been destroyed, so nothing below may touch it.
  if (!memberLand()) return;  // gone (a caught flower)
  rotate_side = -1;
  endOfPath = 1;
  if (isKid()) {
    alarme = 60;
    depth = stage::kDepthLanded;
    return;
  }
  alarme = kDestroyTime;
  if (!hit) depth = stage::kDepthLanded;
}

// --- Tomato -----------------------------------------------------------------------------

void StandupTomato::memberCreate() {
  setSprite(rt::sprite("spr_standup_tomato_fly"));
  throwSoundList = kTomatoThrows;
  hitSoundList = kTomatoHits;
  pickTarget(0.5, 0.75);
}

bool StandupTomato::memberLand() {
  setSprite(rt::sprite("spr_standup_tomato_splat"));
  image_speed = 0;
  if (onRobot()) {
    play_sound(anyOf(hitSoundList), 1);
    if (StandupBot* b = standupBot()) b->ScoreGain(-20);
    hit = 1;
  } else {
    play_sound("sound_splat", 1);
  }
  return true;
}

// --- Special things ------------------------------------------------------------------------

void StandupSpecial::memberCreate() {
  if (StandupItemsManager* m = rt::instanceFirst<StandupItemsManager>()) specialItem = m->takeSpecial();
  // The index is not checked here, so specialItem must be a row number from 0 to 10.
  const SpecialItem& row = specialItemTable()[static_cast<size_t>(specialItem)];
  setSprite(rt::sprite(row.flySprite));
  if (specialItem == kKidId) image_speed = 0;
  switch (row.throwSound) {
    case SpecialItem::Object: throwSoundList = {"snd_throw_object"}; break;
    case SpecialItem::Heavy: throwSoundList = {"snd_throw_heavy"}; break;
    case SpecialItem::Tomato: throwSoundList = kTomatoThrows; break;
  }
  pickTarget(0.5, 0.75);
}

bool StandupSpecial::memberLand() {
  const SpecialItem& row = specialItemTable()[static_cast<size_t>(specialItem)];
  // Measured once, before the splat picture replaces the flying one, and used again for the choice
  // of sound.
  const bool onBot = onRobot();
  if (onBot) {
    if (StandupBot* b = standupBot()) b->ScoreGain(-50);
    hit = 1;
  }
  if (specialItem == kKidId) return true;  // the kid keeps its picture, silently
  setSprite(rt::sprite(row.splatSprite));
  image_speed = 0;
  play_sound(onBot ? row.hitSound : row.missSound, 1);
  return true;
}

// --- Flower --------------------------------------------------------------------------------

void StandupFlower::memberCreate() {
  setSprite(rt::sprite("spr_standup_flowers2_fly"));
  throwSoundList = kTomatoThrows;
  const double u = showrand::unit();
  // Flowers are never aimed at the robot: a draw of 0.5 gives Miss and 0.8 gives Rand, so the
  // player has to go and fetch them.
  target = u < 0.7 ? "Miss" : "Rand";
}

bool StandupFlower::memberLand() {
  setSprite(rt::sprite("spr_standup_flowers2_splat"));
  image_speed = 0;
  if (onRobot()) {
    if (StandupBot* b = standupBot()) {
      // The worth grows with the combo: 15 points at a combo of 3, nothing at 0.
      b->ScoreGain(5 * b->combo);
      b->startCatch();
    }
    play_catch();
    // Caught: gone at once, and nothing more is done to it.
    rt::instanceDestroy(this);
    return false;
  }
  play_sound("snd_flowers", 1);
  return true;
}

}  // namespace velsor
