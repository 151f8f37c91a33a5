/*
 * Decodes a sound file into one float vector per channel. readSound picks the decoder from the
 * first four bytes, handing Ogg files to vorbisfile by path and WAV files to readWav as a whole in
 * memory. A failure sets why, and out may then be partly filled.
 */
#include "support/sound_file.h"

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <fstream>
#include <iterator>

namespace testsupport {
namespace {

// Builds a little-endian number from its highest byte down: bytes 0x10 0x27 give 0x2710, or 10000.
// The caller makes sure the bytes exist.
uint32_t le(const std::string& s, size_t at, int bytes) {
  uint32_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = v << 8 | uint8_t(s[at + k]);
  return v;
}

bool readWav(const std::string& b, SoundFile& out, std::string& why) {
  uint32_t format = 0, bits = 0;
  size_t dataAt = 0, dataSize = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string id = b.substr(at, 4);
    uint32_t size = le(b, at + 4, 4);
    // The 24 bytes are the 8-byte chunk header and the 16-byte body of a PCM format chunk.
    if (id == "fmt " && at + 24 <= b.size()) {
      format = le(b, at + 8, 2);
      out.channels = int(le(b, at + 10, 2));
      out.rate = int(le(b, at + 12, 4));
      bits = le(b, at + 22, 2);
    } else if (id == "data") {
      dataAt = at + 8;
      dataSize = size;
      if (dataAt + size > b.size()) {
        why = "data chunk runs past the end";
        return false;
      }
    }
    // RIFF chunks are padded to an even length: a 5-byte body advances by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  if (format != 1 || bits != 16 || out.channels < 1 || out.rate <= 0 || dataAt == 0) {
    why = "not 16-bit PCM, or no data chunk";
    return false;
  }
  // An incomplete last frame is dropped: 10 bytes of stereo make 2 frames.
  const size_t frames = dataSize / (2 * size_t(out.channels));
  out.samples.assign(size_t(out.channels), std::vector<float>(frames));
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < out.channels; ++c)
      out.samples[size_t(c)][i] = int16_t(le(b, dataAt + (i * size_t(out.channels) + size_t(c)) * 2, 2)) / 32768.f;
  return true;
}

bool readOgg(const std::string& path, SoundFile& out, std::string& why) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    why = "not an Ogg Vorbis file";
    return false;
  }
  vorbis_info* vi = ov_info(&vf, -1);
  out.rate = int(vi->rate);
  out.channels = vi->channels;
  out.samples.assign(size_t(out.channels), {});
  int section = 0;
  while (true) {
    float** pcm = nullptr;
    long n = ov_read_float(&vf, &pcm, 4096, &section);
    // Negative results include gaps in the stream, so an interrupted file is refused rather than
    // shortened.
    if (n < 0) {
      ov_clear(&vf);
      why = "damaged Ogg Vorbis data";
      return false;
    }
    if (n == 0) break;
    // The pcm buffers belong to vorbisfile and last only until the next read, so the samples are
    // copied out now.
    for (int c = 0; c < out.channels; ++c) out.samples[size_t(c)].insert(out.samples[size_t(c)].end(), pcm[c], pcm[c] + n);
  }
  ov_clear(&vf);
  return true;
}

}  // namespace

bool readSound(const std::string& path, SoundFile& out, std::string& why) {
  // Clears what an earlier read left in out.
  out = SoundFile{};
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "missing";
    return false;
  }
  std::string head(4, '\0');
  in.read(head.data(), 4);
  if (head == "OggS") return readOgg(path, out, why);
  if (head != "RIFF") {
    why = "neither a WAV nor an Ogg file";
    return false;
  }
  in.seekg(0);
  std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || b.compare(8, 4, "WAVE") != 0) {
    why = "not a RIFF/WAVE file";
    return false;
  }
  return readWav(b, out, why);
}

}  // namespace testsupport
