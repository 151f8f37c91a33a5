/*
 * Opens the window, turns SDL events into the game's input events, draws frames and plays sounds.
 * A frame is drawn from its command list into an off-screen surface of the game's own size, and
 * that surface is then scaled onto the window; a frame that would show the same picture again is
 * skipped. Textures, fonts, text lines and decoded sounds load on first use and stay in caches,
 * where a null entry stands for a failed load. SDL textures belong to the renderer, so they must
 * be destroyed before it and rebuilt after a device reset. init must succeed before anything is
 * drawn, and shutdown undoes whatever part of it was reached.
 */
#include "runtime/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "runtime/text.h"

namespace rt {

namespace {

// Shared by the whole process, since requestQuit is static. pollEvents reads and clears it in one
// step, so several requests between two polls give one Quit from here.
std::atomic<bool> gQuitRequested{false};
// A lock inside a signal handler could deadlock with the thread it interrupted, so the build fails
// where the flag would need one.
static_assert(std::atomic<bool>::is_always_lock_free, "the quit flag is set from a signal handler");

// Text lines not drawn for this many frames leave the cache.
constexpr uint64_t kTextKeepFrames = 90;

// Colours are packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0. Alpha is clamped to
// 0..1 before scaling, so 0.5 becomes 127.5 and rounds to 128, and a value above 1 cannot wrap
// round in the 8-bit field.
SDL_Color sdlColour(Colour c, double alpha) {
  SDL_Color out;
  out.r = static_cast<Uint8>((c >> 16) & 0xFF);
  out.g = static_cast<Uint8>((c >> 8) & 0xFF);
  out.b = static_cast<Uint8>(c & 0xFF);
  out.a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return out;
}

// Any mode without a case of its own, Normal included, falls back to plain alpha blending.
SDL_BlendMode sdlBlend(BlendMode m) {
  switch (m) {
    case BlendMode::Add: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
    default: return SDL_BLENDMODE_BLEND;
  }
}

// Several physical keys share one game key: the keypad's Enter counts as Enter, and the Back key
// of a phone or browser as Backspace. Unlisted keys still arrive, as Key::Other.
Key mapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_a: return Key::A;
    case SDLK_d: return Key::D;
    case SDLK_w: return Key::W;
    case SDLK_s: return Key::S;
    default: return Key::Other;
  }
}

// Fixed-pitch guess used when a font file cannot be opened, so layout stays
// sane without it.
double guessWidth(const FontInfo* f, const std::string& line) {
  // Counts characters, not bytes, so accented letters weigh the same as plain ones. Ten characters
  // at size 20 give 10 * 20 * 0.55 = 110; a null font counts as size 12.
  return static_cast<double>(utf8Length(line)) * (f ? f->size : 12) * 0.55;
}

}  // namespace

std::string sdlUserDir() {
  char* p = SDL_GetPrefPath("velsor", "HotelVelsor");
  if (!p) return ".";
  // SDL allocated the path, so it is copied before SDL_free. The loop below stops at one
  // character, which keeps a bare "/" intact.
  std::string dir = p;
  SDL_free(p);
  while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  return dir;
}

std::string sdlBaseDir() {
  char* p = SDL_GetBasePath();
  if (!p) return "";
  std::string dir = p;
  SDL_free(p);
  while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  return dir;
}

// --- Audio ------------------------------------------------------------------------------

bool SdlAudio::open(const std::string& assetRoot) {
  // Stored even when the device is already open, so a later call can still change where relative
  // sound names are looked up.
  root_ = assetRoot;
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "no audio: %s\n", SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "no audio device: %s\n", Mix_GetError());
    // Undoes the steps above in reverse, so a later open starts afresh.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The mixer must have exactly as many channels as voiceOn_ has entries, because a channel number
  // is used directly as the index.
  Mix_AllocateChannels(kChannels);
  // Voices left over from an earlier session must not match channels of the new one.
  std::fill(std::begin(voiceOn_), std::end(voiceOn_), 0);
  open_ = true;
  return true;
}

