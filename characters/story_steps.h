// Small steps the cast's hooks share: where the detective is, locking a
// group of characters and objects for a scene, a taxi called to carry a
// suspect to the police station, and the two-choice lines that several
// characters carry.
#pragma once

#include <initializer_list>
#include <string>

#include "runtime/engine.h"

namespace velsor {

class Npc;

// Whether the current room is `room`.
bool inRoom(const char* room);

// Sets `locked` on every character of these keys that is in the room.
void lockCharacters(std::initializer_list<const char*> keys, int locked);

// The first character of this key in the room, as a family member.
Npc* castMember(const std::string& key);

// A taxi drives in to take the detective and a suspect to the police
// station (`departure` set); the caller has set the suspect's take flag.
void callStoryTaxi();

// The detective's two lines of the two-choice balloon.
namespace starters {
const char* mainCase();      // "Maybe I should ask about the main case ..."
const char* garciasStick();  // "Maybe I should ask about Garcia's stick ..."
}  // namespace starters

}  // namespace velsor
