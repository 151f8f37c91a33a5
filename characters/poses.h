// Idle and talk poses: while a conversation runs the character who speaks
// shows its talking pose and everybody else rests.
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor {

// The special poses some characters carry besides `anim_idle` and
// `anim_talk`. A character with any of them derives from this as well as
// from the character family; the pose routines and the cues find it there.
struct CharacterPoses {
  virtual ~CharacterPoses() = default;
  int phoning = 0;     // garcia: on the phone, nobody changes his pose
  int withLamp = -1;   // brian: holding his lamp (only 1 counts)
  int isSinging = 0;   // the fado singer
  rt::SpriteId anim_lamp, anim_low, anim_laugh, anim_suprise, anim_phone, anim_sing;
};

// The talking pose of one character, chosen by its key.
void npc_talk(rt::Instance* character);
// Brian's lamp pose (`anim_lamp`), shown when a talk with him opens in his
// room; nothing for a character without one.
void npc_lampPose(rt::Instance* character);
// Every character present back to its resting pose; nothing while no
// partner is set (`npcClicked` -1). "all" is the only argument passed.
void npc_idle(const std::string& which = "all");

// The special poses of a character, or nullptr when it has none.
CharacterPoses* posesOf(rt::Instance* character);
// The first character of the family with this key, or nullptr.
rt::Instance* findCharacter(const std::string& key);

}  // namespace velsor