void SdlAudio::close() {
  if (!open_) return;
  // Every channel is halted first, as the chunks freed next may still be playing.
  Mix_HaltChannel(-1);
  for (auto& kv : chunks_)
    if (kv.second) Mix_FreeChunk(kv.second);
  // The null markers go too, so a file that failed to load is tried again after the next open.
  chunks_.clear();
  cachedBytes_ = 0;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

// Returns the decoded sound, loading it on first use; null when the file could not be read. The
// cache keeps ownership, and the key is the name as listed, not the full path.
Mix_Chunk* SdlAudio::chunk(const SoundInfo& s) {
  auto it = chunks_.find(s.file);
  if (it != chunks_.end()) return it->second;
  std::filesystem::path p(s.file);
  std::string full = p.is_absolute() || root_.empty() ? s.file : root_ + "/" + s.file;
  Mix_Chunk* c = Mix_LoadWAV(full.c_str());
  chunks_[s.file] = c;
  if (c) {
    // alen is the decoded length in bytes, which is what the budget counts, not the size of the
    // file on disk.
    cachedBytes_ += c->alen;
    trimCache(c);
  }
  return c;
}

// Walks the map in its own order, not by age, and stops as soon as the total fits. If everything
// left is playing or is `keep`, the cache stays over its budget until a later load trims it again.
void SdlAudio::trimCache(const Mix_Chunk* keep) {
  for (auto it = chunks_.begin(); it != chunks_.end() && cachedBytes_ > kCacheBytes;) {
    Mix_Chunk* c = it->second;
    // A paused channel counts as playing.
    bool busy = !c || c == keep;
    // Mix_GetChunk still names the last chunk after a channel has finished, so Mix_Playing has to
    // be asked as well.
    for (int ch = 0; ch < kChannels && !busy; ++ch) busy = Mix_Playing(ch) && Mix_GetChunk(ch) == c;
    if (busy) {
      ++it;
      continue;
    }
    // The length must be read before the chunk is freed.
    cachedBytes_ -= c->alen;
    Mix_FreeChunk(c);
    it = chunks_.erase(it);
  }
}

int SdlAudio::channelOf(int voice) const {
  // Zero marks a channel without a voice, so looking up voice 0 would otherwise find an unused
  // channel.
  if (voice <= 0) return -1;
  for (int c = 0; c < kChannels; ++c)
    if (voiceOn_[c] == voice) return c;
  // A voice that was dropped, stopped or replaced ends up here, and the callers then do nothing.
  // One that merely finished keeps its entry until its channel is used again.
  return -1;
}

void SdlAudio::start(int voice, const SoundInfo& s, bool loop, double volume) {
  if (!open_) return;
  Mix_Chunk* c = chunk(s);
  if (!c) return;
  // Channel -1 asks for any free one. The loop count is the number of repeats: -1 repeats without
  // end, 0 plays once.
  int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (ch < 0 || ch >= kChannels) return;  // every channel busy: this one is dropped
  // A channel freed by a finished sound may be reused: the old voice loses it.
  voiceOn_[ch] = voice;
  // A channel keeps its volume from sound to sound, so it is set at each start. MIX_MAX_VOLUME is
  // 128, so 0.5 gives 64.
  Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void SdlAudio::stop(int voice) {
  int ch = channelOf(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  // Clearing the entry makes later calls for this voice do nothing.
  voiceOn_[ch] = 0;
}

void SdlAudio::setVolume(int voice, double volume) {
  int ch = channelOf(voice);
  if (ch < 0) return;
  Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void SdlAudio::pause(int voice) {
  int ch = channelOf(voice);
  if (ch >= 0) Mix_Pause(ch);
}

void SdlAudio::resume(int voice) {
  int ch = channelOf(voice);
  if (ch >= 0) Mix_Resume(ch);
}

// --- Window and renderer --------------------------------------------------------------

SdlBackend::SdlBackend() : SdlBackend(Options{}) {}
SdlBackend::SdlBackend(Options opt) : opt_(std::move(opt)) {}
SdlBackend::~SdlBackend() { shutdown(); }

// Makes no SDL call, only an atomic store; the next pollEvents turns it into a Quit event.
void SdlBackend::requestQuit() { gQuitRequested.store(true); }

bool SdlBackend::init(const AssetTable& assets, const std::string& assetRoot) {
  // Only the pointer is kept, so the table must outlive its use here. A call with the window
  // already open just swaps the table and the root.
  assets_ = &assets;
  root_ = assetRoot;
  if (window_) return true;
  // Quit signals are the executable's business (it turns them into a quit).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "SDL could not start: %s\n", SDL_GetError());
    return false;
  }
  // These flags record which libraries came up, so that shutdown, also used on the failure paths
  // below, closes only those.
  sdlUp_ = true;
  // A missing PNG or font library does not stop the start: sprites are then not drawn, and text is
  // measured by guess and left out.
  imgUp_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  ttfUp_ = TTF_Init() == 0;
  window_ = SDL_CreateWindow(opt_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt_.width,
                             opt_.height, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    shutdown();
    return false;
  }
  // Both attempts ask for render targets, because each frame is first drawn into a texture. The
  // software renderer is the fallback when no accelerated one can be made.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    shutdown();
    return false;
  }
  audio_.open(assetRoot);  // the game runs silent without a device
  return true;
}

// Can be called at any stage and more than once, as the destructor does after an explicit call:
// each handle is tested and then reset. The order matters: textures go before the renderer, which
// would free them itself, the renderer before its window, and fonts before TTF_Quit.
void SdlBackend::shutdown() {
  audio_.close();
  dropTextCache(true);
  for (auto* m : {&textures_, &runtime_})
    for (auto& kv : *m)
      if (kv.second.tex) SDL_DestroyTexture(kv.second.tex);
  textures_.clear();
  runtime_.clear();
  for (auto& kv : fonts_)
    if (kv.second) TTF_CloseFont(kv.second);
  fonts_.clear();
  if (surface_) SDL_DestroyTexture(surface_);
  surface_ = nullptr;
  surfW_ = surfH_ = 0;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (ttfUp_) TTF_Quit();
  ttfUp_ = false;
  if (imgUp_) IMG_Quit();
  imgUp_ = false;
  if (sdlUp_) SDL_Quit();
  sdlUp_ = false;
}

int SdlBackend::windowWidth() const {
  // Without a window the configured size is the answer. The result is at least 1, since render
  // divides by it.
  int w = opt_.width, h = opt_.height;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return std::max(1, w);
}

int SdlBackend::windowHeight() const {
  int w = opt_.width, h = opt_.height;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return std::max(1, h);
}

int SdlBackend::displayWidth() const {
  SDL_DisplayMode m;
  // Asks about the display the window is on. A negative index means SDL could not tell, and the
  // first display is used instead.
  int d = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetCurrentDisplayMode(d < 0 ? 0 : d, &m) != 0) return windowWidth();
  return std::max(1, m.w);
}

int SdlBackend::displayHeight() const {
  SDL_DisplayMode m;
  int d = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetCurrentDisplayMode(d < 0 ? 0 : d, &m) != 0) return windowHeight();
  return std::max(1, m.h);
}

