// The audience strip, the crowd cues and the animation cues.
#include "conversation/cues.h"

#include "characters/police_phone.h"
#include "characters/npc.h"
#include "characters/poses.h"
#include "conversation/uniconv.h"
#include "conversation/world_scene.h"
#include "conversation/world_seams.h"
#include "exploration/bot.h"
#include "exploration/verrin.h"
#include "runtime/text.h"
#include "shell/acts.h"
#include "shell/globals.h"
#include "shell/seams.h"
#include "shell/sound.h"

namespace velsor {

namespace {

// The type test comes before the static_cast because `g.crowd` is a reference to a plain instance.
// An empty reference and an instance of another class both give null, which `crowd_laugh` takes as
// "make a new strip".
Crowd* currentCrowd() {
  rt::Instance* c = g.crowd.get();
  return c && c->is<Crowd>() ? static_cast<Crowd*>(c) : nullptr;
}

// One of two sounds of a laugh table, with equal chance.
rt::SoundId pickOf(const std::vector<rt::SoundId>& table) {
  // An empty table gives a default id; the strip tests the id with `valid()` and stays silent
  // instead of playing it.
  if (table.empty()) return {};
  if (table.size() == 1) return table[0];
  return table[rt::random(1) < 0.5 ? 0 : 1];
}

void hideBalloon(rt::Ref<>& r) {
  if (rt::Instance* b = r.get()) b->visible = false;
}

}  // namespace

// --- The audience strip -----------------------------------------------------------

void Crowd::onCreate() {
  image_xscale = image_yscale = 2;
  image_speed = 0.264;
  depth = -50;
  sprite_index = rt::sprite("spr_crowd_murmur");
}

// Recentring each step keeps the strip in the middle of a moving view. While `hide` is 1 it also
// moves 2 pixels a step, about 60 in the 30 frames before alarm 1 removes it.
void Crowd::onStep() {
  x = scene::viewCentreX();
  if (hide == 1) y += 2;
}

// The alarms form a chain: 2 shows the reaction, 0 goes back to the murmur 90 frames later and
// starts the slide, and 1 destroys the strip after 30 more. Applause enters the chain at alarm 0.
void Crowd::onAlarm(int n) {
  switch (n) {
    case 2: {
      // A laugh that comes while the strip slides away brings it back up.
      hide = 0;
      y = 0;
      setAlarm(1, -1);
      visible = true;
      rt::SoundId snd;
      SoundManager* sm = soundManager();
      // The type is compared as text. A type without a branch here, such as "4", keeps the current
      // sprite and plays nothing, yet the strip still shows and leaves through alarm 0.
      if (laughType == "0") {
        setSprite(rt::sprite("spr_crowd_one"));
        if (sm) snd = pickOf(sm->laughsOneArray);
      } else if (laughType == "1") {
        setSprite(rt::sprite("spr_crowd_laugh"));
        if (sm) snd = pickOf(sm->laughsArray);
      } else if (laughType == "2") {
        setSprite(rt::sprite("spr_crowd_oh"));
        snd = rt::sound(kCrowdGasp);
      } else if (laughType == "3") {
        setSprite(rt::sprite("spr_crowd_uh"));
        snd = rt::sound(kCrowdGroan);
      }
      image_speed = 0.264;
      setAlarm(0, 90);
      if (snd.valid()) rt::audioPlay(snd, 1, false);
      break;
    }
    case 0:
      setSprite(rt::sprite("spr_crowd_murmur"));
      hide = 1;
      setAlarm(1, 30);
      break;
    case 1:
      // In the tutorial's first room, while there is no bot, the end of the strip is what wakes
      // the player through alarm 5.
      if (g.tutorial == 1 && rt::roomName() == "set00" && g.hasBot == 0)
        if (rt::Instance* p = g.player.get()) p->setAlarm(5, 1);
      // The test matters because `crowd_applaud` can point `g.crowd` at a newer strip while this
      // one is still running; the older one must not clear that reference.
      if (g.crowd == this) g.crowd.reset();  // none addressed until the next cue
      rt::instanceDestroy(this);
      break;
    default:
      break;
  }
}

// An addressed strip is reused, and a new one stays hidden until alarm 2. When the strip is
// sliding, its removal alarm is cancelled, since it would otherwise be destroyed before the
// 30-frame delay is over.
void crowd_laugh(int type) {
  Crowd* c = currentCrowd();
  if (!c) {
    c = rt::instanceCreate<Crowd>(scene::viewCentreX(), 0);
    c->visible = false;
    g.crowd = c;
  } else if (c->hide == 1) {
    // Sliding away: keep it until the new laugh shows.
    c->setAlarm(1, -1);
  }
  c->laughType = std::to_string(type);
  // Setting the alarm again restarts the delay, so of two cues within 30 frames only the later
  // type is played.
  c->setAlarm(2, 30);
}

// This makes a new strip even if one is addressed; the old one finishes on its own alarms. The
// applause sound is left out while an `ImgMoment` exists.
void crowd_applaud() {
  auto* c = rt::instanceCreate<Crowd>(scene::viewCentreX(), 0);
  c->visible = true;
  c->persistent = true;
  c->setSprite(rt::sprite("spr_crowd_clap"));
  c->image_speed = 0.264;
  c->setAlarm(0, 110);
  g.crowd = c;
  if (!rt::instanceExists<ImgMoment>()) play_applaud();
}

// --- Crowd cues ------------------------------------------------------------------------

void fireCrowdCue(const std::string& type) {
  // Types below 5 go to the strip, and negative ones are dropped. From 5 up the text itself is
  // compared, so "5" fires the catch but "05" matches nothing.
  double t = 0;
  if (rt::parseReal(type, t) && t < 5) {
    if (t >= 0) crowd_laugh(static_cast<int>(t));
    return;
  }
  Bot* bot = theBot();
  if (type == "5") {
    // The catch sound plays even without a bot; only the animation needs one.
    if (bot) {
      bot->spriteChange = 1;
      bot->setSprite(rt::sprite("anim_bot_catch"));
      bot->image_index = 0;
    }
    play_catch();
  } else if (type == "6") {
    if (rt::Instance* s = findCharacter("serafim"))
      if (CharacterPoses* p = posesOf(s))
        if (p->anim_suprise.valid()) s->setSprite(p->anim_suprise);
  } else if (type == "7") {
    if (Verrin* v = detective()) v->setSprite(rt::sprite("spr_verrinLaughs"));
  } else if (type == "8") {
    if (bot) bot->setSprite(rt::sprite("spr_bot_laugh"));
  } else if (type == "9") {
    if (rt::Instance* gc = findCharacter("garcia"))
      if (CharacterPoses* p = posesOf(gc))
        if (p->anim_laugh.valid()) gc->setSprite(p->anim_laugh);
  } else if (type == "10") {
    if (bot) {
      // Type 10 is a toggle: a bot showing the will goes back to idle, and in another pose it
      // takes the will out.
      const rt::SpriteId will = rt::sprite("spr_bot_will");
      bot->setSprite(bot->sprite_index == will ? rt::sprite("spr_bot_idle") : will);
    }
  }
}

void search_for_crowd(const std::string& line) {
  UniConv* u = currentUniConv();
  if (!u) return;
  // A cue may end the conversation; walk a copy.
  const std::vector<CuePair> cues = u->crowdList;
  // Matching goes on after a hit, so several cues on one line fire in list order.
  for (const CuePair& c : cues)
    if (c.index == line) fireCrowdCue(c.value);
}

void search_for_crowd(int line) { search_for_crowd(std::to_string(line)); }

// --- Animation cues -----------------------------------------------------------------------

void resumeConversation() {
  UniConv* u = currentUniConv();
  if (!u) return;
  u->allowed = 1;
  nextUniConv(u->cont + 1);
}

namespace {

// A cue that hands the line on at once, within the same tap.
void resumeAtOnce(bool openGate) {
  // With `openGate` false the gate keeps its state. The caller sets `nextLineAnim` first, because
  // the following line is presented during this call.
  UniConv* u = currentUniConv();
  if (!u) return;
  if (openGate) u->allowed = 1;
  nextUniConv(u->cont + 1);
}

// A held conversation waits until `resumeConversation` opens the gate again.
void holdGate() {
  if (UniConv* u = currentUniConv()) u->allowed = 0;
}

void botConvAnimation(const char* strip) {
  hideBalloon(g.verrin_baloon);
  if (Bot* b = theBot()) {
    b->animation = rt::sprite(strip);
    b->setAlarm(4, 1);
  }
}

}  // namespace

// Cues either hold the gate and leave the handing back to the end of their animation, or resume
// within this call. An unknown name changes nothing, neither the gate nor `nextLineAnim`.
void searchAnimationIndex(const std::string& name) {
  Verrin* v = detective();
  if (name == "anim_bot_box") {
    botConvAnimation("anim_bot_box");
    play_office();
    holdGate();
    g.nextLineAnim = 1;
  } else if (name == "anim_bot_open") {
    botConvAnimation("anim_bot_open");
    holdGate();
    g.nextLineAnim = 1;
  } else if (name == "anim_analepse") {
    hideBalloon(g.verrin_baloon);
    hideBalloon(g.npc_baloon);
    holdGate();
    g.nextLineAnim = 1;
    makeAnalepse(scene::viewCentreX(), rt::roomHeight() / 2.0);
  } else if (name == "anim_noLamp") {
    g.nextLineAnim = 2;
    if (rt::Instance* b = findCharacter("brian")) {
      if (CharacterPoses* p = posesOf(b)) p->withLamp = 0;
      if (b->is<Npc>() && static_cast<Npc*>(b)->anim_idle.valid())
        b->setSprite(static_cast<Npc*>(b)->anim_idle);
    }
    resumeAtOnce(false);
  } else if (name == "anim_verrin_noPhone") {
    g.nextLineAnim = 0;
    if (v) {
      v->phoning = 0;
      v->setSprite(rt::sprite("spr_verrinConv"));
    }
    resumeAtOnce(false);
  } else if (name == "anim_garcia_phone_off") {
    g.nextLineAnim = 2;
    // The phone is put down even when Garcia is not found, as it is separate from his pose.
    setPolicePhoneLifted(false);
    if (rt::Instance* gc = findCharacter("garcia")) {
      if (CharacterPoses* p = posesOf(gc)) p->phoning = 0;
      if (gc->is<Npc>() && static_cast<Npc*>(gc)->anim_talk.valid())
        gc->setSprite(static_cast<Npc*>(gc)->anim_talk);
    }
    resumeAtOnce(false);
  } else if (name == "anim_quest01_start" || name == "anim_quest02_start" ||
             name == "anim_quest03_start" || name == "anim_quest01_end") {
    holdGate();
    g.nextLineAnim = name == "anim_quest02_start" ? 0 : 1;
    showTitle(name == "anim_quest01_start"   ? "quest01"
              : name == "anim_quest02_start" ? "quest02"
              : name == "anim_quest03_start" ? "quest03"
                                             : "questEnd");
  } else if (name == "firstFlash" || name == "secondFlash") {
    holdGate();
    g.nextLineAnim = name == "firstFlash" ? 1 : 8;
    makeWhiteFlash(name == "firstFlash" ? 1 : 2);
  } else if (name == "anim_toze_rising") {
    g.nextLineAnim = 2;
    resumeAtOnce(true);
  } else if (name == "verrinExits") {
    holdGate();
    g.nextLineAnim = 1;
    // The view is released from following before the detective walks off; his negative x scale
    // mirrors the sprite for direction 180.
    g.view_allowed = 0;
    if (v) {
      v->setSprite(rt::sprite("spr_verrinCool"));
      v->image_xscale = -2;
      v->verrinExits = 1;
      v->setSpeedDirection(4.22, 180);
    }
  } else if (name == "anim_verrin_turns") {
    holdGate();
    g.nextLineAnim = 1;
    if (v) v->setAlarm(6, 30);
  } else if (name == "anim_verrin_waking") {
    holdGate();
    g.nextLineAnim = 1;
    hideBalloon(g.npc_baloon);
    if (v) {
      v->setSprite(rt::sprite("spr_verrinWaking"));
      v->image_index = 0;
    }
  } else if (name == "anim_verrin_rising") {
    holdGate();
    g.nextLineAnim = 3;
    hideBalloon(g.verrin_baloon);
    if (v) {
      v->setSprite(rt::sprite("spr_verrinRising"));
      v->image_index = 0;
    }
  }
}

void searchForAnimation(const std::string& line) {
  UniConv* u = currentUniConv();
  if (!u) return;
  // Only the first match runs. The name is copied because the cue may free the list it stands in,
  // and the return keeps the loop from touching that list again.
  for (const CuePair& c : u->animationList) {
    if (c.index == line) {
      const std::string name = c.value;  // the cue may end the controller
      searchAnimationIndex(name);
      return;
    }
  }
}

void searchForAnimation(int line) { searchForAnimation(std::to_string(line)); }

}  // namespace velsor
