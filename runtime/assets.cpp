/*
 * Fills the asset tables from the manifest, answers lookups by name or id, and adds and deletes
 * sprite strips at run time. An id is an index into a table, so entries are appended and flagged
 * as deleted but not taken out one by one. The free functions at the end work on the running
 * engine's table; for run-time strips they also keep the backend in step with it.
 */
#include "runtime/assets.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "runtime/engine.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace rt {

namespace {

// Splits each word at its first '=', so "file=a=b.png" gives the value "a=b.png". Words without
// '=' are skipped, a repeated key keeps its last value, and a value cannot contain spaces.
std::map<std::string, std::string> keyValues(std::istringstream& in) {
  std::map<std::string, std::string> kv;
  std::string tok;
  while (in >> tok) {
    size_t eq = tok.find('=');
    if (eq == std::string::npos) continue;
    kv[tok.substr(0, eq)] = tok.substr(eq + 1);
  }
  return kv;
}

// Parses as a real and cuts off the fraction, so "12.9" gives 12; a missing or unreadable value
// gives the default.
int toInt(const std::map<std::string, std::string>& kv, const char* k, int def) {
  auto it = kv.find(k);
  if (it == kv.end()) return def;
  double v;
  return parseReal(it->second, v) ? static_cast<int>(v) : def;
}

double toReal(const std::map<std::string, std::string>& kv, const char* k, double def) {
  auto it = kv.find(k);
  if (it == kv.end()) return def;
  double v;
  return parseReal(it->second, v) ? v : def;
}

std::string toStr(const std::map<std::string, std::string>& kv, const char* k, const std::string& def) {
  auto it = kv.find(k);
  return it == kv.end() ? def : it->second;
}

// Reads the width and height of a PNG from its header.
bool pngSize(const std::string& path, int& w, int& h) {
  std::ifstream in(path, std::ios::binary);
  // 24 bytes reach just far enough: the signature (8), the first chunk's length and type (4 each),
  // then width and height as 4-byte big-endian numbers. Width bytes 0, 0, 1, 64 give 256 + 64 =
  // 320.
  unsigned char hdr[24];
  if (!in.read(reinterpret_cast<char*>(hdr), 24)) return false;
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  for (int i = 0; i < 8; ++i)
    if (hdr[i] != sig[i]) return false;
  w = (hdr[16] << 24) | (hdr[17] << 16) | (hdr[18] << 8) | hdr[19];
  h = (hdr[20] << 24) | (hdr[21] << 16) | (hdr[22] << 8) | hdr[23];
  return w > 0 && h > 0;
}

// The name lookups return references, so an invalid id needs a string that outlives the call.
const std::string kEmpty;

}  // namespace

void AssetTable::clear() {
  sprites_.clear();
  sounds_.clear();
  fonts_.clear();
  deleted_.clear();
  spriteIndex_.clear();
  soundIndex_.clear();
  fontIndex_.clear();
  missing_.clear();
}

// Adds to what the tables already hold, so a name known from an earlier manifest keeps its first
// entry.
bool AssetTable::loadManifest(const std::string& path) {
  std::string bytes;
  if (!readWholeFile(path, bytes)) return false;
  for (std::string line : split(replaceAll(bytes, "\r\n", "\n"), '\n')) {
    size_t hash = line.find('#');
    if (hash != std::string::npos) line = line.substr(0, hash);
    std::istringstream in(line);
    std::string kind, name;
    if (!(in >> kind >> name)) continue;
    auto kv = keyValues(in);
    if (kind == "sprite" || kind == "background") {
      // Sprites and backgrounds share one index, so a background with the name of an earlier
      // sprite is skipped too.
      if (sprite(name).valid()) continue;  // first entry wins
      SpriteInfo s;
      s.name = name;
      // The lower bound of 1 turns "frames=0" or a negative count into a single frame.
      s.frames = std::max(1, toInt(kv, "frames", 1));
      s.width = std::max(1, toInt(kv, "w", 1));
      s.height = std::max(1, toInt(kv, "h", 1));
      s.xorigin = toReal(kv, "ox", 0);
      s.yorigin = toReal(kv, "oy", 0);
      s.file = toStr(kv, "file", (kind == "sprite" ? "sprites/" : "backgrounds/") + name + ".png");
      spriteIndex_[name] = static_cast<int>(sprites_.size());
      sprites_.push_back(s);
      deleted_.push_back(false);
    } else if (kind == "sound") {
      if (sound(name).valid()) continue;
      SoundInfo s;
      s.name = name;
      s.group = toStr(kv, "group", "effects") == "music" ? SoundGroup::Music : SoundGroup::Effects;
      s.length_frames = std::max(1, toInt(kv, "len", 30));
      s.file = toStr(kv, "file", "sounds/" + name + ".wav");
      soundIndex_[name] = static_cast<int>(sounds_.size());
      sounds_.push_back(s);
    } else if (kind == "font") {
      if (font(name).valid()) continue;
      FontInfo f;
      f.name = name;
      f.file = toStr(kv, "file", "fonts/DejaVuSans.ttf");
      f.size = std::max(1, toInt(kv, "size", 12));
      f.bold = toStr(kv, "bold", "0") == "1";
      fontIndex_[name] = static_cast<int>(fonts_.size());
      fonts_.push_back(f);
    }
  }
  // The duplicate checks above use the ordinary lookups, which note each new name as missing.
  // Without this clear, every name the manifest has just defined would be reported.
  missing_.clear();
  return true;
}

