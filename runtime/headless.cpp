#include "runtime/headless.h"

#include "runtime/text.h"

namespace rt {

void HeadlessAudio::start(int voice, const SoundInfo& s, bool loop, double volume) {
  ops.push_back({Op::Start, voice, s.name, volume});
}
void HeadlessAudio::stop(int voice) { ops.push_back({Op::Stop, voice, "", 0}); }
void HeadlessAudio::setVolume(int voice, double volume) { ops.push_back({Op::Volume, voice, "", volume}); }
void HeadlessAudio::pause(int voice) { ops.push_back({Op::Pause, voice, "", 0}); }
void HeadlessAudio::resume(int voice) { ops.push_back({Op::Resume, voice, "", 0}); }

void HeadlessBackend::render(const FrameToRender& frame) {
  ++framesRendered;
  if (shown_.changed(frame, winW_, winH_)) ++framesChanged;
  lastFrame = frame;
  lastFrame.commands = nullptr;  // the engine keeps the list; tests read it there
  // Keep the op log from growing without bound in long runs.
  if (audio_.ops.size() > 100000) audio_.ops.erase(audio_.ops.begin(), audio_.ops.begin() + 50000);
}

// A fixed-pitch approximation of the fonts: every character is 0.55 of the
// font size wide and a line is 1.25 of it high.
double HeadlessBackend::textWidth(const FontInfo* f, const std::string& line) const {
  double size = f ? f->size : 12;
  return static_cast<double>(utf8Length(line)) * size * 0.55;
}

double HeadlessBackend::lineHeight(const FontInfo* f) const {
  double size = f ? f->size : 12;
  return size * 1.25;
}

}  // namespace rt
