// Stand-in sounds for a manifest entry that has no recipe or score yet: a
// tone with an envelope drawn from the name, or a looping tune of a few
// notes. 22050 Hz, mono, 16-bit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 22050;
constexpr int kFps = 30;
constexpr int kSamplesPerFrame = kSampleRate / kFps;  // 735

std::vector<int16_t> makeStandInEffect(const std::string& name, int lengthFrames);
// A tune whose end joins its start without a click (it starts and ends in
// silence between notes), lengthFrames long.
std::vector<int16_t> makeStandInTune(const std::string& name, int lengthFrames);

bool writeWav(const std::string& path, const std::vector<int16_t>& samples, int rate = kSampleRate);

}  // namespace soundgen
