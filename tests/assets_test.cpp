// The asset manifest against the game's code and the built asset root: every
// name the code uses is listed (and of the right kind), the manifest reads
// cleanly with the runtime's own table, and every entry has a usable file.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "support/sound_file.h"

namespace fs = std::filesystem;

namespace {

const std::string kRoot = VELSOR_ASSET_ROOT;
const std::string kSource = VELSOR_SOURCE_DIR;

struct Line {
  std::string kind, name;
  std::map<std::string, std::string> kv;
  int number = 0;
};

// Reads a list file the way the manifest is written: "KIND NAME key=value...",
// "#" comments.
std::vector<Line> readList(const std::string& path) {
  std::vector<Line> out;
  std::ifstream in(path);
  std::string text;
  int no = 0;
  while (std::getline(in, text)) {
    ++no;
    if (auto h = text.find('#'); h != std::string::npos) text.erase(h);
    std::istringstream ls(text);
    Line l;
    l.number = no;
    if (!(ls >> l.kind >> l.name)) continue;
    for (std::string tok; ls >> tok;) {
      auto eq = tok.find('=');
      l.kv[eq == std::string::npos ? tok : tok.substr(0, eq)] = eq == std::string::npos ? "" : tok.substr(eq + 1);
    }
    out.push_back(l);
  }
  return out;
}

int num(const Line& l, const std::string& key) {
  auto it = l.kv.find(key);
  return it == l.kv.end() ? -1 : std::atoi(it->second.c_str());
}

std::string fileOf(const Line& l) {
  if (auto it = l.kv.find("file"); it != l.kv.end()) return it->second;
  if (l.kind == "sprite") return "sprites/" + l.name + ".png";
  if (l.kind == "background") return "backgrounds/" + l.name + ".png";
  if (l.kind == "sound") return "sounds/" + l.name + ".wav";
  if (l.kind == "strip") return l.name;
  return "";
}

// The first max bytes of a file (all of it when it is shorter); "" when unreadable.
std::string readBytes(const std::string& path, size_t max = size_t(1) << 24) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec) return "";
  std::ifstream in(path, std::ios::binary);
  std::string s(std::min<size_t>(size, max), '\0');
  in.read(s.data(), static_cast<std::streamsize>(s.size()));
  s.resize(static_cast<size_t>(in.gcount()));
  return s;
}

uint32_t be32(const std::string& s, size_t at) {
  return uint32_t(uint8_t(s[at])) << 24 | uint32_t(uint8_t(s[at + 1])) << 16 | uint32_t(uint8_t(s[at + 2])) << 8 |
         uint32_t(uint8_t(s[at + 3]));
}

// The size of a PNG from its header; false when the file is no PNG.
bool pngSize(const std::string& path, int& w, int& h) {
  std::string b = readBytes(path, 24);
  if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0) return false;
  w = int(be32(b, 16));
  h = int(be32(b, 20));
  return true;
}

std::string join(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += "\n  " + x;
  return s;
}

struct ManifestTest : ::testing::Test {
  std::vector<Line> lines = readList(kSource + "/assets/manifest.txt");
  std::vector<Line> strips = readList(kSource + "/assets/strips.txt");
  std::map<std::string, std::string> kindOf;  // name -> kind
  void SetUp() override {
    ASSERT_FALSE(lines.empty()) << "assets/manifest.txt is missing or empty";
    for (const Line& l : lines) kindOf.emplace(l.name, l.kind);
  }
};

