/*
 * Handles a hidden tape from hover to pick-up. A use arrives as a timer, and take() hides the
 * tape, counts it, keeps the first one as the inventory entry and marks the room's cell in
 * `vhsArray`.
 */
#include "characters/vhs.h"

#include "conversation/item_conv.h"
#include "conversation/texts.h"
#include "exploration/bot.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor {

// The position in the list is the index into `vhsArray`, so the order must not change: "rm_arcade"
// gives 2.
int tapeCellOf(const std::string& room) {
  static const char* const kRooms[8] = {"rm_gafBar",      "rm_restaurant", "rm_arcade", "rm_police",
                                        "rm_hotelRoom",   "rm_estrelaRoom", "set02",    "rm_brianRoom"};
  for (int c = 0; c < 8; ++c)
    if (room == kRooms[c]) return c;
  return -1;
}

void Vhs::onCreate() {
  Interact::onCreate();
  name = kKey;
  look_string = itemLook(name);
  item_string = itemDesc(name);
  over_string = itemOver(name);
  bad_string = itemBad(name);
  itemMenu_sprite = rt::sprite("spr_icon_vhs");
  setSprite(rt::sprite("spr_vhs"));
  image_index = idTag;
  // In the police station the tape starts out refused; timers 2 and 3 switch taking on and off.
  allowed = rt::roomName() == "rm_police" ? 0 : 1;
}

void Vhs::onStep() {
  Interact::onStep();
  // The `visible` test also keeps a taken tape from getting its room sprite back after take()
  // clears it.
  if (visible && allowed == 1 && !containsPoint(rt::mouseX(), rt::mouseY())) {
    setSpriteKeepFrame(rt::sprite("spr_vhs"));
    image_index = idTag;
  }
}

void Vhs::onRelease() {
  if (locked == 1) return;
  Interact::onRelease();
  if (g.conversationMode != 1) {
    setSpriteKeepFrame(rt::sprite("spr_vhs_over"));
    image_index = idTag;
  }
}

void Vhs::onAlarm(int n) {
  switch (n) {
    case kInteractUse: take(); break;
    case 2: allowed = 1; break;
    case 3: allowed = 0; break;
    default: Interact::onAlarm(n); break;
  }
}

void Vhs::take() {
  if (allowed != 1) return;
  play_catch();
  g.interactAllowed = 1;
  visible = false;
  g.vhsNumber += 1;
  // The count is already raised: the first find makes it 1 and enters here, the second makes it 2
  // and goes to the else branch.
  if (g.vhsNumber < 2) {
    // The first tape found stands for all of them in the inventory.
    x = y = 0;
    persistent = true;
    sprite_index = rt::SpriteId{};  // no room picture: it takes no press
    g.itemsList.emplace_back(this);
    startItemConv(name, 0, 1);
  } else {
    allowed = 0;
    g.objClicked.reset();
  }
  if (Bot* b = theBot()) {
    b->spriteChange = 1;
    b->setSprite(rt::sprite("anim_bot_catch"));
    b->image_index = 0;
  }
  const int cell = tapeCellOf(rt::roomName());
  if (cell >= 0) g.vhsArray[cell] = 1;
}

}  // namespace velsor
