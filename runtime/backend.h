// The interface between the engine and a platform: SDL2 on the desktop, or the
// headless backend of the tests. Game code never sees it.
#pragma once

#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/core.h"
#include "runtime/draw.h"
#include "runtime/input.h"

namespace rt {

struct InputEvent {
  enum Kind { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Quit } kind;
  double x = 0, y = 0;  // window pixels for pointer events
  Key key = Key::None;
};

// Everything the backend needs to show one frame.
struct FrameToRender {
  const std::vector<DrawCmd>* commands;  // in drawing order, room coordinates
  double viewX = 0, viewY = 0;           // room position of the surface's corner
  double viewW = 1, viewH = 1;           // view size in room pixels
  int surfaceW = 1, surfaceH = 1;        // game surface in pixels
  SpriteId background;
  double bgXScale = 1, bgYScale = 1;
  bool autoDrawSurface = true;  // draw the surface stretched over the window
  bool alphaTest = false;
  int alphaRef = 0;
  Colour clearColour = c_black;
};

// Whether two draw commands put the same pixels on the surface: every field
// that is drawn, not who drew it or at which depth.
bool samePicture(const DrawCmd& a, const DrawCmd& b);

// Remembers the last frame a backend showed, so that a frame that would show
// the same picture again (the same draw list, view, surface, background and
// window) need not be rendered or presented.
class FrameMemory {
 public:
  // True when the frame (in a window of this size) differs from the last one
  // remembered, or when none is; the frame is remembered then.
  bool changed(const FrameToRender& f, int windowW, int windowH);
  // The next frame counts as changed (the window lost its picture).
  void forget() { valid_ = false; }

 private:
  bool valid_ = false;
  FrameToRender last_{};
  std::vector<DrawCmd> commands_;
  int windowW_ = 0, windowH_ = 0;
};

class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void start(int voice, const SoundInfo& s, bool loop, double volume) = 0;
  virtual void stop(int voice) = 0;
  virtual void setVolume(int voice, double volume) = 0;
  virtual void pause(int voice) = 0;
  virtual void resume(int voice) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Called once the asset table is loaded.
  virtual bool init(const AssetTable& assets, const std::string& assetRoot) = 0;
  virtual void shutdown() {}
  virtual void pollEvents(std::vector<InputEvent>& out) = 0;
  virtual void render(const FrameToRender& frame) = 0;
  virtual AudioOut& audio() = 0;
  virtual int windowWidth() const = 0;
  virtual int windowHeight() const = 0;
  virtual int displayWidth() const = 0;
  virtual int displayHeight() const = 0;
  virtual std::string systemLanguage() const = 0;
  virtual void setWindowMouse(double wx, double wy) {}
  virtual void openUrl(const std::string& url) {}
  virtual bool networkConnected() const { return false; }
  // Text metrics of a font: the width of one line of UTF-8 text, and the
  // height of a line.
  virtual double textWidth(const FontInfo* f, const std::string& line) const = 0;
  virtual double lineHeight(const FontInfo* f) const = 0;
  // A strip loaded at run time (the asset table already holds its info).
  virtual bool loadRuntimeSprite(SpriteId id, const SpriteInfo& info, const std::string& fullPath) {
    return true;
  }
  virtual void freeRuntimeSprite(SpriteId id) {}
  virtual void flushTextures() {}
  // True when the backend wants the engine to pace frames in real time.
  virtual bool realTime() const = 0;
};

}  // namespace rt