SpriteId AssetTable::sprite(const std::string& name) const {
  auto it = spriteIndex_.find(name);
  if (it != spriteIndex_.end() && !deleted_[it->second]) return SpriteId{it->second};
  if (!name.empty()) missing_.insert(name);
  return SpriteId{};
}

SoundId AssetTable::sound(const std::string& name) const {
  auto it = soundIndex_.find(name);
  if (it != soundIndex_.end()) return SoundId{it->second};
  if (!name.empty()) missing_.insert(name);
  return SoundId{};
}

FontId AssetTable::font(const std::string& name) const {
  auto it = fontIndex_.find(name);
  if (it != fontIndex_.end()) return FontId{it->second};
  if (!name.empty()) missing_.insert(name);
  return FontId{};
}

// The pointer leads into the vector, which may move when a sprite is added, so it must not be kept
// across addSprite or loadManifest.
const SpriteInfo* AssetTable::spriteInfo(SpriteId s) const {
  if (s.index < 0 || s.index >= static_cast<int>(sprites_.size()) || deleted_[s.index]) return nullptr;
  return &sprites_[s.index];
}
const SoundInfo* AssetTable::soundInfo(SoundId s) const {
  if (s.index < 0 || s.index >= static_cast<int>(sounds_.size())) return nullptr;
  return &sounds_[s.index];
}
const FontInfo* AssetTable::fontInfo(FontId f) const {
  if (f.index < 0 || f.index >= static_cast<int>(fonts_.size())) return nullptr;
  return &fonts_[f.index];
}

// The name is not entered in the index: a run-time strip is reached through the returned id, and a
// lookup by its name does not find it.
SpriteId AssetTable::addSprite(SpriteInfo info) {
  info.loaded_at_runtime = true;
  sprites_.push_back(std::move(info));
  deleted_.push_back(false);
  return SpriteId{static_cast<int>(sprites_.size() - 1)};
}

// Only flags the slot. Erasing it would shift the later entries and make their ids point to the
// wrong sprites.
void AssetTable::deleteSprite(SpriteId s) {
  if (s.index < 0 || s.index >= static_cast<int>(sprites_.size())) return;
  if (!sprites_[s.index].loaded_at_runtime) return;  // only strips loaded at run time
  deleted_[s.index] = true;
}

// --- Lookups on the running engine ----------------------------------------------

SpriteId sprite(const std::string& name) { return Engine::get().assets().sprite(name); }
SoundId sound(const std::string& name) { return Engine::get().assets().sound(name); }
FontId font(const std::string& name) { return Engine::get().assets().font(name); }

int spriteWidth(SpriteId s) {
  const SpriteInfo* i = Engine::get().assets().spriteInfo(s);
  return i ? i->width : 0;
}
int spriteHeight(SpriteId s) {
  const SpriteInfo* i = Engine::get().assets().spriteInfo(s);
  return i ? i->height : 0;
}
int spriteFrames(SpriteId s) {
  const SpriteInfo* i = Engine::get().assets().spriteInfo(s);
  return i ? i->frames : 0;
}
double spriteXOrigin(SpriteId s) {
  const SpriteInfo* i = Engine::get().assets().spriteInfo(s);
  return i ? i->xorigin : 0;
}
double spriteYOrigin(SpriteId s) {
  const SpriteInfo* i = Engine::get().assets().spriteInfo(s);
  return i ? i->yorigin : 0;
}
const std::string& spriteName(SpriteId s) {
  const SpriteInfo* i = Engine::get().assets().spriteInfo(s);
  return i ? i->name : kEmpty;
}
const std::string& soundName(SoundId s) {
  const SoundInfo* i = Engine::get().assets().soundInfo(s);
  return i ? i->name : kEmpty;
}

SpriteId spriteAdd(const std::string& gamePath, int frames, double xorigin, double yorigin) {
  std::string full = assetPath(gamePath);
  int w = 0, h = 0;
  if (full.empty() || frames < 1 || !pngSize(full, w, h)) return SpriteId{};
  SpriteInfo info;
  info.name = gamePath;
  info.frames = frames;
  // A strip 642 wide with 4 frames gives frames of 160, and the last 2 columns belong to none. The
  // lower bound covers a strip with fewer columns than frames.
  info.width = std::max(1, w / frames);
  info.height = h;
  info.xorigin = xorigin;
  info.yorigin = yorigin;
  info.file = full;
  Engine& e = Engine::get();
  SpriteId id = e.assets().addSprite(info);
  // The backend is given the id, so the table entry has to exist first; if the backend refuses the
  // strip, the entry is flagged deleted again.
  if (!e.backend().loadRuntimeSprite(id, info, full)) {
    e.assets().deleteSprite(id);
    return SpriteId{};
  }
  return id;
}

void spriteDelete(SpriteId s) {
  Engine& e = Engine::get();
  const SpriteInfo* i = e.assets().spriteInfo(s);
  // A second delete of the same id ends here, since spriteInfo gives null for a deleted sprite, so
  // the backend is told to free it once. Manifest sprites are left alone as well.
  if (!i || !i->loaded_at_runtime) return;
  e.backend().freeRuntimeSprite(s);
  e.assets().deleteSprite(s);
}

}  // namespace rt
