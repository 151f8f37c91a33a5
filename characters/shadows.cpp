/*
 * Places each character's shadow and keeps it with its owner. makeShadow() takes the starting
 * offset from shadowOffset(), sets the owner and runs onStep() once; from then on onStep() applies
 * the rule of the shadow's class.
 */
#include "characters/shadows.h"

#include <string>

#include "shell/globals.h"

namespace velsor {

ShadowOffset shadowOffset(const char* shadowObject, const std::string& room) {
  const std::string s = shadowObject;
  if (s == "kidShadow") return {0, 80};
  if (s == "loveShadow") return {0, 160};
  if (s == "manuelShadow") return {0, 114};
  if (s == "mariaShadow") return {-22, 112};
  if (s == "marisaShadow") return {0, 151};
  if (s == "tozeShadow") return room == "set01" ? ShadowOffset{10, 132} : ShadowOffset{0, 80};
  if (s == "stuartShadow") return {0, 122};
  if (s == "vilaLobosShadow") return {0, 93};
  // An unlisted shadow starts exactly at its owner's position.
  return {0, 0};
}

void CharacterShadow::onCreate() {
  sprite_index = rt::sprite(is<ManuelShadow>() ? "spr_manuel_shadow" : "spr_shadow02");
  image_speed = 0;
  image_xscale = image_yscale = 2;
}

void CharacterShadow::onStep() {
  Npc* o = owner.get();
  // The owner is still unset during creation, since makeShadow() assigns it only afterwards.
  if (!o) return;
  switch (rule()) {
    case Rule::ShownWithOwner:
      visible = o->visible;
      if (o->visible) x = o->x;
      break;
    case Rule::Love:
      visible = o->visible && g.vilaLobosSpoken1 == 1;
      if (o->visible) x = o->x - 5;
      break;
    case Rule::VisibleAsOwner:
      x = o->x;
      visible = o->visible;
      break;
    case Rule::Maria:
      // With Maria at x 300, scale 2 puts the shadow at 278 and scale -2 at 322.
      x = o->image_xscale >= 0 ? o->x - 22 : o->x + 22;
      break;
    case Rule::Stays:
      break;
    case Rule::FollowsX:
      x = o->x;
      break;
  }
}

void CharacterShadow::onRoomEnd() {
  // A lasting shadow stays only with an owner that stays.
  if (!followsPersistentOwner()) return;
  Npc* o = owner.get();
  if (!o || !o->persistent) rt::instanceDestroy(this);
}

}  // namespace velsor
