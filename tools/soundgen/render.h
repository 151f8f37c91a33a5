// Plays a score through FluidSynth with a General MIDI soundfont, and turns
// the result into the finished piece: a loop whose last notes ring on into
// its start, or a piece that plays once and dies away.
#pragma once

#include <string>
#include <vector>

#include "score.h"

namespace soundgen {

constexpr int kMusicRate = 44100;

struct Stereo {
  std::vector<float> left, right;
  size_t size() const { return left.size(); }
};

// Renders every note of the score plus its tail; false (with why) when the
// soundfont cannot be read.
bool renderScore(const Score& score, const std::string& soundfont, Stereo& out, std::string& why);

// A loop: the part past the loop's end is laid over its start, so the end
// runs on into the start without a break. A piece played once: cut where it
// has died away, with a short fade.
void finish(const Score& score, Stereo& audio);

// Sets the level: the RMS aimed at by the score, the peaks kept under -1 dBFS.
void normalise(const Score& score, Stereo& audio);

bool writeOgg(const std::string& path, const Stereo& audio, int rate, float quality);
bool writeMidi(const std::string& path, const Score& score);

}  // namespace soundgen
