#include "characters/police_phone.h"

#include "characters/garcia.h"
#include "characters/inventory.h"
#include "characters/items.h"
#include "conversation/item_conv.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "exploration/verrin.h"
#include "shell/globals.h"
#include "shell/main_obj.h"

namespace velsor {

namespace {

void setPhoning(int v) {
  if (Verrin* d = detective()) d->phoning = v;
}

}  // namespace

void setPolicePhoneLifted(bool lifted) {
  for (PolicePhone* p : rt::instances<PolicePhone>())
    p->image_index = lifted ? PolicePhone::kLifted : PolicePhone::kAtRest;
}

void PolicePhone::onCreate() {
  Interact::onCreate();
  name = "policePhone";
  turnAllowed = 0;
  look_string = itemLook("policePhone");
  bad_string = itemBad("policePhone");
  image_xscale = image_yscale = 2;
  setSprite(rt::sprite("spr_policePhone"));
  image_index = kAtRest;
  image_speed = 0;
}

void PolicePhone::onAlarm(int n) {
  if (n == kInteractUse) {
    use();
    return;
  }
  Interact::onAlarm(n);
  if (n == kInteractAfterConv) afterCall();
}

void PolicePhone::use() {
  switch (g.act) {
    case 2:
      g.objClicked = this;
      if (g.garciaSpoken1 == 1 && g.loveCalled == 0) {
        name = "policePhone1";
        g.loveCalled = 1;
        setPhoning(1);
        startItemConv(name, 0, 0);
        image_index = kLifted;
      } else {
        name = "policePhone";
        startItemConv(name, 0, 0);
      }
      break;
    case 4:
      g.objClicked = this;
      if (search_for_item(Localizer::kKey) == 1 && g.loveReady == 0) {
        // The lab switches the localizer on for Garcia: his story talk, the
        // phone staying the object it is held on.
        name = "policePhone";
        if (Garcia* gc = garcia()) {
          g.npcClicked = gc;
          g.convsInds.set("garcia", 13);
          setPhoning(1);
          startUniConv(0, -1);
          image_index = kLifted;
        } else {
          startItemConv(name, 0, 0);
        }
      } else {
        name = "policePhone1";
        startItemConv(name, 0, 0);
      }
      break;
    case 3:
    case 5:
      g.objClicked = this;
      name = "policePhone";
      startItemConv(name, 0, 0);
      break;
    default:
      // Acts 1 and 6: nobody to call; the detective explores on.
      armMainTimer(kRestoreExploration, 1);
      break;
  }
}

void PolicePhone::afterCall() {
  if (g.act == 4 && search_for_item(Localizer::kKey) == 1) g.loveReady = 1;
  image_index = kAtRest;
  setPhoning(0);
}

}  // namespace velsor
