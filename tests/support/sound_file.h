// Reads a built sound file (PCM WAV or Ogg Vorbis) into samples, so tests can
// measure its length, level and loop point.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct SoundFile {
  int rate = 0;
  int channels = 0;
  std::vector<std::vector<float>> samples;  // one vector per channel, -1..1
  size_t frames() const { return samples.empty() ? 0 : samples[0].size(); }
  double seconds() const { return rate > 0 ? double(frames()) / rate : 0; }
};

// False with why when the file is missing or is neither a PCM WAV nor an
// Ogg Vorbis file.
bool readSound(const std::string& path, SoundFile& out, std::string& why);

}  // namespace testsupport
