// The engine's sound state: the playing voices and each asset's gain. The
// backend only hears starts, stops and volume changes; whether a sound still
// plays is decided here, from its length in frames, so the headless and the
// desktop runtimes agree.
#pragma once

#include <vector>

#include "runtime/engine.h"

namespace rt {

class Engine::Audio {
 public:
  Audio(AssetTable& assets, AudioOut& out);
  VoiceId play(SoundId s, int priority, bool loop, uint64_t frame);
  void stop(SoundId s);
  void stopAll();
  bool isPlaying(SoundId s) const;
  bool isPaused(SoundId s) const;
  void setGain(SoundId s, double gain, double ms);
  double gain(SoundId s) const;
  void pause(SoundId s);
  void resume(SoundId s);
  void pauseAll();
  void resumeAll();
  // One frame: gain ramps move on, finished sounds end.
  void update();
  const std::vector<PlayRecord>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    VoiceId id;
    SoundId sound;
    bool loop;
    int framesLeft;
    int priority;
    bool paused = false;
    bool pausedByAll = false;
  };
  struct AssetState {
    double gain = 1, target = 1, step = 0;
    int rampFrames = 0;
  };
  AssetState& state(SoundId s);
  void applyGain(SoundId s);

  AssetTable& assets_;
  AudioOut& out_;
  std::vector<Voice> voices_;
  std::vector<AssetState> states_;
  std::vector<PlayRecord> log_;
  VoiceId nextVoice_ = 1;
};

}  // namespace rt
