// The one settings file of the game, in the per-user data folder. Every
// reader and writer opens it through here, so every section (Settings, Axs,
// Saves, Standup) survives any one of them being written.
#pragma once

#include "runtime/files.h"

namespace velsor {

inline constexpr const char* kSettingsFile = "settings.ini";

inline rt::IniFile openSettings() { return rt::IniFile(rt::userPath(kSettingsFile)); }

}  // namespace velsor
