// RC4 over the character codes of a text, and the storage form of scrambled
// values in the settings and save files.
#pragma once

#include <string>

namespace velsor {

// RC4 run over the code points of UTF-8 text, with a fresh state each call:
// the same call scrambles and unscrambles. `key` must not be empty (an empty
// key gives the text back unchanged).
std::string rc4(const std::string& str, const std::string& key);

// Scrambled text holds any code, including 0 and line ends, so the files
// store it encoded as text that survives them. `encodeStored` and
// `decodeStored` are inverses; a damaged stored value decodes to false.
std::string encodeStored(const std::string& scrambled);
bool decodeStored(const std::string& stored, std::string& scrambled);

// rc4 then encode, and decode then rc4 (false on a damaged value).
std::string scrambleForStore(const std::string& plain, const std::string& key);
bool unscrambleFromStore(const std::string& stored, const std::string& key, std::string& plain);

}  // namespace velsor
