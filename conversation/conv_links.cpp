/*
 * Holds one shared set of replaceable callbacks through which a conversation reaches the rest of
 * the game, and finds instances by their key. The set is built with its defaults on first use, and
 * callers go through convLinks() to call or replace an entry. Both key helpers go through nameOf,
 * so replacing that link changes what they find.
 */
#include "conversation/conv_links.h"

#include "characters/actor_seams.h"
#include "characters/npc.h"
#include "conversation/interact.h"
#include "conversation/uniconv.h"
#include "exploration/verrin.h"
#include "runtime/engine.h"
#include "runtime/system.h"
#include "shell/globals.h"
#include "shell/seams.h"

namespace velsor {

namespace {

ConvLinks defaults() {
  ConvLinks l;
  // Returns a pointer to the instance's own field, not a copy, so it is good only as long as the
  // instance lives.
  l.nameOf = [](rt::Instance& i) -> std::string* {
    if (CharacterFields* c = characterFields(&i)) return &c->name;
    if (i.is<Interact>()) return &static_cast<Interact&>(i).name;
    return nullptr;
  };
  l.detectivePhoning = [] {
    rt::Instance* p = g.player.get();
    return p && p->is<Verrin>() && static_cast<Verrin*>(p)->phoning == 1;
  };
  l.objectTurns = [](rt::Instance& i) { return !i.is<Interact>() || static_cast<Interact&>(i).turnAllowed == 1; };
  l.talkPose = [](rt::Instance& i) {
    if (i.is<Npc>() && static_cast<Npc&>(i).anim_talk.valid()) i.setSprite(static_cast<Npc&>(i).anim_talk);
  };
  l.idleAll = [] { npc_idle("all"); };
  l.lampPose = [](rt::Instance&) {};
  l.robotRests = [](rt::Instance&) {};
  l.stepAside = [] { startUniConv_phase2(); };
  l.crowdCues = [](int) {};
  l.animationCue = [](int line) { playCueAtOnce(line); };
  l.clearButtons = [] { clearButtons(); };
  l.clearClicked = [] {
    rt::forEachInstance<rt::Instance>([](rt::Instance& i) {
      if (CharacterFields* c = characterFields(&i)) c->clicked = 0;
      if (i.is<Interact>()) static_cast<Interact&>(i).clicked = 0;
    });
  };
  l.taxiMenu = [] {};
  l.officeExitTaxi = [] {};
  l.interviewOpens = [](rt::Instance&) {};
  l.robotPhrases = [](const std::string&, const std::string&) {};
  l.randomInt = [](int n) { return rt::irandom(n); };
  return l;
}

}  // namespace

ConvLinks& convLinks() {
  static ConvLinks links = defaults();
  return links;
}

// Assigns into the same object, so references already taken from convLinks() stay valid but see
// the default callbacks.
void resetConvLinks() { convLinks() = defaults(); }

std::string keyOf(rt::Instance* i) {
  if (!i) return "";
  std::string* n = convLinks().nameOf(*i);
  return n ? *n : std::string();
}

rt::Instance* findByKey(const std::string& key) {
  // Without this test an empty key would match the first instance whose name is empty.
  if (key.empty()) return nullptr;
  // Either spelling finds either name: asking for "toze1" also returns an instance named "toze".
  const bool toze = key == "toze" || key == "toze1";
  // The key comes from a data file's text: whoever carries it.
  return rt::findInstance<rt::Instance>([&](rt::Instance& i) {
    const std::string* k = convLinks().nameOf(i);
    return k && (*k == key || (toze && (*k == "toze" || *k == "toze1")));
  });
}

}  // namespace velsor
