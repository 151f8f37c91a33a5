// The interactable base, as far as the detective needs it: its creation and
// the after-conversation timer. Selection, the highlight and the door timers
// are the object ring's side of the base and are filled in with the rings.
#include "conversation/interact.h"

#include "shell/globals.h"

namespace velsor {

void Interact::onCreate() {
  image_index = 0;
  image_speed = 0;
  persistent = false;
}

void Interact::onPress() {}
void Interact::onRelease() {}
void Interact::onGlobalRelease() {}
void Interact::onStep() {}

void Interact::onAlarm(int n) {
  if (n == kInteractAfterConv) g.objClicked.reset();
}

}  // namespace velsor