std::string SdlBackend::systemLanguage() const {
  std::string lang;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) lang = locales[0].language;
    SDL_free(locales);
  }
  // Only the first, most preferred locale is looked at. "DE" becomes "de", while an empty code or
  // one with a non-letter in its first two places becomes "en".
  if (lang.size() > 2) lang = lang.substr(0, 2);
  // The cast to unsigned char is needed because the character functions are undefined for negative
  // values, which a plain char may hold.
  for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lang.size() != 2 || !std::isalpha(static_cast<unsigned char>(lang[0])) ||
      !std::isalpha(static_cast<unsigned char>(lang[1])))
    return "en";
  return lang;
}

void SdlBackend::setWindowMouse(double wx, double wy) {
  if (window_) SDL_WarpMouseInWindow(window_, static_cast<int>(std::lround(wx)), static_cast<int>(std::lround(wy)));
}

void SdlBackend::openUrl(const std::string& url) {
  if (!url.empty()) SDL_OpenURL(url.c_str());
}

// --- Input ---------------------------------------------------------------------------------

void SdlBackend::pollEvents(std::vector<InputEvent>& out) {
  // Events are appended; `out` is not cleared here.
  if (gQuitRequested.exchange(false)) out.push_back({InputEvent::Quit, 0, 0, Key::None});
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        out.push_back({InputEvent::Quit, 0, 0, Key::None});
        break;
      case SDL_WINDOWEVENT:
        // Closing the last window normally makes SDL send SDL_QUIT as well, so one click may yield
        // two Quit events and the receiver must accept repeats.
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.push_back({InputEvent::Quit, 0, 0, Key::None});
        // The window size is read when asked; whatever may have spoilt the
        // window's picture has the next frame drawn again.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_RESIZED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
          shown_.forget();
        break;
      // Only the contents of target textures are lost here, not the textures. Drawing one full
      // frame restores the surface.
      case SDL_RENDER_TARGETS_RESET:
        shown_.forget();
        break;
      case SDL_RENDER_DEVICE_RESET:
        shown_.forget();
        // Every texture went with the device; they load again when drawn.
        flushTextures();
        // flushTextures spares these strips, so they are dropped separately. With no entry left,
        // spriteTexture loads each again when it is next drawn.
        for (auto& kv : runtime_)
          if (kv.second.tex) SDL_DestroyTexture(kv.second.tex);
        runtime_.clear();
        if (surface_) SDL_DestroyTexture(surface_);
        // A null surface makes ensureSurface build a new one on the next frame.
        surface_ = nullptr;
        surfW_ = surfH_ = 0;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events under this id. The finger cases below handle
        // them, so without this test a tap would count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown : InputEvent::PointerUp,
                       static_cast<double>(e.button.x), static_cast<double>(e.button.y), Key::None});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        out.push_back({InputEvent::PointerMove, static_cast<double>(e.motion.x),
                       static_cast<double>(e.motion.y), Key::None});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // The first finger down is the pointer until it lifts; others are ignored.
        if (e.type == SDL_FINGERDOWN && !haveTouch_) {
          haveTouch_ = true;
          touchFinger_ = static_cast<int64_t>(e.tfinger.fingerId);
        }
        if (!haveTouch_ || static_cast<int64_t>(e.tfinger.fingerId) != touchFinger_) break;
        // Finger positions are fractions of the window, so 0.5 in a window 1280 wide is 640, the
        // same units as the mouse events.
        double x = e.tfinger.x * windowWidth(), y = e.tfinger.y * windowHeight();
        InputEvent::Kind k = e.type == SDL_FINGERDOWN ? InputEvent::PointerDown
                             : e.type == SDL_FINGERUP ? InputEvent::PointerUp
                                                      : InputEvent::PointerMove;
        if (k == InputEvent::PointerUp) haveTouch_ = false;
        out.push_back({k, x, y, Key::None});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Auto-repeat is dropped: a held key gives one KeyDown and later one KeyUp.
        if (e.key.repeat) break;
        out.push_back({e.type == SDL_KEYDOWN ? InputEvent::KeyDown : InputEvent::KeyUp, 0, 0,
                       mapKey(e.key.keysym.sym)});
        break;
      default:
        break;
    }
  }
}

