/*
 * Shows the unlocked achievements as trophies, small ones on the shelf in the room and large ones
 * on an overlay. Both views read the unlock state from the AchManager through one test, so with no
 * manager the shelf is simply empty. Creating the shelf also hands unlocked slots to the online
 * service, with flags kept in the manager to stop repeats. A press released on the shelf goes
 * through Interact, whose use alarm comes back to onAlarm and opens the overlay. Opening it
 * switches the global mode flags, so the rest of the game is held while it shows.
 */
#include "shell/ach_shelf.h"

#include "characters/npc.h"
#include "conversation/texts.h"
#include "runtime/draw.h"
#include "shell/corner_button.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/online.h"
#include "shell/sound.h"
#include "shell/trophy_overlay.h"
#include "shell/view.h"

namespace velsor {

// Indexed by slot, like the other tables here. With the view's centre at 600, slot 0 stands at 600
// - 512 + 538 = 626.
const std::array<TrophySpot, kAchCount> AchShelf::_shelfPos = {{
    {538, 68}, {468, 70}, {598, 68}, {464, 148}, {584, 150},
    {530, 148}, {454, 234}, {498, 233}, {592, 236}, {546, 232},
    {416, 124}, {634, 132}, {462, 314}, {520, 314}, {572, 316},
}};

// These are room coordinates, not offsets from the shelf: onDraw uses them as they are, so moving
// kRoomX or kRoomY means moving all of these too.
const std::array<TrophySpot, kAchCount> AchShelf::kMiniPos = {{
    {694, 62}, {682, 62}, {714, 64}, {682, 80}, {696, 64},
    {700, 80}, {678, 98}, {714, 98}, {689, 98}, {704, 100},
    {668, 74}, {730, 78}, {680, 122}, {696, 122}, {708, 122},
}};

namespace {

// The sprite numbers start at 01 while slots start at 0, so slot 0 draws spr_miniTrophy01.
const char* kMiniTrophies[kAchCount] = {
    "spr_miniTrophy01", "spr_miniTrophy02", "spr_miniTrophy03", "spr_miniTrophy04",
    "spr_miniTrophy05", "spr_miniTrophy06", "spr_miniTrophy07", "spr_miniTrophy08",
    "spr_miniTrophy09", "spr_miniTrophy10", "spr_miniTrophy11", "spr_miniTrophy12",
    "spr_miniTrophy13", "spr_miniTrophy14", "spr_miniTrophy15"};

// Accepts a null manager, so callers may read the manager's arrays for a slot once this has
// returned true.
bool unlocked(const AchManager* a, int slot) { return a && a->_achValuesArray[slot] == 1; }

// Love waits in the office in act 3: until she has been spoken to, the shelf
// keeps out of the way while the robot is along.
bool waitingForLove() {
  if (g.act != 3 || g.loveSpoken != 0) return false;
  for (Npc* n : rt::instances<Npc>())
    if (n->name == "love") return false;
  // With no robot, or with a hidden one, the shelf stays usable.
  rt::Instance* b = g.bot.get();
  return b && b->visible;
}

}  // namespace

void AchShelf::onCreate() {
  Interact::onCreate();
  // The name has to be set before the two lookups below, which use it as their key.
  name = "achShelf";
  look_string = itemLook(name);
  bad_string = itemBad(name);
  setSprite(rt::sprite("spr_achShelf"));
  image_xscale = image_yscale = 2;
  // Every unlocked trophy goes to the online service, once a session: an
  // unlock made while signed out reaches it on a later visit.
  AchManager* a = achManager();
  OnlineService& s = onlineService();
  // Leaving here marks nothing as posted, so the next shelf created tries all the unlocked slots
  // again.
  if (!a || !s.networkConnected() || !s.signedIn() || !s.available()) return;
  for (int slot = 0; slot < kAchCount; ++slot) {
    if (!unlocked(a, slot) || a->_shelfPosted[slot]) continue;
    s.postAchievement(a->_achIds[slot], 100);
    // The flag lives in the manager, so a newly created shelf still finds it. AchManager::post
    // does not set it, so a slot posted at its unlock is posted once more from here.
    a->_shelfPosted[slot] = true;
  }
}

void AchShelf::onRelease() {
  if (!inside_frame(x) || waitingForLove()) return;
  Interact::onRelease();
}

void AchShelf::onAlarm(int n) {
  // The use alarm is handled entirely here and does not reach Interact; other alarms do.
  if (n == kInteractUse) {
    openTrophyOverlay();
    return;
  }
  Interact::onAlarm(n);
}

void AchShelf::onDraw() {
  drawSelf();
  const AchManager* a = achManager();
  for (int slot = 0; slot < kAchCount; ++slot)
    if (unlocked(a, slot))
      rt::drawSprite(rt::sprite(kMiniTrophies[slot]), 0, kMiniPos[slot].x, kMiniPos[slot].y);
}

void openTrophyOverlay() {
  const double cx = viewCentreX();
  rt::instanceCreate<ImgAchs>(cx, rt::roomHeight() / 2.0);
  g.normalMode = 0;
  g.interactAllowed = 0;
  g.conversationMode = 1;
  // The corner buttons are both hidden and barred from presses while the overlay is up.
  for (ButtonVerrinEsc* b : rt::instances<ButtonVerrinEsc>()) {
    b->visible = false;
    b->_allowed = 0;
  }
  stop_step();
  const AchManager* a = achManager();
  for (int slot = 0; slot < kAchCount; ++slot) {
    // This test also guards the sprite read below, since it fails for each slot when there is no
    // manager.
    if (!unlocked(a, slot)) continue;
    auto* t = rt::instanceCreate<Trophy>(cx - 512 + AchShelf::_shelfPos[slot].x,
                                         AchShelf::_shelfPos[slot].y);
    t->_id = slot;
    t->setSprite(a->_achSprites[slot]);
  }
}

}  // namespace velsor
