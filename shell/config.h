// The game's own configuration file (shipped in the asset root as
// "config.ini"): the scrambling keys, the achievements service identifiers,
// the crowdfunding address and the expected data-file digests.
#pragma once

#include <string>

namespace velsor {

// A value of the configuration file; `def` when the file or the key is
// missing or the value is empty. The file is read once and cached.
std::string configValue(const std::string& section, const std::string& key,
                        const std::string& def = "");
// Forgets the cached file (tests that write their own asset root).
void reloadConfig();

}  // namespace velsor
