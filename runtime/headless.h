// The headless backend: no window and no sound device. It keeps what it was
// asked to show and play so tests can look at it, and reports a window and a
// display of whatever size a test sets.
#pragma once

#include <string>
#include <vector>

#include "runtime/backend.h"

namespace rt {

class HeadlessAudio : public AudioOut {
 public:
  struct Op {
    enum Kind { Start, Stop, Volume, Pause, Resume } kind;
    int voice;
    std::string sound;
    double volume;
  };
  void start(int voice, const SoundInfo& s, bool loop, double volume) override;
  void stop(int voice) override;
  void setVolume(int voice, double volume) override;
  void pause(int voice) override;
  void resume(int voice) override;
  std::vector<Op> ops;
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(int windowW = 1280, int windowH = 720, std::string language = "en")
      : winW_(windowW), winH_(windowH), dispW_(windowW), dispH_(windowH), lang_(std::move(language)) {}

  bool init(const AssetTable& assets, const std::string& assetRoot) override { return true; }
  void pollEvents(std::vector<InputEvent>& out) override {}
  void render(const FrameToRender& frame) override;
  AudioOut& audio() override { return audio_; }
  int windowWidth() const override { return winW_; }
  int windowHeight() const override { return winH_; }
  int displayWidth() const override { return dispW_; }
  int displayHeight() const override { return dispH_; }
  std::string systemLanguage() const override { return lang_; }
  void setWindowMouse(double wx, double wy) override { mouseSets_++; }
  void openUrl(const std::string& url) override { urls.push_back(url); }
  bool networkConnected() const override { return network; }
  double textWidth(const FontInfo* f, const std::string& line) const override;
  double lineHeight(const FontInfo* f) const override;
  void flushTextures() override {}
  bool realTime() const override { return false; }

  // Test controls.
  void setWindowSize(int w, int h) {
    winW_ = w;
    winH_ = h;
  }
  void setDisplaySize(int w, int h) {
    dispW_ = w;
    dispH_ = h;
  }
  void setLanguage(std::string l) { lang_ = std::move(l); }

  HeadlessAudio audio_;
  std::vector<std::string> urls;
  bool network = false;
  int framesRendered = 0;
  // Frames that would have shown another picture than the one before (the
  // desktop backend renders only those).
  int framesChanged = 0;
  FrameToRender lastFrame{};
  int mouseSets_ = 0;

 private:
  int winW_, winH_, dispW_, dispH_;
  std::string lang_;
  FrameMemory shown_;
};

}  // namespace rt