// The runtime reads the manifest with the values written in it: no line it
// would skip or misread (an unknown kind or key, a duplicate name, a number
// that is no number), and the music and effects groups are as the sound
// manager expects.
TEST_F(ManifestTest, ReadsCleanlyWithTheRuntimesTable) {
  rt::AssetTable table;
  ASSERT_TRUE(table.loadManifest(kRoot + "/manifest.txt"));

  const std::map<std::string, std::set<std::string>> keys = {
      {"sprite", {"frames", "w", "h", "ox", "oy", "file"}},
      {"background", {"w", "h", "file"}},
      {"sound", {"group", "len", "file"}},
      {"font", {"file", "size", "bold"}}};
  const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
  std::vector<std::string> bad;
  std::map<std::string, int> seen;
  int music = 0, effects = 0;
  for (const Line& l : lines) {
    std::string at = "line " + std::to_string(l.number) + " " + l.name;
    if (seen.count(l.name)) bad.push_back(at + ": also on line " + std::to_string(seen[l.name]));
    seen.emplace(l.name, l.number);
    auto k = keys.find(l.kind);
    if (k == keys.end()) {
      bad.push_back(at + ": unknown kind " + l.kind);
      continue;
    }
    for (const auto& [key, value] : l.kv) {
      if (!k->second.count(key)) bad.push_back(at + ": unknown key " + key);
      else if (key != "file" && key != "group" && !std::regex_match(value, number))
        bad.push_back(at + ": " + key + "=" + value + " is no number");
    }
    if (l.kind == "sprite" || l.kind == "background") {
      const rt::SpriteInfo* s = table.spriteInfo(table.sprite(l.name));
      if (!s) {
        bad.push_back(at + ": not in the runtime's table");
        continue;
      }
      if (s->width != num(l, "w") || s->height != num(l, "h") ||
          s->frames != (l.kind == "sprite" ? num(l, "frames") : 1))
        bad.push_back(at + ": size or frames read differently");
    } else if (l.kind == "sound") {
      const rt::SoundInfo* s = table.soundInfo(table.sound(l.name));
      std::string group = l.kv.count("group") ? l.kv.at("group") : "";
      if (group != "music" && group != "effects") bad.push_back(at + ": group must be music or effects");
      if (!s || s->length_frames != num(l, "len")) bad.push_back(at + ": length read differently");
      (group == "music" ? music : effects)++;
    } else if (l.kind == "font") {
      const rt::FontInfo* f = table.fontInfo(table.font(l.name));
      if (!f || f->size != num(l, "size")) bad.push_back(at + ": size read differently");
    }
  }
  EXPECT_TRUE(bad.empty()) << join(bad);
  EXPECT_TRUE(table.missing().empty());
  EXPECT_EQ(music, 25) << "the sound manager's music group";
  EXPECT_EQ(effects, 47) << "the sound manager's effects group";
}

// Every picture, sound, font and run-time strip has its file in the built asset
// root, of the size the manifest gives.
TEST_F(ManifestTest, EveryEntryHasItsFileInTheAssetRoot) {
  std::vector<Line> all = lines;
  all.insert(all.end(), strips.begin(), strips.end());
  std::vector<std::string> bad;
  for (const Line& l : all) {
    const std::string path = kRoot + "/" + fileOf(l);
    const std::string at = l.name + " (" + fileOf(l) + ")";
    if (l.kind == "sprite" || l.kind == "background" || l.kind == "strip") {
      int w = 0, h = 0;
      int frames = l.kind == "background" ? 1 : num(l, "frames");
      if (!pngSize(path, w, h)) bad.push_back(at + ": missing or not a PNG");
      else if (w != frames * num(l, "w") || h != num(l, "h"))
        bad.push_back(at + ": " + std::to_string(w) + "x" + std::to_string(h) + ", expected " +
                      std::to_string(frames * num(l, "w")) + "x" + std::to_string(num(l, "h")));
    } else if (l.kind == "sound") {
      std::string why;
      testsupport::SoundFile f;
      if (!testsupport::readSound(path, f, why)) {
        bad.push_back(at + ": " + why);
        continue;
      }
      const double frames = f.seconds() * 30;
      if (std::abs(frames - num(l, "len")) > 0.5)
        bad.push_back(at + ": lasts " + std::to_string(frames) + " frames, expected " + l.kv.at("len"));
    } else if (l.kind == "font") {
      std::string head = readBytes(kRoot + "/" + l.kv.at("file"), 4);
      if (head != std::string("\0\1\0\0", 4) && head != "OTTO" && head != "true")
        bad.push_back(at + ": " + l.kv.at("file") + " missing or not a TrueType font");
    }
  }
  EXPECT_TRUE(bad.empty()) << join(bad);
}