// --- Assets ------------------------------------------------------------------------------------

std::string SdlBackend::resolve(const std::string& file) const {
  // An empty name stays empty instead of turning into the path of the root folder.
  if (file.empty()) return file;
  std::filesystem::path p(file);
  if (p.is_absolute() || root_.empty()) return file;
  return root_ + "/" + file;
}

// Returns null when there is nothing to draw. The pointer leads into a map entry: later inserts
// leave it valid, but flushing or freeing that entry ends it.
const SdlBackend::Tex* SdlBackend::spriteTexture(SpriteId id) {
  if (!renderer_ || !assets_) return nullptr;
  const SpriteInfo* info = assets_->spriteInfo(id);
  if (!info) return nullptr;
  if (info->loaded_at_runtime) {
    auto it = runtime_.find(id.index);
    if (it != runtime_.end()) return it->second.tex ? &it->second : nullptr;
    // Reloaded after a flush of the renderer; a failure is not retried.
    if (!loadRuntimeSprite(id, *info, info->file)) runtime_[id.index] = Tex{};
    const Tex& t = runtime_[id.index];
    return t.tex ? &t : nullptr;
  }
  auto it = textures_.find(id.index);
  // A failed load is stored as well, so a missing file costs one attempt, not one per frame, until
  // flushTextures clears the entry.
  if (it == textures_.end()) it = textures_.emplace(id.index, loadTexture(resolve(info->file))).first;
  return it->second.tex ? &it->second : nullptr;
}

