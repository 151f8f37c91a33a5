// npc_talk and npc_idle, with the characters whose poses have exceptions.
#include "characters/poses.h"

#include "characters/npc.h"
#include "shell/globals.h"

namespace velsor {

namespace {

bool isCameo(const std::string& k) {
  return k == "breck" || k == "pell" || k == "sevrik" || k == "tavin" || k == "orlo" || k == "tamsk";
}

bool stuartLow() { return g.act == 4 && g.loveJailed == 1 && g.brianJailed == 0; }

void show(Npc& n, rt::SpriteId s) {
  if (!s.valid()) return;
  // A pose change never changes a character's size or facing.
  const double xs = n.image_xscale, ys = n.image_yscale;
  n.setSprite(s);
  n.image_xscale = xs;
  n.image_yscale = ys;
}

void idleOne(Npc& n) {
  CharacterPoses* p = posesOf(&n);
  const std::string& k = n.name;
  if (k == "garcia") {
    if (!(p && p->phoning == 1)) show(n, n.anim_idle);
  } else if (k == "estrela") {
    show(n, n.anim_idle);
    if (rt::roomName() == "rm_estrelaRoom" && findCharacter("garcia") && g.withKid == 0)
      n.image_xscale = -2;
  } else if (k == "brian") {
    show(n, p && p->withLamp == 1 ? p->anim_lamp : n.anim_idle);
  } else if (k == "stuart") {
    show(n, p && stuartLow() ? p->anim_low : n.anim_idle);
  } else if (k == "marisa") {
    rt::Instance* partner = g.npcClicked.get();
    const bool isPartner = partner && partner->is<Npc>() && static_cast<Npc*>(partner)->name == "marisa";
    if (isPartner && !(p && p->isSinging == 1)) show(n, n.anim_idle);
  } else if (isCameo(k)) {
    show(n, rt::sprite("spr_" + k + "_idle"));
  } else if (k == "serafim" || k == "love" || k == "filomena" || k == "manuel" || k == "tony" ||
             k == "kid" || k == "vilaLobos" || k == "maria" || k == "toze" || k == "toze1" ||
             k == "antonio" || k == "bob") {
    show(n, n.anim_idle);
  }
}

}  // namespace

CharacterPoses* posesOf(rt::Instance* c) { return dynamic_cast<CharacterPoses*>(c); }

rt::Instance* findCharacter(const std::string& key) {
  for (Npc* n : rt::instances<Npc>())
    if (n->name == key) return n;
  return nullptr;
}

void npc_talk(rt::Instance* c) {
  if (!c || !c->is<Npc>()) return;
  Npc& n = *static_cast<Npc*>(c);
  CharacterPoses* p = posesOf(c);
  const std::string& k = n.name;
  if (k == "garcia") {
    if (!(p && p->phoning == 1)) show(n, n.anim_talk);
  } else if (k == "brian") {
    show(n, p && p->withLamp == 1 ? p->anim_lamp : n.anim_talk);
  } else if (k == "stuart") {
    show(n, p && stuartLow() ? p->anim_low : n.anim_talk);
  } else if (isCameo(k)) {
    show(n, rt::sprite("spr_" + k + "_talk"));
  } else if (k == "bob" || k == "estrela" || k == "love" || k == "manuel" || k == "kid" ||
             k == "serafim" || k == "filomena" || k == "tony" || k == "marisa" ||
             k == "vilaLobos" || k == "maria" || k == "antonio" || k == "toze" || k == "toze1") {
    show(n, n.anim_talk);
  }
}

void npc_lampPose(rt::Instance* c) {
  if (!c || !c->is<Npc>()) return;
  if (CharacterPoses* p = posesOf(c)) show(*static_cast<Npc*>(c), p->anim_lamp);
}

void npc_idle(const std::string& which) {
  if (!g.npcClicked.get()) return;
  for (Npc* n : rt::instances<Npc>())
    if (which == "all" || n->name == which) idleOne(*n);
}

}  // namespace velsor
