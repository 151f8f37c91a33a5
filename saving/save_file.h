// The save slots: "savefile1" to "savefile3" in the per-user data folder,
// plain text with one value a line, and the date and time of each slot's last
// save in section "Saves" of the settings file.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace velsor {

// 1 to 3 for "savefile1" to "savefile3", 0 for any other name.
int slotNumber(const std::string& slot);

// The running game as the text of a slot file.
std::string saveFileText();

// Writes the running game into the slot `saveSlot` names, then that slot's
// date and time (so a failed save keeps the old date). False when nothing
// could be written. Changes no game state.
bool saveGame();

// What a slot file holds, read leniently: every value a damaged or cut-short
// file lacks or garbles is mended to a playable one, and each mend is noted.
struct SaveData {
  std::string room;
  int openingAct = 0;
  std::vector<std::string> items;
  std::vector<int> convs;   // in the key table's order
  std::vector<int> quests;
  std::vector<int> story;   // 77 values
  std::array<int, 8> tapes{};
  std::array<std::string, 6> suspects;  // plain: "0" or the marker
  std::string taxi = "0";
  std::array<std::array<std::string, 4>, 6> grid;
  std::string showers = "0";
  std::vector<std::string> faults;  // what was mended, for the log
};
SaveData readSaveText(const std::string& text);

// Makes the inventory entry of a saved item key (hidden, persistent, not
// new) and appends it; an unknown key adds nothing. False then.
bool load_objects(const std::string& key);

// Throws the running game away and rebuilds the one in `saveSlot`, then goes
// to its room. A slot with no readable file is refused: false, and nothing
// changes.
bool loadGame();

}  // namespace velsor