// Every room of the size table has its background, at half the room's size.
TEST_F(ManifestTest, EveryRoomHasItsBackgroundAtHalfSize) {
  auto rooms = readList(kSource + "/assets/rooms.txt");
  ASSERT_FALSE(rooms.empty());
  std::map<std::string, const Line*> byName;
  for (const Line& l : lines) byName[l.name] = &l;
  std::vector<std::string> bad;
  for (const Line& r : rooms) {
    std::string bg = r.kv.count("background") ? r.kv.at("background") : "";
    auto it = byName.find(bg);
    if (it == byName.end() || it->second->kind != "background") bad.push_back(r.name + ": no background " + bg);
    else if (num(*it->second, "w") * 2 != num(r, "w") || num(*it->second, "h") * 2 != num(r, "h"))
      bad.push_back(r.name + ": " + bg + " is not half the room's size");
  }
  EXPECT_TRUE(bad.empty()) << join(bad);
}

// Every asset name written as a string literal in the game's code is in the
// manifest, as the kind its prefix says. Names built at run time: a base that
// langSprite completes ("spr_logo_back" + "_EN") or that ends in "_"
// ("spr_interview_bot_" + "EN") needs both language variants; another literal
// ending in "_" must begin some listed name ("spr_balloon_" + size). Bare
// prefixes ("bg_" + a room) are covered by the room table above.
// Tests and benchmarks use names of their own and are not scanned.
TEST_F(ManifestTest, EveryNameTheCodeUsesIsListed) {
  const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  const std::regex assetName(R"((spr|snd|music|sound|fnt|bg|anim_bot)_[A-Za-z0-9_]*|spr[A-Z][A-Za-z0-9_]*)");
  auto wanted = [](const std::string& name) -> std::set<std::string> {
    if (name.rfind("snd_", 0) == 0 || name.rfind("music_", 0) == 0 || name.rfind("sound_", 0) == 0)
      return {"sound"};
    if (name.rfind("fnt_", 0) == 0) return {"font"};
    if (name.rfind("bg_", 0) == 0) return {"background"};
    return {"sprite", "background"};
  };
  const std::set<std::string> prefixes = {"spr_", "snd_", "music_", "sound_", "fnt_", "bg_", "anim_bot_"};

  std::vector<std::string> bad;
  int scanned = 0;
  for (const char* dir : {"runtime", "shell", "exploration", "conversation", "characters", "interview", "saving",
                          "standup", "game"}) {
    fs::path base = fs::path(kSource) / dir;
    if (!fs::exists(base)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(base)) {
      std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      ++scanned;
      std::string text = readBytes(entry.path().string());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), literal); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[1];
        if (prefixes.count(name) || !std::regex_match(name, assetName)) continue;
        std::string where = fs::relative(entry.path(), kSource).string() + ": \"" + name + "\"";
        std::vector<std::string> names = {name};
        if (!kindOf.count(name) && (kindOf.count(name + "_EN") || kindOf.count(name + "_PT"))) {
          names = {name + "_EN", name + "_PT"};  // a base for langSprite
        } else if (name.back() == '_') {
          if (kindOf.count(name + "EN") || kindOf.count(name + "PT")) {
            names = {name + "EN", name + "PT"};
          } else {
            // The start of names built at run time ("spr_balloon_" + size).
            auto next = kindOf.lower_bound(name);
            if (next == kindOf.end() || next->first.rfind(name, 0) != 0)
              bad.push_back(where + ": no listed name begins so");
            continue;
          }
        }
        for (const std::string& n : names) {
          auto k = kindOf.find(n);
          std::string what = where + (n == name ? "" : ": " + n);
          if (k == kindOf.end()) bad.push_back(what + " is not in the manifest");
          else if (!wanted(n).count(k->second)) bad.push_back(what + " is listed as a " + k->second);
        }
      }
    }
  }
  EXPECT_GT(scanned, 0);
  EXPECT_TRUE(bad.empty()) << join(bad);
}

