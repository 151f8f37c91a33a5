#include "shell/config.h"

#include <memory>

#include "runtime/files.h"

namespace velsor {

namespace {

struct ConfigCache {
  std::string path;  // the file the cache was read from
  std::unique_ptr<rt::IniFile> ini;
};

ConfigCache& cache() {
  static ConfigCache c;
  return c;
}

}  // namespace

std::string configValue(const std::string& section, const std::string& key, const std::string& def) {
  ConfigCache& c = cache();
  // Read once; a different asset root (a test's own) reads its own file.
  std::string path = rt::assetPath("config.ini");
  if (!c.ini || c.path != path) {
    c.ini = std::make_unique<rt::IniFile>(path);
    c.path = path;
  }
  std::string v = c.ini->readString(section, key, "");
  return v.empty() ? def : v;
}

void reloadConfig() { cache().ini.reset(); }

}  // namespace velsor