// Any failure returns a Tex whose tex is null. On success the caller owns the texture.
SdlBackend::Tex SdlBackend::loadTexture(const std::string& path) {
  Tex t;
  if (!imgUp_ || !renderer_) return t;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return t;
  // In one known layout (a colour key becomes alpha), to see whether any
  // pixel lets what lies below show through.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return t;
  bool opaque = true;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h && opaque; ++y) {
    // Rows are pitch bytes apart, which may be more than width * 4 because of padding.
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x)
      if (row[x * 4 + 3] != 255) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(s);
  t.tex = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (!t.tex) return t;
  SDL_QueryTexture(t.tex, nullptr, nullptr, &t.w, &t.h);
  // Nearest sampling keeps pixel edges hard when the picture is enlarged.
  SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeNearest);
  t.opaque = opaque;
  return t;
}

bool SdlBackend::loadRuntimeSprite(SpriteId id, const SpriteInfo& info, const std::string& fullPath) {
  // The old strip goes before the new one is read, so a failed load leaves the sprite with no
  // picture rather than the former one.
  freeRuntimeSprite(id);
  shown_.forget();  // another picture under the same strip
  Tex t = loadTexture(fullPath);
  if (!t.tex) return false;
  runtime_[id.index] = t;
  return true;
}

void SdlBackend::freeRuntimeSprite(SpriteId id) {
  auto it = runtime_.find(id.index);
  if (it == runtime_.end()) return;
  if (it->second.tex) SDL_DestroyTexture(it->second.tex);
  runtime_.erase(it);
  shown_.forget();
}

void SdlBackend::flushTextures() {
  // The strips loaded at run time stay: the game frees those itself.
  for (auto& kv : textures_)
    if (kv.second.tex) SDL_DestroyTexture(kv.second.tex);
  // Failure markers are dropped along with the textures, so those files get another try.
  textures_.clear();
  dropTextCache(true);
}

TTF_Font* SdlBackend::fontFor(const FontInfo* f) const {
  if (!f || !ttfUp_) return nullptr;
  // Size and weight share one number: 12 regular is 24, 12 bold is 25, 13 regular is 26, so no two
  // pairs collide.
  auto key = std::make_pair(f->file, f->size * 2 + (f->bold ? 1 : 0));
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(resolve(f->file).c_str(), f->size);
  if (font && f->bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // An unreadable font is kept as null and not opened again until shutdown empties the map.
  fonts_[key] = font;
  return font;
}

// The result is in unscaled units; drawText applies the view's scale only when it places the line.
double SdlBackend::textWidth(const FontInfo* f, const std::string& line) const {
  TTF_Font* font = fontFor(f);
  if (!font) return guessWidth(f, line);
  if (line.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return guessWidth(f, line);
  return w;
}

double SdlBackend::lineHeight(const FontInfo* f) const {
  TTF_Font* font = fontFor(f);
  // Without a font, size 20 gives a line height of 25.
  if (!font) return (f ? f->size : 12) * 1.25;
  return TTF_FontLineSkip(font);
}

// `f` must not be null. drawText ensures this, as fontFor gives no font for a null `f`.
const SdlBackend::TextTex* SdlBackend::textTexture(TTF_Font* font, const FontInfo* f, const std::string& line) {
  std::string key = f->file;
  // The separators keep the parts apart. Without them size code 24 with the line "5x" and size
  // code 245 with the line "x" would both read "245x".
  key += '\x1f';
  key += std::to_string(f->size * 2 + (f->bold ? 1 : 0));
  key += '\x1f';
  key += line;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextTex t;
    // Rendered white; the colour and alpha are applied as modulation.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (s) {
      t.tex = SDL_CreateTextureFromSurface(renderer_, s);
      t.w = s->w;
      t.h = s->h;
      SDL_FreeSurface(s);
    }
    it = texts_.emplace(std::move(key), t).first;
  }
  // Stamped on hits as well as on new entries, so a line that keeps being drawn is not dropped for
  // its age.
  it->second.lastUsed = frameNo_;
  return it->second.tex ? &it->second : nullptr;
}

