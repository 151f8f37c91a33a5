/*
 * Defines the shared state and expands one macro list to list or reset its story values.
 */
#include "shell/globals.h"

namespace velsor {

Globals g;

void resetGlobals() {
  g = Globals{};
  // A fresh map has no keys, and set() would drop every write.
  g.convsInds.init(kConvKeys);
  g.questsInds.init(kQuestKeys);
}

std::vector<std::pair<const char*, int*>> storyValues() {
  std::vector<std::pair<const char*, int*>> out;
#define VELSOR_LIST_STORY(name, start) out.emplace_back(#name, &g.name);
  VELSOR_STORY_VALUES(VELSOR_LIST_STORY)
#undef VELSOR_LIST_STORY
  return out;
}

void resetStoryValues() {
#define VELSOR_RESET_STORY(name, start) g.name = start;
  VELSOR_STORY_VALUES(VELSOR_RESET_STORY)
#undef VELSOR_RESET_STORY
  g.vhsArray.fill(0);
}

}  // namespace velsor
