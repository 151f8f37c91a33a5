/*
 * Shows the three save slots with their dates and a back button, and starts or loads a game from
 * the chosen one. openSlotScreen creates the objects and records in g.isNewGame which of the two
 * jobs the screen has. Each Slot fades in, takes a press once its allowed flag is 1, and carries
 * out the choice in act after a short alarm. Creation and later view changes both take their
 * positions from slotLayout, so the two agree.
 */
#include "saving/slot_screen.h"

#include <algorithm>
#include <cmath>

#include "runtime/draw.h"
#include "runtime/files.h"
#include "saving/save_file.h"
#include "shell/depths.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/main_obj.h"
#include "shell/newgame.h"
#include "shell/settings.h"

namespace velsor {

namespace {

constexpr double kSlotScale = 2;
constexpr int kAllowAfter = 5;  // frames after the screen opens
constexpr int kActDelay = 3;
// Frames each slot waits before its fade, so that they appear one after another from left to
// right.
constexpr int kFadeDelays[3] = {0, 5, 10};
constexpr const char* kSlotPictures[3] = {"spr_slot1", "spr_slot2", "spr_slot3"};

std::string slotFile(int number) { return "savefile" + std::to_string(number); }

// The pause menu's own buttons, which go when a load from the pause starts.
void removePauseButtons() {
  rt::instanceDestroyAll<ButtonLoadGame>();
  rt::instanceDestroyAll<ButtonOptionsMenu>();
  rt::instanceDestroyAll<ButtonSaveGame>();
  rt::instanceDestroyAll<ButtonQuitMenu>();
  rt::instanceDestroyAll<ButtonReturnGame>();
}

}  // namespace

// --- Layout ------------------------------------------------------------------------------------

double slotSpacing(double viewW, double viewH) {
  // Picks the distance between slots from the view's shape; a view without a size gets the wide
  // value, which also avoids dividing by zero.
  if (viewW <= 0 || viewH <= 0) return 192;
  const double ratio = viewW / viewH;
  // 4/3 has no exact double, so the ratio is compared with a small tolerance.
  if (std::abs(ratio - 4.0 / 3.0) < 1e-9) return 180;
  if (ratio > 4.0 / 3.0) return 192;
  // For views narrower than 4:3: a width of 600 gives 160, while a width of 300 gives 100, so the
  // outer slots' centres stay inside the view.
  return std::min(160.0, std::floor(viewW / 3));
}

// For a view at x 0, 1024 by 768, the centre is 512 and the spacing 180, so the slots stand at
// 332, 512 and 692.
SlotLayout slotLayout(const rt::View& v, bool again) {
  SlotLayout l;
  l.cx = v.x + v.w / 2;
  l.spacing = slotSpacing(v.w, v.h);
  l.slotX = {l.cx - l.spacing, l.cx, l.cx + l.spacing};
  l.labelY = l.slotY + (again ? 35 : 40);
  l.backX = l.cx;
  return l;
}

void placeSlotScreen() {
  // The label height depends on how the screen was opened, which is remembered only in the slots
  // themselves.
  bool again = false;
  for (Slot* s : rt::instances<Slot>()) again = again || s->again;
  const SlotLayout l = slotLayout(rt::view(), again);
  for (Slot* s : rt::instances<Slot>()) {
    // xPos has to move along with x, because onStep puts x back to xPos in pause mode. The clamp
    // keeps the index within 0 to 2.
    s->x = s->xPos = l.slotX[std::clamp(s->number, 1, 3) - 1];
    s->y = l.slotY;
  }
  for (SaveDate* d : rt::instances<SaveDate>()) {
    d->x = l.slotX[std::clamp(d->slot, 1, 3) - 1];
    d->y = l.labelY;
  }
  for (ButtonSlotBack* b : rt::instances<ButtonSlotBack>()) {
    b->x = l.backX;
    b->y = l.backY;
  }
  placeMakeSure();
}

// --- Opening and closing ------------------------------------------------------------------------

bool slotUsed(int number) { return rt::fileExists(rt::userPath(slotFile(number))); }

// Stricter than slotUsed: an existing but empty file counts as used, yet cannot be loaded.
bool slotLoadable(int number) {
  std::string text;
  return rt::readWholeFile(rt::userPath(slotFile(number)), text) && !text.empty();
}

void openSlotScreen(bool newGame, bool again) {
  {
    rt::IniFile ini = openSettings();
    for (int i = 0; i < 3; ++i) {
      // The key names must match those saveGame writes: saveDate1 to saveDate3 and saveTime1 to
      // saveTime3.
      g.dates[i] = ini.readString("Saves", "saveDate" + std::to_string(i + 1), "");
      g.times[i] = ini.readString("Saves", "saveTime" + std::to_string(i + 1), "");
    }
  }
  g.isNewGame = newGame ? 1 : 0;
  const SlotLayout l = slotLayout(rt::view(), again);
  for (int i = 0; i < 3; ++i) {
    auto* s = rt::instanceCreate<Slot>(l.slotX[i], l.slotY);
    s->number = i + 1;
    s->setSprite(rt::sprite(kSlotPictures[i]));
    s->xPos = s->x;
    s->counter = kFadeDelays[i];
    s->used = slotUsed(i + 1);
    s->again = again;
    // The first new-game screen takes presses on every slot after a moment;
    // otherwise an empty slot waits until it has faded in.
    if (s->used || (newGame && !again)) s->setAlarm(Slot::kAllowTimer, kAllowAfter);
    if (s->used) {
      auto* d = rt::instanceCreate<SaveDate>(s->x, l.labelY);
      d->slot = i + 1;
      d->dateStr = g.dates[i];
      d->timeStr = g.times[i];
      // The label stays hidden for the same number of frames as its slot waits; the first slot has
      // no delay, so its label shows at once.
      if (kFadeDelays[i] > 0) {
        d->visible = false;
        d->setAlarm(0, kFadeDelays[i]);
      }
    }
  }
  rt::instanceCreate<ButtonSlotBack>(l.backX, l.backY);
}

void removeSlotScreen() {
  rt::instanceDestroyAll<Slot>();
  rt::instanceDestroyAll<SaveDate>();
  rt::instanceDestroyAll<ButtonSlotBack>();
}

// --- Slot ----------------------------------------------------------------------------------------

void Slot::onCreate() {
  depth = kDepthMenu;
  image_speed = 0;
  image_xscale = image_yscale = kSlotScale;
  image_alpha = 0;
  alpha = 0;
}

void Slot::onStep() {
  if (g.pauseMode == 1) x = xPos;
  if (counter > 0) {
    --counter;
    return;
  }
  // alpha is let run past 1 while image_alpha is capped there, so going over 1 marks the end of
  // the fade.
  if (alpha > 1) {
    if (image_alpha < 1 || allowed == 0) {
      image_alpha = 1;
      // Faded in: it takes presses, unless a slot has been chosen already.
      bool chosen = false;
      for (Slot* s : rt::instances<Slot>()) chosen = chosen || s->_pressed == 1;
      if (!chosen) allowed = 1;
    }
    return;
  }
  alpha += 0.2;
  image_alpha = std::min(alpha, 1.0);
}

void Slot::onPress() {
  if (!visible || allowed != 1) return;
  // Stays 1 until act runs; onStep and onAlarm check it, so a slot that finishes fading in
  // meanwhile does not open for a second choice.
  _pressed = 1;
  // One choice per screen: a second slot pressed before the first one acts
  // would start or load a second game.
  for (Slot* s : rt::instances<Slot>()) {
    s->allowed = 0;
    s->setAlarm(kAllowTimer, -1);
  }
  setAlarm(kActionTimer, kActDelay);
}

void Slot::onAlarm(int n) {
  if (n == kAllowTimer) {
    for (Slot* s : rt::instances<Slot>())
      if (s->_pressed == 1) return;
    allowed = 1;
    return;
  }
  if (n == kActionTimer) act();
}

void Slot::act() {
  // Cleared first so that the slots can take presses again when a load is refused below.
  _pressed = 0;
  const std::string file = slotFile(number);
  if (g.isNewGame == 1) {
    g.saveSlot = file;
    // Asked before removeSlotScreen, which destroys this slot too; after that call only the local
    // result is used.
    const bool ask = slotUsed(number);
    removeSlotScreen();
    if (ask) {
      makeSure();
    } else {
      removeMainMenuButtons();
      newGame();
    }
    return;
  }
  // Loading: an empty (or unreadable) slot loads nothing and changes
  // nothing, so later saves keep going where they went.
  if (!slotLoadable(number)) {
    // Undoes the lock set in onPress. An empty slot that is still fading is left for onStep to
    // open.
    for (Slot* s : rt::instances<Slot>())
      if (s->image_alpha >= 1 || s->used) s->allowed = 1;
    return;
  }
  // loadGame finds its file through g.saveSlot, so the name is set first, and only for a slot that
  // can be read.
  g.saveSlot = file;
  if (g.pauseMode == 1) {
    clean_objects();
    g.pauseMode = 0;
    g.mainMenuMode = 1;
    removePauseButtons();
  } else {
    removeMainMenuButtons();
  }
  loadGame();
  removeSlotScreen();
}

void Slot::onViewChange(const rt::View&) { placeSlotScreen(); }

void Slot::onDraw() {
  // Frames 0 and 1 are an empty slot at rest and pressed, 2 and 3 the same for a used one.
  image_index = (used ? 2 : 0) + (_pressed == 1 ? 1 : 0);
  drawSelf();
}

void Slot::onDestroy() {
  // The labels go with the slots.
  rt::instanceDestroyAll<SaveDate>();
}

// --- Date label ---------------------------------------------------------------------------------

void SaveDate::onCreate() { depth = kDepthMenu; }

void SaveDate::onAlarm(int n) {
  if (n == 0) visible = true;
}

void SaveDate::onDraw() {
  // The fade advances with each drawing and reaches full strength after about five.
  alpha = std::min(alpha + 0.2, 1.0);
  rt::setFont(rt::font("fnt_baloon"));
  rt::setHAlign(rt::HAlign::Center);
  rt::setVAlign(rt::VAlign::Top);
  rt::drawTextExtColour(x, y, dateStr + "#" + timeStr, 30, 100, rt::c_black, alpha);
  // Restores left alignment, since the setting would otherwise carry over to text drawn later.
  rt::setHAlign(rt::HAlign::Left);
}

// --- Back -----------------------------------------------------------------------------------------

ButtonSlotBack::ButtonSlotBack() {
  singlePicture = "spr_slot_back";
  highlight = Highlight::PressedOrOver;
  clickAtPress = false;
  alpha = 1;
}

void ButtonSlotBack::onViewChange(const rt::View&) { placeSlotScreen(); }

// Goes back to the menu the screen came from: in pause mode the main object's timer brings the
// buttons back, otherwise the main menu's are shown at once.
void ButtonSlotBack::action() {
  rt::instanceDestroyAll<Slot>();
  rt::instanceDestroyAll<SaveDate>();
  if (g.pauseMode == 1) {
    armMainTimer(kShowPauseButtons, 1);
  } else {
    showMainMenuButtons();
  }
  rt::instanceDestroy(this);
}

}  // namespace velsor
