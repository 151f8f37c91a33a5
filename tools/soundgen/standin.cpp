/*
 * Builds sound effects and short tunes from a name and a length, and writes mono 16-bit WAV files.
 * Both makers size a buffer of doubles, seed a generator from the name's hash, and let tone and
 * noise add layers into it. Words found inside the name choose the recipe for an effect and can
 * force the minor scale for a tune. Layers may sum past 1.0 while mixing, because toPcm rescales
 * the finished buffer by its loudest sample. The order of random draws shapes the result, so an
 * added or removed draw alters what follows it.
 */
#include "standin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "dsp.h"

namespace soundgen {
namespace {

constexpr double kTwoPi = 2 * kPi;

// Case-sensitive and matches anywhere in the name, so "One" and "one" differ.
bool has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

double wave(int kind, double phase) {
  // Phase counts cycles, not radians; dropping the whole part lets callers keep accumulating it.
  double p = phase - std::floor(phase);
  switch (kind) {
    case 0: return std::sin(kTwoPi * p);
    case 1: return p < 0.5 ? 0.6 : -0.6;                   // square, softened
    case 2: return 4 * std::fabs(p - 0.5) - 1;             // triangle
    default: return 0.7 * (2 * p - 1);                     // saw
  }
}

// Fades the first and last few milliseconds so no effect clicks.
void edges(std::vector<double>& v) {
  // Capped at a quarter of the buffer so the two fades can't overlap; under four samples n is 0
  // and nothing is touched.
  const size_t n = std::min<size_t>(v.size() / 4, kSampleRate / 200);
  for (size_t i = 0; i < n; ++i) {
    double g = double(i) / n;
    v[i] *= g;
    v[v.size() - 1 - i] *= g;
  }
}

std::vector<int16_t> toPcm(std::vector<double> v, double peak) {
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  // A silent buffer has m = 0 and gets gain 0 instead of a division by zero. With peak 0.7 the
  // loudest sample lands at 22937.
  double g = m > 0 ? peak / m : 0;
  std::vector<int16_t> out(v.size());
  for (size_t i = 0; i < v.size(); ++i)
    out[i] = int16_t(std::lround(std::clamp(v[i] * g, -1.0, 1.0) * 32767));
  return out;
}

// Adds a tone from sample a to sample b, pitch sliding from f0 to f1, with an
// attack and an exponential decay.
void tone(std::vector<double>& v, size_t a, size_t b, double f0, double f1, int kind, double amp,
          double attack = 0.005, double decay = 3.0, double vibrato = 0) {
  // Callers may pass an end beyond the buffer; it is cut here, and an empty span returns before
  // len could become 0 and be divided by.
  b = std::min(b, v.size());
  if (a >= b) return;
  const double len = double(b - a) / kSampleRate;
  double phase = 0;
  for (size_t i = a; i < b; ++i) {
    double t = double(i - a) / kSampleRate;
    double x = t / len;
    double f = f0 + (f1 - f0) * x;
    if (vibrato > 0) f *= 1 + 0.03 * std::sin(kTwoPi * vibrato * t);
    // Phase is summed sample by sample because the pitch moves. Using f * t instead would slide
    // twice as far: 90 to 60 Hz would end near 30.
    phase += f / kSampleRate;
    // Attack is in seconds, but decay runs over the tone's whole length: decay 3 leaves about 5%
    // at the end whatever the duration. The last factor fades the final twentieth to avoid a
    // click.
    double env = std::min(1.0, t / attack) * std::exp(-decay * x) * std::min(1.0, (1 - x) * 20);
    v[i] += amp * env * wave(kind, phase);
  }
}

// Adds noise, optionally smoothed (a crude low-pass) for a duller sound.
void noise(std::vector<double>& v, size_t a, size_t b, double amp, double smooth, double decay, Rng& rng) {
  b = std::min(b, v.size());
  if (a >= b) return;
  double y = 0;
  for (size_t i = a; i < b; ++i) {
    double x = double(i - a) / (b - a);
    // y moves part of the way to each new random value: smooth 0 leaves raw noise, 0.92 moves just
    // 8% and sounds dull.
    y += (rng.range(-1, 1) - y) * (1 - smooth);
    v[i] += amp * y * std::exp(-decay * x) * std::min(1.0, (1 - x) * 30) * std::min(1.0, x * 200);
  }
}

}  // namespace

std::vector<int16_t> makeStandInEffect(const std::string& name, int lengthFrames) {
  // At least one frame is made, so zero or negative lengths still give a non-empty buffer.
  const size_t n = size_t(std::max(1, lengthFrames)) * kSamplesPerFrame;
  std::vector<double> v(n, 0.0);
  Rng rng(nameHash(name));
  // Drawn before the branches, so it uses up a draw even where base goes unused.
  const double base = rng.range(180, 900);
  const size_t sec = kSampleRate;

  // The first matching word wins, so order matters: a name with both "boo" and "oh" gets the boo.
  // Test a longer word before any shorter one it contains.
  if (has(name, "step")) {
    noise(v, 0, std::min(n, sec / 25), 1.0, 0.92, 6, rng);
    tone(v, 0, std::min(n, sec / 20), 90, 60, 0, 0.8, 0.002, 8);
  } else if (has(name, "laugh")) {
    // Bursts of "ha", each a little lower, the crowd ones with several voices.
    int voices = has(name, "One") ? 1 : 4;
    for (int vo = 0; vo < voices; ++vo) {
      double f = rng.range(170, 320);
      size_t at = size_t(rng.range(0, 0.05) * sec);
      // A new burst needs a tenth of a second left; tone cuts one that still overruns.
      while (at + sec / 10 < n) {
        size_t len = size_t(rng.range(0.08, 0.13) * sec);
        tone(v, at, at + len, f, f * 0.93, 3, 0.5, 0.01, 2, 7);
        at += len + size_t(rng.range(0.03, 0.08) * sec);
        f *= 0.97;
      }
    }
  } else if (has(name, "applaud") || has(name, "flowers")) {
    for (size_t at = 0; at + 200 < n; at += size_t(rng.range(0.004, 0.02) * sec))
      noise(v, at, at + size_t(rng.range(0.005, 0.012) * sec), rng.range(0.3, 1.0), 0.3, 4, rng);
  } else if (has(name, "boo")) {
    for (int vo = 0; vo < 3; ++vo) tone(v, 0, n, rng.range(130, 170), rng.range(80, 100), 3, 0.5, 0.08, 1, 5);
  } else if (has(name, "phone")) {
    // Rings of 0.4 s with 0.2 s of silence, repeating every 0.6 s.
    const size_t ring = sec * 2 / 5, gap = sec / 5;
    for (size_t at = 0; at < n; at += ring + gap) {
      tone(v, at, at + ring, 440, 440, 0, 0.5, 0.005, 0.2);
      tone(v, at, at + ring, 480, 480, 0, 0.5, 0.005, 0.2);
    }
  } else if (has(name, "tick")) {
    for (size_t at = 0; at < n; at += sec / 2) tone(v, at, at + sec / 60, 2200, 1800, 2, 1, 0.0005, 10);
  } else if (has(name, "cricket")) {
    // Three chirps start 1/30 s apart and end within 0.09 s, inside the 1/8 s the loop condition
    // reserves.
    for (size_t at = 0; at + sec / 8 < n; at += sec / 3)
      for (int c = 0; c < 3; ++c) tone(v, at + c * sec / 30, at + c * sec / 30 + sec / 45, 4300, 4400, 0, 0.6, 0.002, 1);
  } else if (has(name, "button")) {
    tone(v, 0, n, 1400, 900, 1, 1, 0.0005, 12);
  } else if (has(name, "buzz") || has(name, "fail")) {
    tone(v, 0, n, 110, 104, 1, 1, 0.005, 0.5);
    // Both tones fall by 6 Hz together and stay 6 Hz apart, which gives a steady rough beating.
    tone(v, 0, n, 116, 110, 3, 0.6, 0.005, 0.5);
  } else if (has(name, "correct") || has(name, "right") || has(name, "catch") || has(name, "hi5") ||
             has(name, "Arrival") || has(name, "Image")) {
    // A rising little arpeggio.
    const double steps[] = {1.0, 1.25, 1.5, 2.0};
    const size_t part = n / 4;
    // Each note enters a quarter later but rings to the end, so the steps pile up into a chord.
    for (int k = 0; k < 4; ++k) tone(v, k * part, n, base * steps[k], base * steps[k], 2, 0.5, 0.004, 2.5);
  } else if (has(name, "throw")) {
    // A whoosh: noise that swells and fades.
    double y = 0;
    for (size_t i = 0; i < n; ++i) {
      double x = double(i) / n;
      // The smoothing loosens from 0.15 to 0.65, so the noise brightens as it goes.
      y += (rng.range(-1, 1) - y) * (0.15 + 0.5 * x);
      v[i] = y * std::sin(kPi * x);
    }
    // Must follow the loop above, which assigns samples rather than adding to them.
    if (has(name, "heavy")) tone(v, 0, n, 80, 50, 0, 0.6, 0.05, 1);
  } else if (has(name, "splat") || has(name, "hit") || has(name, "sapo") || has(name, "sanita") ||
             has(name, "gato") || has(name, "cadeira") || has(name, "cortina") || has(name, "whiskey") ||
             has(name, "vinho") || has(name, "special")) {
    noise(v, 0, n, 1.0, rng.range(0.3, 0.85), rng.range(4, 9), rng);
    tone(v, 0, n, base, base * rng.range(0.3, 0.6), rng.pick(4), 0.6, 0.002, 5);
  } else if (has(name, "door")) {
    tone(v, 0, n, 160, 220, 3, 0.4, 0.05, 1, 11);
    noise(v, n * 3 / 4, n, 0.8, 0.8, 5, rng);
  } else if (has(name, "elevator")) {
    tone(v, 0, n / 2, 988, 988, 0, 0.6, 0.003, 2);
    // Starts at a third, before the first note stops at half, so the two chimes overlap.
    tone(v, n / 3, n, 784, 784, 0, 0.6, 0.003, 2);
  } else if (has(name, "oh") || has(name, "uh")) {
    // The audience: a gasp rises, a groan falls.
    bool up = has(name, "oh");
    for (int vo = 0; vo < 4; ++vo) {
      double f = rng.range(180, 300);
      tone(v, size_t(rng.range(0, 0.04) * sec), n, f, up ? f * 1.3 : f * 0.75, 3, 0.4, 0.06, 1.5, 4);
    }
  } else {
    tone(v, 0, n, base, base * rng.range(0.5, 2.0), rng.pick(4), 1, 0.005, rng.range(1, 5));
  }
  // Fades come before toPcm so that the peak is measured on what is actually kept.
  edges(v);
  return toPcm(std::move(v), 0.7);
}

std::vector<int16_t> makeStandInTune(const std::string& name, int lengthFrames) {
  const size_t n = size_t(std::max(1, lengthFrames)) * kSamplesPerFrame;
  std::vector<double> v(n, 0.0);
  // The xor gives a tune a different random sequence from an effect of the same name.
  Rng rng(nameHash(name) ^ 0x5bd1e995u);
  static const int major[] = {0, 2, 4, 5, 7, 9, 11};
  static const int minor[] = {0, 2, 3, 5, 7, 8, 10};
  // The random draw comes last and is skipped when a word matches, so such names continue one draw
  // earlier in the sequence.
  bool dark = has(name, "interview") || has(name, "crime") || has(name, "police") || has(name, "alley") ||
              has(name, "chapterEnd") || has(name, "fado") || (rng.next() & 1);
  const int* scale = dark ? minor : major;
  const double root = 196.0 * std::pow(2.0, rng.pick(7) / 12.0);
  auto freq = [&](int degree) {
    // Rounds down for negative degrees too, keeping d within 0 to 6. Degree -2 gives octave -1 and
    // d 5: in major, 9 semitones above the lower root, or 3 below the root.
    int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int d = degree - oct * 7;
    return root * std::pow(2.0, oct + scale[d] / 12.0);
  };

  // Both counts are multiples of 16, so the four-note bass line below always completes.
  const int steps = lengthFrames >= 300 ? 32 : 16;
  // Computed from the whole length each time, so rounding doesn't build up and at(steps) is
  // exactly n.
  auto at = [&](int s) { return size_t(double(n) * s / steps); };
  const int melodyWave = rng.pick(3);

  // Melody: a walk over the scale, ending on the root so the loop resolves.
  int degree = 0;
  for (int s = 0; s < steps;) {
    // A double-length note is allowed only if it fits before the end.
    int len = (rng.unit() < 0.3 && s + 2 <= steps) ? 2 : 1;
    bool last = s + len >= steps;
    // The last note can't be a rest, since the return to the root depends on it. A rest leaves
    // degree alone, so the walk resumes where it paused.
    if (!last && rng.unit() < 0.18) {  // a rest
      s += len;
      continue;
    }
    degree += rng.pick(5) - 2;
    degree = std::clamp(degree, -2, 9);
    if (last) degree = 0;
    double f = freq(degree);
    tone(v, at(s), at(s + len), f, f, melodyWave, 0.35, 0.006, 1.5);
    s += len;
  }
  // Bass: root, fifth, fourth and root of each bar, two octaves down.
  static const int bassLine[] = {0, 4, 3, 0};
  for (int s = 0; s < steps; s += 4) {
    double f = freq(bassLine[(s / 4) % 4]) / 4;
    tone(v, at(s), at(std::min(steps, s + 4)), f, f, 0, 0.45, 0.01, 1.2);
  }
  // A soft tick on each beat keeps time.
  for (int s = 0; s < steps; s += 2) {
    // Seeded by the step, so the ticks take nothing from the tune's own generator.
    Rng nr(uint32_t(s + 1) * 2654435761u);
    noise(v, at(s), std::min(at(s) + kSampleRate / 40, at(s + 1)), 0.12, 0.2, 8, nr);
  }
  return toPcm(std::move(v), 0.6);
}

bool writeWav(const std::string& path, const std::vector<int16_t>& samples, int rate) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // Bytes go out lowest first by shifting, as WAV requires, whatever the machine's own byte order.
  auto u32 = [&](uint32_t x) {
    unsigned char b[4] = {uint8_t(x), uint8_t(x >> 8), uint8_t(x >> 16), uint8_t(x >> 24)};
    std::fwrite(b, 1, 4, f);
  };
  auto u16 = [&](uint16_t x) {
    unsigned char b[2] = {uint8_t(x), uint8_t(x >> 8)};
    std::fwrite(b, 1, 2, f);
  };
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size leaves out its own first 8 bytes: of the 44 header bytes, 36 remain.
  u32(36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(uint32_t(rate));
  u32(uint32_t(rate) * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(dataBytes);
  for (int16_t s : samples) u16(uint16_t(s));
  // The stream's error flag stays set, so one check covers the writes above.
  bool ok = std::ferror(f) == 0;
  // fclose stands first so it runs even after an error; buffered data may fail to reach the disk
  // only at this point.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

}  // namespace soundgen
