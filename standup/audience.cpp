/*
 * Seats the spectators and moves them through a show. seatAll fills the row, allShout and allQuiet
 * switch `react` for everyone, and onStep turns that flag into bobbing and shouted words. User
 * event 0 starts a walk-out along a path; the path's end sets `pathDone`, and the next animation
 * end destroys the instance.
 */
#include "standup/audience.h"

#include <cmath>
#include <iterator>

#include "shell/lookup.h"
#include "standup/show_random.h"
#include "standup/stage.h"

namespace velsor {

namespace {
constexpr const char* kSpectatorSprites[] = {"spr_standup_spectator0", "spr_standup_spectator1",
                                             "spr_standup_spectator2", "spr_standup_spectator3",
                                             "spr_standup_spectator4", "spr_standup_spectator5"};
constexpr double kLeaveSpeed = 10;
constexpr double kResumeSpeed = 15;
constexpr double kExitBeyond = 400;


// The part of the figure below its origin (hidden below the view while
// seated) and above it, as drawn.
double drawnOriginTop(const rt::Instance& i) {
  return rt::spriteYOrigin(i.sprite_index) * std::fabs(i.image_yscale);
}
double drawnHeight(const rt::Instance& i) {
  return rt::spriteHeight(i.sprite_index) * std::fabs(i.image_yscale);
}
}  // namespace

// Eight seats 82 apart span 7 * 82 = 574, so starting 287 left of the centre puts seats 0 and 7
// equally far from it.
double StandupAudience::seatX(int i) { return viewCentreX() - 287 + kSeatSpacing * i; }

// A mirrored spectator has a negative image_xscale, hence the fabs. At scale 2 a sprite 60 pixels
// wide gives 120 and counts as wide.
bool StandupAudience::wide() const {
  return std::fabs(rt::spriteWidth(sprite_index) * image_xscale) >= kWide;
}

void StandupAudience::seatAll() {
  std::vector<int> unused;
  for (int s = 0; s < static_cast<int>(std::size(kSpectatorSprites)); ++s) unused.push_back(s);
  int seat = 0;
  while (seat < kSeats && !unused.empty()) {
    auto* a = rt::instanceCreate<StandupAudience>(seatX(seat), viewBottom());
    const int pick = showrand::range(0, static_cast<int>(unused.size()) - 1);
    // The sprite has to be set before wide() is asked, since the width comes from it. No sprite is
    // used twice: four narrow and two wide ones would take 4 + 2 * 2 = 8 seats.
    a->setSprite(rt::sprite(kSpectatorSprites[unused[pick]]));
    unused.erase(unused.begin() + pick);
    if (showrand::chance(0.5)) a->image_xscale = -kScale;
    if (a->wide()) {
      a->x = seatX(seat) + kSeatSpacing / 2;
      seat += 2;
    } else {
      seat += 1;
    }
    a->xstart = a->x;
  }
  allShout("Clap!");
}

void StandupAudience::allShout(const std::string& word) {
  for (StandupAudience* a : rt::instances<StandupAudience>()) {
    a->text = word;
    a->react = 1;
  }
}

void StandupAudience::allQuiet() {
  for (StandupAudience* a : rt::instances<StandupAudience>()) a->react = 0;
}

// A spectator drops out of this list as soon as `leave` is set, while it is still walking off.
std::vector<StandupAudience*> StandupAudience::seated() {
  std::vector<StandupAudience*> out;
  for (StandupAudience* a : rt::instances<StandupAudience>())
    if (!a->leave) out.push_back(a);
  return out;
}

void StandupAudience::onCreate() {
  depth = stage::kDepthAudience;
  image_xscale = kScale;
  image_yscale = kScale;
  image_speed = 0.15;
  startY = y;
}

void StandupAudience::onStep() {
  if (leave || pause) return;
  if (react) {
    // With animSpeedDefault at 3, every third reacting step picks a new height up to 7 either side
    // of startY; the steps between hold it.
    if (++animSpeed >= animSpeedDefault) {
      animSpeed = 0;
      const int sign = showrand::chance(0.5) ? -1 : 1;
      y = startY + sign * showrand::range(0, yOffset);
    }
    if (!crowdText) shout();
  } else {
    y = startY;
  }
}

void StandupAudience::shout() {
  const double sy = viewBottom() - drawnOriginTop(*this) - 10 - showrand::range(0, 10);
  auto one = [&](double cx) {
    auto* t = rt::instanceCreate<StandupCrowdText>(cx - 15 + showrand::range(0, 30), sy);
    t->text = text;
    crowdText = t;
  };
  // A wide spectator gets two words, a quarter of its width either side of x. crowdText ends up on
  // the right-hand one, so that one alone holds back the next shout.
  if (wide()) {
    const double q = std::fabs(rt::spriteWidth(sprite_index) * image_xscale) / 4;
    one(x - q);
    one(x + q);
  } else {
    one(x);
  }
}

void StandupAudience::leaveTheShow() {
  // Height less the part above the origin is what lies below it; the path climbs by that much
  // before it turns sideways.
  const double rise = drawnHeight(*this) - drawnOriginTop(*this);
  const double exitX = showrand::chance(0.5) ? viewLeft() - kExitBeyond : viewRight() + kExitBeyond;
  rt::Path p;
  p.points = {{x, y, 20}, {x, y - rise, 100}, {exitX, y - rise, 100}};
  rt::pathStart(this, p, kLeaveSpeed);
  // From here onStep returns early; otherwise it would keep writing y against the path.
  leave = 1;
}

void StandupAudience::onPathEnd() { pathDone = 1; }

void StandupAudience::onAnimationEnd() {
  if (pathDone) rt::instanceDestroy(this);
}

void StandupAudience::onUser(int n) {
  switch (n) {
    case 0:
      if (!leave) leaveTheShow();
      break;
    case 1:
      rt::pathSetSpeed(this, 0);
      pause = 1;
      break;
    case 2:
      rt::pathSetSpeed(this, kResumeSpeed);
      pause = 0;
      break;
    default: break;
  }
}

}  // namespace velsor
