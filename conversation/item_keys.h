// Every key the item-text file must hold a record for: the characters, the
// items, the scenery and the doors the game names.
#pragma once

#include <string>
#include <vector>

namespace velsor {

const std::vector<std::string>& characterTextKeys();
const std::vector<std::string>& itemTextKeysOfItems();   // the inventory items
const std::vector<std::string>& sceneryTextKeys();
const std::vector<std::string>& doorTextKeys();
// All of them.
std::vector<std::string> requiredItemTextKeys();

// The speakers a code-11 line may name.
const std::vector<std::string>& otherSpeakerKeys();

}  // namespace velsor
