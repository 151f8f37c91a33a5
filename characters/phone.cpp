#include "characters/phone.h"

#include "characters/love.h"
#include "conversation/cues.h"
#include "conversation/item_conv.h"
#include "conversation/texts.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "exploration/verrin.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace velsor {

namespace {

void setPhoning(int v) {
  if (Verrin* d = detective()) d->phoning = v;
}

}  // namespace

void Phone::onCreate() {
  Interact::onCreate();
  name = "phone";
  turnAllowed = 0;
  look_string = itemLook("phone");
  bad_string = g.act == 3 ? itemBad("phone") : itemDesc("phone");
  item_string = itemDesc("phone");
  over_string = itemOver("phone");
  image_xscale = image_yscale = 2;
  setSprite(rt::sprite("spr_phone"));
  image_index = 0;
  image_speed = 0;
  if (g.phoneGarcia == 1) ring();
}

void Phone::ring() {
  setSprite(rt::sprite("spr_phone_ring"));
  image_speed = 0.264;
}

bool Phone::ringing() const { return sprite_index.valid() && sprite_index == rt::sprite("spr_phone_ring"); }

void Phone::onStep() {
  // The lens lights what it passes over; a lifted receiver stays lifted.
  if (!ringing() && lensOut() && static_cast<int>(image_index) != 2) image_index = 0;
}

void Phone::onRelease() {
  // In act 3, between the detective's call and Love's arrival, the robot is
  // on its way in: the phone stays put.
  if (g.act == 3 && g.loveSpoken == 0 && !love())
    if (rt::Instance* b = g.bot.get(); b && b->visible) return;
  Interact::onRelease();
}

void Phone::onAlarm(int n) {
  if (n == kInteractUse) {
    use();
    return;
  }
  Interact::onAlarm(n);
  if (n == kInteractAfterConv) afterCall();
}

void Phone::use() {
  inCall_ = true;
  g.objClicked = this;
  image_index = 2;
  if (g.act == 2) {
    if (g.phoneGarcia == 1) {
      // Garcia on the line.
      name = "phone";
      setSprite(rt::sprite("spr_phone"));
      image_index = 2;
      image_speed = 0;
      setPhoning(1);
      stop_phone();
    } else if (g.garciaSpoken1 == 1 && g.loveCalled == 0 && !love()) {
      name = "phone2";
      g.loveCalled = 1;
      setPhoning(1);
    } else {
      name = "phone1";
    }
  } else if (g.act == 3) {
    if (g.loveCalled == 1) {
      name = "phone2";
    } else {
      setPhoning(1);
      name = "phone1";
    }
    if (Verrin* d = detective()) d->image_xscale = d->x > x ? -2 : 2;
  } else {
    name = "phone";
  }
  startItemConv(name, 0, 0);
}

void Phone::afterCall() {
  inCall_ = false;
  image_index = 0;
  setPhoning(0);
  if (g.act == 2) {
    if (g.phoneGarcia == 1) {
      g.garciaReady = 1;
      g.phoneGarcia = 0;
      // The call is over: no ring is left behind it.
      stop_phone();
      setSprite(rt::sprite("spr_phone"));
      image_index = 0;
      image_speed = 0;
    } else if (g.loveCalled == 1 && !love() && g.loveInterviewed2 == 0) {
      if (DoorLeft* door = rt::instanceFirst<DoorLeft>()) door->setAlarm(kInteractOpen, 1);
      if (Love* l = rt::instanceCreate<Love>(220, g.loveHeight)) l->walkInAfterCall();
    }
  } else if (g.act == 3) {
    Bot* b = theBot();
    if (g.loveSpoken == 0 && b && !b->visible) {
      // The robot comes back through the door, to applause.
      b->visible = true;
      g.hasBot = 1;
      b->x = 236;
      rt::Instance* d = g.player.get();
      b->startApproachWalk(d ? d->x - g.bot_distance : 236);
      crowd_applaud();
    }
  }
}

void restartOfficePhoneRing() {
  Phone* phone = rt::instanceFirst<Phone>();
  if (phone && phone->inCall()) return;
  if (phone) phone->ring();
  play_phone();
}

}  // namespace velsor
