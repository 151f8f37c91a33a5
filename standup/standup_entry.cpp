#include "standup/standup_entry.h"

#include "shell/curtains.h"
#include "shell/depths.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/menu_buttons.h"
#include "shell/view.h"
#include "standup/mic.h"
#include "standup/standup_bot.h"
#include "standup/standup_menu.h"

namespace velsor {

namespace {
constexpr double kDepthEntry = kDepthMenu - 50;
constexpr const char* kRoom = "rm_standupBot";

// The menu's places in the room (the view is centred on the room).
constexpr double kMenuX = 512;
constexpr double kStartY = 150, kScoresY = 212, kQuitY = 274, kOptionsY = 340;
// Back stands under the score table's right side, clear of every menu
// button (the press that closes the table brings the menu back under it).
constexpr double kBackX = kMenuX + 150, kBackY = 350;
}  // namespace

// --- The entry screen ---------------------------------------------------------------------

void createStandUpEntry(double x, double y) {
  // The menu stays under the screen; a tap on the screen must not reach it.
  hideMainMenuButtons();
  rt::instanceCreate<StandUpInit>(x, y);
}

void StandUpInit::onCreate() {
  setSprite(rt::sprite("spr_standUpInit"));
  image_speed = 0;
  image_xscale = image_yscale = 2;
  depth = kDepthEntry;
  allowed = 0;
  auto* t = rt::instanceCreate<StdUpTitle>(x + 139, rt::roomHeight() / 2.0 - 100);
  t->entry = this;
  titleCard = t;
}

void StandUpInit::onDestroy() {
  if (rt::Instance* t = titleCard.get()) rt::instanceDestroy(t);
}

void StandUpInit::onGlobalPress() {
  if (!allowed) return;
  rt::gotoRoom(kRoom);
  rt::instanceDestroy(this);
}

void StdUpTitle::onCreate() {
  setSprite(rt::sprite(langSprite("spr_standUp_title")));
  image_index = 0;
  image_speed = 0;
  image_alpha = 0;
  depth = kDepthEntry - 1;
}

void StdUpTitle::onDestroy() {
  if (rt::Instance* p = prompt.get()) rt::instanceDestroy(p);
}

void StdUpTitle::onDraw() {
  drawSelf();
  if (showStart) return;
  if (tenths_ > 10) {
    alpha = 1;
    image_alpha = 1;
    showStart = 1;
    setAlarm(0, 1);
    return;
  }
  tenths_ += 2;
  alpha = tenths_ / 10.0;
  image_alpha = alpha > 1 ? 1 : alpha;
}

void StdUpTitle::onAlarm(int n) {
  if (n != 0) return;
  ButtonStartMenu* p = createStartPrompt(viewCentreX(), 340);
  p->depth = kDepthEntry - 2;
  prompt = p;
  if (StandUpInit* e = entry.get()) e->allowed = 1;
}

void standupEscape() {
  if (StandupBot* b = standupBot()) b->escape();
}

// --- The show room ------------------------------------------------------------------------------

void rm_standupBot_layout() {
  rt::instanceCreate<StandupMenu>(0, 0);
  rt::instanceCreate<StandupStartButton>(kMenuX, kStartY);
  rt::instanceCreate<StandupScoresButton>(kMenuX, kScoresY);
  rt::instanceCreate<StandupQuitButton>(kMenuX, kQuitY);
  rt::instanceCreate<StandupBackButton>(kBackX, kBackY);
  rt::instanceCreate<ButtonOptionsMenu>(kMenuX, kOptionsY);
}

void rm_standupBot_setup() {
  init_room();
  rt::instanceCreate<StandupMic>(standupMicX(), 288);
  // The curtains come closed from the menu; a room entered without them
  // hangs a closed pair.
  CurtainLeft* l = rt::instanceFirst<CurtainLeft>();
  CurtainRight* r = rt::instanceFirst<CurtainRight>();
  if (!l) l = rt::instanceCreate<CurtainLeft>(0, kCurtainY);
  if (!r) r = rt::instanceCreate<CurtainRight>(0, kCurtainY);
  for (Curtain* c : {static_cast<Curtain*>(l), static_cast<Curtain*>(r)}) {
    c->opening = 0;
    c->closing = 0;
    c->setAlarm(0, -1);
    c->x = c->closedPlace();
    c->y = kCurtainY;
  }
  g.curtainMode = 0;
  if (auto* o = rt::instanceFirst<ButtonOptionsMenu>()) {
    o->counter = 20;
    o->alpha = 0;
    o->image_alpha = 0;
  }
}

}  // namespace velsor