void SdlBackend::dropTextCache(bool all) {
  for (auto it = texts_.begin(); it != texts_.end();) {
    // Adding to lastUsed, rather than subtracting from frameNo_, avoids unsigned wrap-around in
    // the first 90 frames. A line last drawn in frame 100 is too old from frame 191 and goes in
    // the sweep at frame 210. Skipped frames are not counted, so they do not age the cache.
    if (all || it->second.lastUsed + kTextKeepFrames < frameNo_) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

// --- Drawing ---------------------------------------------------------------------------------

void SdlBackend::ensureSurface(int w, int h) {
  w = std::max(1, w);
  h = std::max(1, h);
  if (surface_ && w == surfW_ && h == surfH_) return;
  if (surface_) SDL_DestroyTexture(surface_);
  surface_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
  // On failure the size is reset to 0, render gives up on this frame, and the next one tries
  // again.
  surfW_ = surface_ ? w : 0;
  surfH_ = surface_ ? h : 0;
  if (surface_) {
    SDL_SetTextureScaleMode(surface_, SDL_ScaleModeNearest);
    // The copy to the window replaces what is there, so whatever alpha the drawing left in the
    // surface does not matter.
    SDL_SetTextureBlendMode(surface_, SDL_BLENDMODE_NONE);
  }
}

void SdlBackend::drawSprite(const DrawCmd& c, const Xf& xf) {
  const SpriteInfo* info = assets_->spriteInfo(c.sprite);
  if (!info) return;
  const Tex* t = spriteTexture(c.sprite);
  if (!t) return;
  // Frames lie side by side in the strip: frame 3 of a sprite 32 wide starts at x = 96.
  SDL_Rect src{c.frame * info->width, 0, info->width, info->height};
  if (src.x >= t->w) src.x = 0;  // a strip with fewer frames than listed shows its first
  // The source is clipped to the real picture, and the target below uses the clipped size, so a
  // short strip is not stretched.
  src.w = std::min(src.w, t->w - src.x);
  src.h = std::min(src.h, t->h);
  if (src.w <= 0 || src.h <= 0) return;
  double sx = std::fabs(c.xscale) * xf.kx, sy = std::fabs(c.yscale) * xf.ky;
  if (sx <= 0 || sy <= 0) return;
  // The frame's origin stays on (x, y); a negative scale mirrors around it.
  double ox = c.xscale < 0 ? info->width - info->xorigin : info->xorigin;
  double oy = c.yscale < 0 ? info->height - info->yorigin : info->yorigin;
  SDL_FRect dst{static_cast<float>(xf.sx(c.x) - ox * sx), static_cast<float>(xf.sy(c.y) - oy * sy),
                static_cast<float>(src.w * sx), static_cast<float>(src.h * sy)};
  // The turning centre is measured from the top left corner of dst, in surface pixels, hence the
  // scaled origin.
  SDL_FPoint centre{static_cast<float>(ox * sx), static_cast<float>(oy * sy)};
  int flip = (c.xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (c.yscale < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_Color col = sdlColour(c.colour, c.alpha);
  // Colour, alpha and blend mode stay with the texture between draws, so all three are set every
  // time; the same strip may be drawn differently within one frame.
  SDL_SetTextureColorMod(t->tex, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(t->tex, col.a);
  // An opaque picture drawn whole and unturned covers what lies below.
  const bool cover = t->opaque && col.a == 255 && c.blend == BlendMode::Normal && c.angle == 0;
  SDL_SetTextureBlendMode(t->tex, cover ? SDL_BLENDMODE_NONE : sdlBlend(c.blend));
  // The game's angles turn counter-clockwise; SDL's turn clockwise.
  SDL_RenderCopyExF(renderer_, t->tex, &src, &dst, -c.angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlBackend::drawText(const DrawCmd& c, const Xf& xf) {
  if (c.text.empty()) return;
  const FontInfo* f = assets_->fontInfo(c.font);
  TTF_Font* font = fontFor(f);
  if (!font) return;
  std::vector<std::string> lines = wrapText(c.font, c.text, c.width);
  double step = c.sep > 0 ? c.sep : lineHeight(f);
  // Three lines with a step of 20 make a block of 60. At y = 100 it starts at 70 for Middle and at
  // 40 for Bottom.
  double total = step * static_cast<double>(lines.size());
  double y = c.y;
  if (c.valign == VAlign::Middle) y -= total / 2;
  if (c.valign == VAlign::Bottom) y -= total;
  SDL_Color col = sdlColour(c.colour, c.alpha);
  for (const std::string& line : lines) {
    // An empty line draws nothing but still moves y down by one step.
    if (!line.empty()) {
      if (const TextTex* t = textTexture(font, f, line)) {
        double x = c.x;
        // Each line is aligned on its own width, in room units, before the view's mapping.
        if (c.halign == HAlign::Center) x -= t->w / 2.0;
        if (c.halign == HAlign::Right) x -= t->w;
        SDL_FRect dst{static_cast<float>(xf.sx(x)), static_cast<float>(xf.sy(y)),
                      static_cast<float>(t->w * xf.kx), static_cast<float>(t->h * xf.ky)};
        SDL_SetTextureColorMod(t->tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(t->tex, col.a);
        SDL_SetTextureBlendMode(t->tex, sdlBlend(c.blend));
        SDL_RenderCopyF(renderer_, t->tex, nullptr, &dst);
      }
    }
    y += step;
  }
}

void SdlBackend::drawRect(const DrawCmd& c, const Xf& xf) {
  // The corners may come in any order; sorting them keeps width and height from going negative.
  double x1 = xf.sx(std::min(c.x, c.x2)), x2 = xf.sx(std::max(c.x, c.x2));
  double y1 = xf.sy(std::min(c.y, c.y2)), y2 = xf.sy(std::max(c.y, c.y2));
  SDL_Color col = sdlColour(c.colour, c.alpha);
  SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(c.blend));
  SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
  // At least one surface pixel each way, so a rectangle with x equal to x2 still shows as a thin
  // line.
  SDL_FRect r{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(std::max(1.0, x2 - x1)),
              static_cast<float>(std::max(1.0, y2 - y1))};
  if (c.outline)
    SDL_RenderDrawRectF(renderer_, &r);
  else
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlBackend::drawFan(const DrawCmd& c, const Xf& xf) {
  // Also keeps v.size() - 2 below from wrapping round.
  if (c.vertices.size() < 3) return;
  std::vector<SDL_Vertex> v;
  v.reserve(c.vertices.size());
  for (const auto& p : c.vertices) {
    SDL_Vertex s;
    s.position = SDL_FPoint{static_cast<float>(xf.sx(p.x)), static_cast<float>(xf.sy(p.y))};
    // Each corner brings its own colour and alpha; the command's own are not used for a fan.
    s.color = sdlColour(p.colour, p.alpha);
    s.tex_coord = SDL_FPoint{0, 0};
    v.push_back(s);
  }
  std::vector<int> idx;
  idx.reserve((v.size() - 2) * 3);
  // Every triangle shares corner 0: five corners give 0-1-2, 0-2-3 and 0-3-4, nine indices in all.
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    idx.push_back(0);
    idx.push_back(static_cast<int>(i));
    idx.push_back(static_cast<int>(i + 1));
  }
  // Geometry without a texture takes its blend mode from the renderer's draw state.
  SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(c.blend));
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void SdlBackend::render(const FrameToRender& frame) {
  if (!renderer_ || !assets_) return;
  // The window still shows this very picture: nothing to draw or present.
  if (!shown_.changed(frame, windowWidth(), windowHeight())) return;
  // Raised before drawing, so the text lines used below are stamped with this frame's number.
  ++frameNo_;
  ensureSurface(frame.surfaceW, frame.surfaceH);
  if (!surface_) {
    // This picture never reached the window, so it must not be remembered as shown.
    shown_.forget();
    return;
  }

  // The frame goes into the game surface first, in room coordinates mapped
  // through the view.
  SDL_SetRenderTarget(renderer_, surface_);
  // With a view 320 wide at x = 100 and a surface 640 wide, kx is 2 and room x 150 lands on
  // surface x 100. The lower bound of 1e-6 prevents division by zero for an empty view.
  Xf xf{frame.viewX, frame.viewY, surfW_ / std::max(frame.viewW, 1e-6), surfH_ / std::max(frame.viewH, 1e-6)};
  const Tex* bg = assets_->spriteInfo(frame.background) ? spriteTexture(frame.background) : nullptr;
  SDL_FRect bgDst{};
  if (bg)
    bgDst = SDL_FRect{static_cast<float>(xf.sx(0)), static_cast<float>(xf.sy(0)),
                      static_cast<float>(bg->w * frame.bgXScale * xf.kx),
                      static_cast<float>(bg->h * frame.bgYScale * xf.ky)};
  // An opaque background that covers the whole surface leaves nothing of a
  // clear to see.
  const bool bgCovers = bg && bg->opaque && frame.bgXScale > 0 && frame.bgYScale > 0 && bgDst.x <= 0 &&
                        bgDst.y <= 0 && bgDst.x + bgDst.w >= surfW_ && bgDst.y + bgDst.h >= surfH_;
  if (!bgCovers) {
    SDL_Color clear = sdlColour(frame.clearColour, 1);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
  }
  if (bg) {
    SDL_SetTextureColorMod(bg->tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(bg->tex, 255);
    SDL_SetTextureBlendMode(bg->tex, bg->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, bg->tex, nullptr, &bgDst);
  }

  // Alpha testing is approximated per draw: a draw whose alpha is at or
  // below the reference is left out.
  double cutoff = frame.alphaTest ? frame.alphaRef / 255.0 : -1;
  std::vector<const DrawCmd*> stretches;
  if (frame.commands) {
    for (const DrawCmd& c : *frame.commands) {
      if (c.kind == DrawCmd::SurfaceStretched) {
        // Put off until the surface is finished, since it cannot be copied while it is the render
        // target. A stretch therefore shows all other commands, even those listed after it.
        stretches.push_back(&c);
        continue;
      }
      // Fans are exempt because their alpha is held per corner.
      if (c.kind != DrawCmd::TriangleFan && c.alpha <= cutoff) continue;
      switch (c.kind) {
        case DrawCmd::Sprite: drawSprite(c, xf); break;
        case DrawCmd::Text: drawText(c, xf); break;
        case DrawCmd::Rect: drawRect(c, xf); break;
        case DrawCmd::TriangleFan: drawFan(c, xf); break;
        default: break;
      }
    }
  }

  // Then the surface goes onto the window. Window pixels may differ from the
  // renderer's output pixels on high-density screens.
  SDL_SetRenderTarget(renderer_, nullptr);
  int ow = 1, oh = 1;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const double ww = windowWidth(), wh = windowHeight();
  // On a high-density screen a window 1000 wide may have 2000 output pixels; px is then 2 and
  // turns window units into output pixels.
  const double px = static_cast<double>(ow) / ww, py = static_cast<double>(oh) / wh;
  // The surface is copied without blending, so a copy over the whole window
  // leaves nothing of a clear to see.
  auto coversWindow = [&](double x1, double y1, double x2, double y2) {
    return std::min(x1, x2) <= 0 && std::min(y1, y2) <= 0 && std::max(x1, x2) >= ww && std::max(y1, y2) >= wh;
  };
  bool covered = frame.autoDrawSurface;
  // One copy has to cover the window by itself: two halves side by side still get the clear.
  for (const DrawCmd* c : stretches) covered = covered || coversWindow(c->x, c->y, c->x2, c->y2);
  if (!covered) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  auto blit = [&](double x1, double y1, double x2, double y2) {
    // Swapped corners are put in order, so the picture is not mirrored.
    SDL_FRect dst{static_cast<float>(std::min(x1, x2) * px), static_cast<float>(std::min(y1, y2) * py),
                  static_cast<float>(std::fabs(x2 - x1) * px), static_cast<float>(std::fabs(y2 - y1) * py)};
    if (dst.w < 1 || dst.h < 1) return;
    SDL_RenderCopyF(renderer_, surface_, nullptr, &dst);
  };
  for (const DrawCmd* c : stretches) blit(c->x, c->y, c->x2, c->y2);
  // Drawn last and over the whole window, so it covers any stretched copies beneath it.
  if (frame.autoDrawSurface) blit(0, 0, ww, wh);
  SDL_RenderPresent(renderer_);

  // A sweep on every 30th rendered frame is enough, as a line left a little longer costs only
  // memory.
  if (frameNo_ % 30 == 0) dropTextCache(false);
}

}  // namespace rt
