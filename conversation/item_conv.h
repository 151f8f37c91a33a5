// Item conversations (the detective and the robot talking about an object)
// and the one-phrase talk of the minor characters.
#pragma once

#include <string>
#include <vector>

namespace velsor {

// Starts the conversation about the object in `objClicked` under `key`;
// randomStart 1 starts at a random line, allActs 1 reads the all-acts file.
void startItemConv(const std::string& key, int randomStart, int allActs);
// Reads the object's lines into the running controller.
void loadItemConv(int act, const std::string& key, int allActs);

// The highest line a random start may pick for a key: 5 for "tvNormal" and
// "shower", 7 for "door_hotel_corr", 3 otherwise.
int randomStartMax(const std::string& key);
// The line a random draw from 0 to that maximum starts at (0 counts as 1).
inline int randomStartLine(int draw) { return draw <= 0 ? 1 : draw; }

// The character in `npcClicked` says one random phrase of `key`'s list.
void startMiscConv(const std::string& key);
// One phrase of the key's list ("" for a key without one).
std::string getMiscPhrase(const std::string& key);
// The phrase list of a minor character's key, or nullptr.
std::vector<std::string>* phraseList(const std::string& key);
// The keys with phrase lists, in the order the phrase file's headers are
// tested.
const std::vector<std::string>& phraseKeys();

}  // namespace velsor