// The pictures the stand-in generator still draws (the asset tool lists them
// as it builds the asset root). Every picture the game names is to be drawn
// by us. The cast is drawn already: a character's strip (the detective's,
// the robot's, every character's, the audience's, every run-time portrait
// and scene strip) left to a stand-in fails. For the rest, until the whole
// of the art is in, the list is reported, not failed.
constexpr bool kStandInsAreFaults = false;

TEST_F(ManifestTest, ReportsThePicturesStillDrawnAsStandIns) {
  std::ifstream in(kRoot + "/.assetgen/standins");
  ASSERT_TRUE(in) << "the asset tool wrote no list of stand-ins";
  std::set<std::string> left;
  for (std::string name; std::getline(in, name);)
    if (!name.empty()) left.insert(name);

  // The cast: the manifest's sections from the detective's to the
  // characters' shadows, the audience strip and the show's spectators, and
  // every run-time strip.
  std::set<std::string> cast;
  {
    std::ifstream m(kSource + "/assets/manifest.txt");
    bool inCast = false;
    for (std::string line; std::getline(m, line);) {
      if (line.rfind("# --- ", 0) == 0) inCast = line.find("The detective") != std::string::npos ||
                                                 line.find("The robot") != std::string::npos ||
                                                 line.find("Characters") != std::string::npos;
      std::istringstream ls(line);
      std::string kind, name;
      if (!(ls >> kind >> name) || kind != "sprite") continue;
      if (inCast || name.rfind("spr_crowd", 0) == 0 || name.rfind("spr_standup_spectator", 0) == 0 ||
          name == "spr_standup_kid")
        cast.insert(name);
    }
    for (const Line& l : strips) cast.insert(fs::path(l.name).filename().string());
  }
  ASSERT_GT(cast.size(), 100u);
  std::vector<std::string> castLeft, others;
  for (const auto& n : left) (cast.count(n) ? castLeft : others).push_back(n);
  EXPECT_TRUE(castLeft.empty()) << "characters drawn as stand-ins:" << join(castLeft);
  if (!others.empty()) std::printf("%zu pictures are still stand-ins:%s\n", others.size(), join(others).c_str());
  if (kStandInsAreFaults) {
    EXPECT_TRUE(others.empty()) << join(others);
  }
}

// A drawn strip of several frames animates: its frames are not all the same
// picture (a template whose expressions never change is a still copied).
TEST_F(ManifestTest, DrawnStripsChangeFromFrameToFrame) {
  std::set<std::string> standIns;
  {
    std::ifstream in(kRoot + "/.assetgen/standins");
    for (std::string name; std::getline(in, name);) standIns.insert(name);
  }
  std::vector<Line> all = lines;
  all.insert(all.end(), strips.begin(), strips.end());
  std::vector<std::string> bad;
  for (const Line& l : all) {
    if ((l.kind != "sprite" && l.kind != "strip") || num(l, "frames") < 2) continue;
    if (standIns.count(fs::path(l.name).filename().string())) continue;
    cairo_surface_t* s = cairo_image_surface_create_from_png((kRoot + "/" + fileOf(l)).c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      continue;  // a missing file is the test above's
    }
    const int fw = num(l, "w"), fh = num(l, "h"), frames = num(l, "frames");
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    auto same = [&](int a, int b) {
      for (int y = 0; y < fh; ++y)
        if (std::memcmp(d + y * stride + a * fw * 4, d + y * stride + b * fw * 4, size_t(fw) * 4) != 0) return false;
      return true;
    };
    bool moves = false;
    for (int f = 1; f < frames && !moves; ++f) moves = !same(0, f);
    if (!moves) bad.push_back(l.name + ": all " + std::to_string(frames) + " frames are the same");
    cairo_surface_destroy(s);
  }
  EXPECT_TRUE(bad.empty()) << join(bad);
}

}  // namespace
