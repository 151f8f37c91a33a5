// Audio. Gain belongs to the asset: it holds for every later play of that
// asset until it is set again. A sound counts as playing from its start until
// it ends or is stopped, also while paused or faded to silence.
#pragma once

#include <string>
#include <vector>

#include "runtime/core.h"

namespace rt {

using VoiceId = int;  // one playing instance of a sound; -1 when none

VoiceId audioPlay(SoundId s, int priority, bool loop);
void audioStop(SoundId s);  // every playing instance of the asset
void audioStopAll();
bool audioIsPlaying(SoundId s);
bool audioIsPaused(SoundId s);
// Gain 0..1 at once (ms 0) or over `ms` milliseconds.
void audioSetGain(SoundId s, double gain, double ms);
double audioGain(SoundId s);
void audioPause(SoundId s);
void audioResume(SoundId s);
void audioPauseAll();
void audioResumeAll();

// What the headless backend (and tests) can see of a play.
struct PlayRecord {
  std::string sound;
  int priority;
  bool loop;
  double gain;       // the asset's gain when the play started
  uint64_t frame;    // the frame it started in
};

}  // namespace rt
