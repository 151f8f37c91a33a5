// The asset tables: every sprite, background, sound and font the code names is
// listed in assets/manifest.txt. Looking up a name that the manifest lacks
// gives an invalid id (drawing or playing it does nothing) and is remembered,
// so tests can fail on it; the game never crashes over a missing asset.
#pragma once

#include <set>
#include <unordered_map>
#include <string>
#include <vector>

#include "runtime/core.h"

namespace rt {

enum class SoundGroup { Music, Effects };

struct SpriteInfo {
  std::string name;
  int frames = 1;
  int width = 1, height = 1;  // of one frame
  double xorigin = 0, yorigin = 0;
  std::string file;  // PNG strip under the asset root, frames side by side
  bool loaded_at_runtime = false;
};

struct SoundInfo {
  std::string name;
  SoundGroup group = SoundGroup::Effects;
  int length_frames = 30;  // how long one play lasts
  std::string file;        // WAV or OGG under the asset root
};

struct FontInfo {
  std::string name;
  std::string file;  // TTF under the asset root or an absolute system path
  int size = 12;
  bool bold = false;
};

class AssetTable {
 public:
  // Reads a manifest. Lines: "sprite NAME frames=N w=W h=H ox=X oy=Y file=F",
  // "background NAME w=W h=H file=F", "sound NAME group=music|effects
  // len=FRAMES file=F", "font NAME file=F size=N". "#" starts a comment.
  // Returns false when the file could not be read; bad lines are skipped.
  bool loadManifest(const std::string& path);
  void clear();

  SpriteId sprite(const std::string& name) const;
  SoundId sound(const std::string& name) const;
  FontId font(const std::string& name) const;
  // Backgrounds are sprites of one frame.
  SpriteId background(const std::string& name) const { return sprite(name); }

  const SpriteInfo* spriteInfo(SpriteId s) const;
  const SoundInfo* soundInfo(SoundId s) const;
  const FontInfo* fontInfo(FontId f) const;
  const std::vector<SpriteInfo>& sprites() const { return sprites_; }
  const std::vector<SoundInfo>& sounds() const { return sounds_; }
  const std::vector<FontInfo>& fonts() const { return fonts_; }

  // Adds a sprite loaded from an image strip at run time. Returns its id.
  SpriteId addSprite(SpriteInfo info);
  // Deletes a sprite added at run time; its id then stays invalid.
  void deleteSprite(SpriteId s);

  // Names looked up but not in the manifest.
  const std::set<std::string>& missing() const { return missing_; }
  void clearMissing() { missing_.clear(); }

 private:
  std::vector<SpriteInfo> sprites_;
  std::vector<SoundInfo> sounds_;
  std::vector<FontInfo> fonts_;
  std::vector<bool> deleted_;
  std::unordered_map<std::string, int> spriteIndex_, soundIndex_, fontIndex_;
  mutable std::set<std::string> missing_;
};

// Lookups on the running engine's table.
SpriteId sprite(const std::string& name);
SoundId sound(const std::string& name);
FontId font(const std::string& name);
int spriteWidth(SpriteId s);
int spriteHeight(SpriteId s);
int spriteFrames(SpriteId s);
double spriteXOrigin(SpriteId s);
double spriteYOrigin(SpriteId s);
const std::string& spriteName(SpriteId s);
const std::string& soundName(SoundId s);

// Loads a sprite strip from an image file (a path the game gives, resolved
// under the asset root) with a frame count and an origin. Invalid id when the
// file cannot be read.
SpriteId spriteAdd(const std::string& gamePath, int frames, double xorigin, double yorigin);
void spriteDelete(SpriteId s);

}  // namespace rt
