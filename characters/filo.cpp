/*
 * Sets up a character who talks but takes no interview or quest, and whose act-4 talk can end in
 * handing over an item.
 */
#include "characters/filo.h"

#include "characters/inventory.h"
#include "characters/items.h"
#include "characters/selectors.h"
#include "shell/globals.h"

namespace velsor {

void Filo::onCreate() {
  name = "filomena";
  npc_distance = 70;
  hasQuest = toQuest = hasInterview = interviewed = 0;
  locked = 0;
  anim_idle = rt::sprite("spr_filo_idle");
  anim_talk = rt::sprite("spr_filo_talk");
  setSprite(anim_idle);
  image_index = 0;
  image_speed = 0.264;
  image_xscale = image_yscale = 2;
  readTexts();
}

// She goes with the room whatever her persistence.
void Filo::onRoomEnd() { rt::instanceDestroy(this); }

bool Filo::releaseGuard() { return memberGuard(false, true); }

void Filo::talk() { filomena_startUniConv(); }

void Filo::afterTalk() {
  g.npcClicked.reset();
  // withLocal goes to 1 together with the hand-over, so another talk ending at index 3 gives no
  // second localizer.
  if (g.act == 4 && g.convsInds.get("filomena") == 3 && g.withLocal == 0) {
    g.withLocal = 1;
    handOverItem(Localizer::kKey);
  }
}

}  // namespace velsor
