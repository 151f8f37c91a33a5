// Generated sounds: short effects with a pitch and an envelope of their own,
// and looping tunes with a melody drawn from the name. 22050 Hz, mono, 16-bit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;
constexpr int kFps = 30;
constexpr int kSamplesPerFrame = kSampleRate / kFps;  // 735

std::vector<int16_t> makeEffect(const std::string& name, int lengthFrames);
// A tune whose end joins its start without a click (it starts and ends in
// silence between notes), lengthFrames long.
std::vector<int16_t> makeTune(const std::string& name, int lengthFrames);

bool writeWav(const std::string& path, const std::vector<int16_t>& samples);

}  // namespace assetgen
