/*
 * Keeps the list of playing voices and the gain of each asset, and passes starts, stops, pauses
 * and volume changes on to the audio output. Playing adds a voice with a countdown in frames;
 * update, run once a frame, moves the gain ramps and then ends the voices whose countdown is over.
 * Calls that take a sound act on all voices of that asset.
 */
#include "runtime/audio_system.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine.h"

namespace rt {

Engine::Audio::Audio(AssetTable& assets, AudioOut& out) : assets_(assets), out_(out) {}

// Grows the table up to the asked index, so the id must not be negative; play and setGain check
// that first. The reference holds only until the table grows again.
Engine::Audio::AssetState& Engine::Audio::state(SoundId s) {
  if (s.index >= static_cast<int>(states_.size())) states_.resize(s.index + 1);
  return states_[s.index];
}

double Engine::Audio::gain(SoundId s) const {
  if (!s.valid() || s.index >= static_cast<int>(states_.size())) return 1;
  return states_[s.index].gain;
}

VoiceId Engine::Audio::play(SoundId s, int priority, bool loop, uint64_t frame) {
  // An unknown sound starts no voice and leaves no entry in the log.
  const SoundInfo* info = assets_.soundInfo(s);
  if (!info) return -1;
  Voice v;
  v.id = nextVoice_++;
  v.sound = s;
  v.loop = loop;
  v.framesLeft = info->length_frames;
  v.priority = priority;
  voices_.push_back(v);
  // A play that starts during a fade takes the gain reached so far, and update then carries it
  // along with the asset's other voices.
  double g = state(s).gain;
  out_.start(v.id, *info, loop, g);
  log_.push_back({info->name, priority, loop, g, frame});
  return v.id;
}

void Engine::Audio::stop(SoundId s) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->sound == s) {
      out_.stop(it->id);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

void Engine::Audio::stopAll() {
  for (auto& v : voices_) out_.stop(v.id);
  voices_.clear();
}

bool Engine::Audio::isPlaying(SoundId s) const {
  for (auto& v : voices_)
    if (v.sound == s) return true;
  return false;
}

// True only if the asset has a voice and all its voices are paused; one running voice makes it
// false.
bool Engine::Audio::isPaused(SoundId s) const {
  bool any = false;
  for (auto& v : voices_)
    if (v.sound == s) {
      if (!v.paused) return false;
      any = true;
    }
  return any;
}

void Engine::Audio::setGain(SoundId s, double g, double ms) {
  if (!s.valid()) return;
  g = std::clamp(g, 0.0, 1.0);
  AssetState& st = state(s);
  // Rounds up, so even a very short fade takes one frame: at 30 frames a second, 110 ms is 3.3 and
  // becomes 4. Zero or negative times set the gain at once.
  int frames = static_cast<int>(std::ceil(ms * kFps / 1000.0));
  if (frames <= 0) {
    st.gain = g;
    st.target = g;
    st.rampFrames = 0;
    applyGain(s);
  } else {
    st.target = g;
    st.rampFrames = frames;
    // Starts from the current gain, so a new fade takes over from a running one without a jump.
    // From 1 to 0 in 4 frames the step is -0.25.
    st.step = (g - st.gain) / frames;
  }
}

void Engine::Audio::applyGain(SoundId s) {
  double g = state(s).gain;
  for (auto& v : voices_)
    if (v.sound == s) out_.setVolume(v.id, g);
}

void Engine::Audio::pause(SoundId s) {
  for (auto& v : voices_)
    if (v.sound == s && !v.paused) {
      v.paused = true;
      out_.pause(v.id);
    }
}

void Engine::Audio::resume(SoundId s) {
  for (auto& v : voices_)
    if (v.sound == s && v.paused) {
      v.paused = false;
      out_.resume(v.id);
    }
}

void Engine::Audio::pauseAll() {
  for (auto& v : voices_)
    if (!v.paused) {
      v.paused = true;
      v.pausedByAll = true;
      out_.pause(v.id);
    }
}

void Engine::Audio::resumeAll() {
  for (auto& v : voices_)
    if (v.paused) {
      v.paused = false;
      v.pausedByAll = false;
      out_.resume(v.id);
    }
}

void Engine::Audio::update() {
  for (size_t i = 0; i < states_.size(); ++i) {
    AssetState& st = states_[i];
    if (st.rampFrames > 0) {
      --st.rampFrames;
      // The last frame takes the target itself, so rounding errors added up over the steps do not
      // remain in the gain.
      st.gain = st.rampFrames == 0 ? st.target : std::clamp(st.gain + st.step, 0.0, 1.0);
      applyGain(SoundId{static_cast<int>(i)});
    }
  }
  for (auto it = voices_.begin(); it != voices_.end();) {
    // The order of the tests matters: the countdown is reached only for voices that are neither
    // paused nor looping, so a pause keeps the remaining frames and a loop runs until stopped.
    if (!it->paused && !it->loop && --it->framesLeft <= 0) {
      out_.stop(it->id);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

// --- Free functions --------------------------------------------------------------

VoiceId audioPlay(SoundId s, int priority, bool loop) {
  Engine& e = Engine::get();
  return e.audio().play(s, priority, loop, e.frame());
}
void audioStop(SoundId s) { Engine::get().audio().stop(s); }
void audioStopAll() { Engine::get().audio().stopAll(); }
bool audioIsPlaying(SoundId s) { return Engine::get().audio().isPlaying(s); }
bool audioIsPaused(SoundId s) { return Engine::get().audio().isPaused(s); }
void audioSetGain(SoundId s, double gain, double ms) { Engine::get().audio().setGain(s, gain, ms); }
double audioGain(SoundId s) { return Engine::get().audio().gain(s); }
void audioPause(SoundId s) { Engine::get().audio().pause(s); }
void audioResume(SoundId s) { Engine::get().audio().resume(s); }
void audioPauseAll() { Engine::get().audio().pauseAll(); }
void audioResumeAll() { Engine::get().audio().resumeAll(); }

}  // namespace rt
