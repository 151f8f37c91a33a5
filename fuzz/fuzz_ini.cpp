// The settings store on any text: it never fails, and what it writes back
// reads back the same, section by section and key by key.
#include "runtime/files.h"
#include "support/fuzz_support.h"

using fuzzsupport::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzsupport::bytes(data, size);
  rt::IniFile ini = rt::IniFile::fromText(text);
  const std::string written = ini.text();
  const rt::IniFile again = rt::IniFile::fromText(written);
  require(again.text() == written, "the written store reads back the same");
  for (const auto& s : ini.sections())
    for (const auto& [k, v] : s.entries) require(again.readString(s.name, k, v + "x") == v, "every key keeps its value");
  // The game's own reads and writes on it.
  (void)ini.readReal("Settings", "musicVolume", 1);
  ini.writeString("Axs", "ET", text.substr(0, 64));
  ini.writeReal("Settings", "soundsVolume", 0.3);
  ini.deleteKey("Saves", "saveDate1");
  const rt::IniFile third = rt::IniFile::fromText(ini.text());
  require(third.readString("Settings", "soundsVolume", "") == "0.3", "a written number reads back");
  return 0;
}
