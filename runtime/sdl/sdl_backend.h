// The desktop backend: one resizable window on SDL2, PNG strips through
// SDL2_image, TrueType text through SDL2_ttf and sound through SDL2_mixer.
// Only this folder includes SDL headers; the game sees rt::Backend.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct Mix_Chunk;
typedef struct _TTF_Font TTF_Font;

namespace rt {

// The per-user folder for settings and saves (SDL's preference path for this
// game), without a trailing slash. Created when missing; "." when SDL cannot
// name one.
std::string sdlUserDir();
// The folder that holds the running executable, without a trailing slash;
// empty when SDL cannot tell.
std::string sdlBaseDir();

class SdlAudio : public AudioOut {
 public:
  static constexpr int kChannels = 32;

  // Opens the device; false (and silence from then on) when there is none.
  bool open(const std::string& assetRoot);
  void close();
  bool isOpen() const { return open_; }

  void start(int voice, const SoundInfo& s, bool loop, double volume) override;
  void stop(int voice) override;
  void setVolume(int voice, double volume) override;
  void pause(int voice) override;
  void resume(int voice) override;

 private:
  Mix_Chunk* chunk(const SoundInfo& s);
  int channelOf(int voice) const;
  // Lets go of decoded sounds no channel is playing (never `keep`) until the
  // cache is back under its budget.
  void trimCache(const Mix_Chunk* keep);

  // Decoded sounds stay for their next play, up to this many bytes (a tune
  // of half a minute is about 5 MB at the device's rate).
  static constexpr size_t kCacheBytes = size_t(64) << 20;

  bool open_ = false;
  std::string root_;
  // nullptr marks a file that could not be read (not tried again).
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  size_t cachedBytes_ = 0;
  int voiceOn_[kChannels] = {};  // the voice each channel last started, 0 for none
};

class SdlBackend : public Backend {
 public:
  struct Options {
    int width = 1280, height = 720;
    std::string title = "Hotel Velsor";
  };
  SdlBackend();
  explicit SdlBackend(Options opt);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Asks the running game to close as if its window were closed. Safe to call
  // from a signal handler.
  static void requestQuit();

  bool init(const AssetTable& assets, const std::string& assetRoot) override;
  void shutdown() override;
  void pollEvents(std::vector<InputEvent>& out) override;
  void render(const FrameToRender& frame) override;
  AudioOut& audio() override { return audio_; }
  int windowWidth() const override;
  int windowHeight() const override;
  int displayWidth() const override;
  int displayHeight() const override;
  std::string systemLanguage() const override;
  void setWindowMouse(double wx, double wy) override;
  void openUrl(const std::string& url) override;
  bool networkConnected() const override { return false; }
  double textWidth(const FontInfo* f, const std::string& line) const override;
  double lineHeight(const FontInfo* f) const override;
  bool loadRuntimeSprite(SpriteId id, const SpriteInfo& info, const std::string& fullPath) override;
  void freeRuntimeSprite(SpriteId id) override;
  void flushTextures() override;
  bool realTime() const override { return true; }

 private:
  struct Tex {
    SDL_Texture* tex = nullptr;  // nullptr: the file could not be loaded
    int w = 0, h = 0;
    bool opaque = false;  // every pixel fully opaque: drawn without blending
  };
  struct TextTex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };
  // Room to surface mapping of the frame being drawn.
  struct Xf {
    double vx, vy, kx, ky;
    double sx(double x) const { return (x - vx) * kx; }
    double sy(double y) const { return (y - vy) * ky; }
  };

  const Tex* spriteTexture(SpriteId id);
  Tex loadTexture(const std::string& path);
  TTF_Font* fontFor(const FontInfo* f) const;
  const TextTex* textTexture(TTF_Font* font, const FontInfo* f, const std::string& line);
  void ensureSurface(int w, int h);
  void drawSprite(const DrawCmd& c, const Xf& xf);
  void drawText(const DrawCmd& c, const Xf& xf);
  void drawRect(const DrawCmd& c, const Xf& xf);
  void drawFan(const DrawCmd& c, const Xf& xf);
  void dropTextCache(bool all);
  std::string resolve(const std::string& file) const;

  Options opt_;
  bool sdlUp_ = false, imgUp_ = false, ttfUp_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* surface_ = nullptr;
  int surfW_ = 0, surfH_ = 0;
  const AssetTable* assets_ = nullptr;
  std::string root_;
  std::unordered_map<int, Tex> textures_;  // manifest sprites, by index
  std::unordered_map<int, Tex> runtime_;   // strips loaded at run time, by index
  mutable std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // nullptr: unreadable
  std::unordered_map<std::string, TextTex> texts_;
  uint64_t frameNo_ = 0;  // frames rendered
  // The picture the window shows: a frame that would show it again is
  // neither rendered nor presented.
  FrameMemory shown_;
  int64_t touchFinger_ = -1;  // the finger that acts as the pointer
  bool haveTouch_ = false;
  SdlAudio audio_;
};

}  // namespace rt
