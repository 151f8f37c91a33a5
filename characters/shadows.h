// The shadows that follow eight of the characters: each one lies a drawing
// layer behind its owner and keeps to it by its own rule. The owner makes its
// shadow at its creation (makeShadow) and removes it when it goes.
//
//   void Manuel::onCreate() { ...; makeShadow<ManuelShadow>(*this); }
#pragma once

#include "characters/npc.h"
#include "runtime/engine.h"

namespace velsor {

class CharacterShadow : public rt::Instance {
  RT_OBJECT(CharacterShadow, rt::Instance, "npcShadow")
 public:
  rt::Ref<Npc> owner;
  void onCreate() override;
  void onStep() override;
  void onRoomEnd() override;

 protected:
  enum class Rule {
    ShownWithOwner,   // kid: while the owner shows, at its x and shown; else hidden
    Love,             // at the owner's x - 5, shown once vilaLobosSpoken1 is 1
    VisibleAsOwner,   // at the owner's x, visible exactly when the owner is
    Maria,            // 22 behind her by her facing
    Stays,            // where it was made
    FollowsX,         // at the owner's x
  };
  virtual Rule rule() const = 0;
  // Whether it lasts while its owner is persistent (an interviewee on its way
  // to or from the interview room); the others go with the room.
  virtual bool followsPersistentOwner() const { return false; }

 public:
  bool lasting() const { return followsPersistentOwner(); }
};

#define VELSOR_SHADOW(Cls, objName, theRule, lasting)                      \
  class Cls : public CharacterShadow {                                     \
    RT_OBJECT(Cls, CharacterShadow, objName)                               \
   protected:                                                              \
    Rule rule() const override { return Rule::theRule; }                   \
    bool followsPersistentOwner() const override { return lasting; }       \
  };
VELSOR_SHADOW(KidShadow, "kidShadow", ShownWithOwner, false)
VELSOR_SHADOW(LoveShadow, "loveShadow", Love, true)
VELSOR_SHADOW(ManuelShadow, "manuelShadow", VisibleAsOwner, true)
VELSOR_SHADOW(MariaShadow, "mariaShadow", Maria, false)
VELSOR_SHADOW(MarisaShadow, "marisaShadow", Stays, false)
VELSOR_SHADOW(TozeShadow, "tozeShadow", Stays, false)
VELSOR_SHADOW(StuartShadow, "stuartShadow", FollowsX, false)
VELSOR_SHADOW(VilaLobosShadow, "vilaLobosShadow", VisibleAsOwner, true)
#undef VELSOR_SHADOW

// Where a shadow is made, from its owner's position.
struct ShadowOffset {
  double dx, dy;
};
ShadowOffset shadowOffset(const char* shadowObject, const std::string& room);

// Makes the owner's shadow, stores it in the owner's `shadow` and returns it.
template <class S>
S* makeShadow(Npc& owner) {
  const ShadowOffset o = shadowOffset(S::staticType().name, rt::roomName());
  S* s = rt::instanceCreate<S>(owner.x + o.dx, owner.y + o.dy);
  s->owner = &owner;
  s->depth = owner.depth + 1;
  s->persistent = s->lasting();
  owner.shadow = s;
  s->onStep();  // its rule applies from the start
  return s;
}

}  // namespace velsor
