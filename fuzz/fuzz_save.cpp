// The save-file reader on any text: every value comes out playable (a room
// the game has, the act in range, every table full length), whatever the
// file held.
#include <algorithm>

#include "saving/save_file.h"
#include "shell/globals.h"
#include "support/fuzz_support.h"

using fuzzsupport::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The scrambling keys come from the asset folder's configuration.
  (void)fuzzsupport::bootedGame();
  const velsor::SaveData d = velsor::readSaveText(fuzzsupport::bytes(data, size));
  require(!d.room.empty() && d.room.size() < 40, "a room name");
  require(d.openingAct == 0 || d.openingAct == 1, "the act-opening flag");
  require(d.convs.size() == velsor::kConvKeys.size(), "every conversation index");
  require(d.quests.size() == velsor::kQuestKeys.size(), "every quest index");
  require(d.story.size() == 77, "every story value");
  for (int c : d.convs) require(c >= 1, "conversation indices start at 1");
  for (int q : d.quests) require(q >= 1, "quest indices start at 1");
  for (int v : d.story) require(v >= 0, "story values are not negative");
  require(d.story[0] >= 1 && d.story[0] <= 6, "the act");
  for (int t : d.tapes) require(t == 0 || t == 1, "tape flags");
  for (size_t i = 0; i < d.items.size(); ++i)
    require(std::find(d.items.begin() + static_cast<long>(i) + 1, d.items.end(), d.items[i]) == d.items.end(),
            "each item once");
  return 0;
}
