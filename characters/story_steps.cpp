/*
 * Gives the cast's hooks thin helpers over the room name, the character list, the taxi and the
 * translated lines.
 */
#include "characters/story_steps.h"

#include "characters/npc.h"
#include "shell/globals.h"
#include "shell/seams.h"

namespace velsor {

bool inRoom(const char* room) { return rt::roomName() == room; }

void lockCharacters(std::initializer_list<const char*> keys, int locked) {
  // Matches the current `name`, so a renamed character answers only to its new key. Several
  // matches are all set, and 0 unlocks them.
  for (Npc* n : rt::instances<Npc>())
    for (const char* k : keys)
      if (n->name == k) n->locked = locked;
}

Npc* castMember(const std::string& key) { return characterByKey(key); }

void callStoryTaxi() { taxiArrives(); }

namespace starters {
const char* mainCase() {
  return tr("Maybe I should ask about the main case ...", "Talvez seja melhor falar do caso principal ...");
}
const char* garciasStick() {
  return tr("Maybe I should ask about Garcia's stick ...", "Talvez saiba alguma coisa do pau do Garcia ...");
}
}  // namespace starters

}  // namespace velsor
