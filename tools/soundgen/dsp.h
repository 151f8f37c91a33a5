// A small kit for building sound effects: noise, oscillators, filters,
// envelopes, resonators, a plucked string, a formant voice and a room.
// Mono, 44100 Hz, floating point until written out.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline size_t secs(double s) { return size_t(std::max(0.0, s) * kRate); }

// A name's seed, so a sound made twice is the same sound (FNV-1a).
inline uint32_t nameHash(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// A small repeatable random source.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double unit() { return (next() & 0xffffff) / double(0x1000000); }  // [0, 1)
  double range(double a, double b) { return a + (b - a) * unit(); }
  double bi() { return unit() * 2 - 1; }
  double gauss() {
    double v = 0;
    for (int k = 0; k < 6; ++k) v += unit();
    return (v - 3) / std::sqrt(0.5);
  }
  bool chance(double p) { return unit() < p; }
  int pick(int n) { return int(next() % uint32_t(n)); }
};

// Topology-preserving state-variable filter: cutoff may change every sample.
struct Svf {
  double ic1 = 0, ic2 = 0;
  double lp = 0, bp = 0, hp = 0;
  void run(double x, double cutoff, double q) {
    cutoff = std::clamp(cutoff, 10.0, kRate * 0.45);
    const double g = std::tan(kPi * cutoff / kRate);
    const double k = 1.0 / std::max(0.1, q);
    const double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const double v3 = x - ic2;
    const double v1 = a1 * ic1 + a2 * v3;
    const double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    lp = v2;
    bp = v1;
    hp = x - k * v1 - v2;
  }
};

enum class Pass { Low, Band, High };

// Filters a buffer in place; cutoff(t) in Hz for t in seconds from the start.
inline void filter(Buffer& b, Pass pass, const std::function<double(double)>& cutoff, double q = 0.707) {
  Svf f;
  for (size_t i = 0; i < b.size(); ++i) {
    f.run(b[i], cutoff(double(i) / kRate), q);
    b[i] = float(pass == Pass::Low ? f.lp : pass == Pass::Band ? f.bp : f.hp);
  }
}
inline void filter(Buffer& b, Pass pass, double cutoff, double q = 0.707) {
  filter(b, pass, [cutoff](double) { return cutoff; }, q);
}

inline Buffer white(size_t n, Rng& r) {
  Buffer b(n);
  for (auto& x : b) x = float(r.bi());
  return b;
}
inline Buffer pink(size_t n, Rng& r) {
  Buffer out(n);
  double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
  for (auto& x : out) {
    double w = r.bi();
    b0 = 0.99886 * b0 + w * 0.0555179;
    b1 = 0.99332 * b1 + w * 0.0750759;
    b2 = 0.96900 * b2 + w * 0.1538520;
    b3 = 0.86650 * b3 + w * 0.3104856;
    b4 = 0.55000 * b4 + w * 0.5329522;
    b5 = -0.7616 * b5 - w * 0.0168980;
    x = float((b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362) * 0.11);
    b6 = w * 0.115926;
  }
  return out;
}
inline Buffer brown(size_t n, Rng& r) {
  Buffer out(n);
  double y = 0;
  for (auto& x : out) {
    y = (y + 0.02 * r.bi()) / 1.02;
    x = float(y * 3.5);
  }
  return out;
}

enum class Wave { Sine, Triangle, Saw, Square, Pulse25 };

// A band-limited oscillator whose frequency follows freq(t).
inline Buffer osc(size_t n, Wave w, const std::function<double(double)>& freq, double phase0 = 0) {
  Buffer b(n);
  double ph = phase0;
  auto blep = [](double t, double dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
      t = (t - 1) / dt;
      return t * t + t + t + 1;
    }
    return 0.0;
  };
  double tri = 0;
  for (size_t i = 0; i < n; ++i) {
    const double f = freq(double(i) / kRate);
    const double dt = std::clamp(f / kRate, 0.0, 0.49);
    double v = 0;
    switch (w) {
      case Wave::Sine: v = std::sin(2 * kPi * ph); break;
      case Wave::Saw: v = 2 * ph - 1 - blep(ph, dt); break;
      case Wave::Square:
      case Wave::Triangle: {
        v = ph < 0.5 ? 1 : -1;
        v += blep(ph, dt);
        v -= blep(std::fmod(ph + 0.5, 1.0), dt);
        if (w == Wave::Triangle) {
          tri = dt * v + (1 - dt) * tri;  // integrated square
          v = tri * 4;
        }
        break;
      }
      case Wave::Pulse25: {
        v = ph < 0.25 ? 1 : -1;
        v += blep(ph, dt);
        v -= blep(std::fmod(ph + 0.75, 1.0), dt);
        break;
      }
    }
    b[i] = float(v);
    ph += dt;
    if (ph >= 1) ph -= 1;
  }
  return b;
}
inline Buffer osc(size_t n, Wave w, double freq) {
  return osc(n, w, [freq](double) { return freq; });
}

// Multiplies a buffer by env(t), t in seconds.
inline void shape(Buffer& b, const std::function<double(double)>& env) {
  for (size_t i = 0; i < b.size(); ++i) b[i] = float(b[i] * env(double(i) / kRate));
}

// attack (linear), then an exponential fall by `decay` per second (time constant).
inline std::function<double(double)> hit(double attack, double decay) {
  return [=](double t) { return t < attack ? t / std::max(attack, 1e-6) : std::exp(-(t - attack) / decay); };
}
// rise, hold, fall (all linear-in-dB-ish via a smooth curve), in seconds.
inline std::function<double(double)> swell(double rise, double hold, double fall) {
  return [=](double t) {
    if (t < rise) return std::sin(0.5 * kPi * t / std::max(rise, 1e-6));
    if (t < rise + hold) return 1.0;
    double x = (t - rise - hold) / std::max(fall, 1e-6);
    return x >= 1 ? 0.0 : std::cos(0.5 * kPi * x);
  };
}

// Adds src into dst from sample `at`, scaled; grows dst when needed.
inline void mix(Buffer& dst, const Buffer& src, size_t at = 0, double gain = 1) {
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += float(src[i] * gain);
}

// A bank of decaying sine modes: bells, metal, glass, wood.
struct Mode {
  double freq, amp, decay;  // Hz, relative, time constant in seconds
};
inline Buffer modes(size_t n, const std::vector<Mode>& ms, double strikeMs = 0.6) {
  Buffer b(n, 0.f);
  const double attack = strikeMs / 1000.0;
  for (const Mode& m : ms) {
    if (m.freq >= kRate * 0.45) continue;
    const double w = 2 * kPi * m.freq / kRate;
    for (size_t i = 0; i < n; ++i) {
      double t = double(i) / kRate;
      double env = std::exp(-t / m.decay) * std::min(1.0, t / attack);
      if (env < 1e-5 && t > attack) break;
      b[i] += float(m.amp * env * std::sin(w * double(i)));
    }
  }
  return b;
}

// Karplus-Strong plucked string.
inline Buffer pluck(size_t n, double freq, double brightness, double decay, Rng& r) {
  Buffer b(n, 0.f);
  size_t len = std::max<size_t>(2, size_t(kRate / freq));
  std::vector<double> line(len);
  for (auto& x : line) x = r.bi();
  double lp = 0;
  for (int k = 0; k < 2; ++k)
    for (auto& x : line) {
      lp += (x - lp) * brightness;
      x = lp;
    }
  const double loss = std::pow(0.001, 1.0 / (decay * freq));
  size_t at = 0;
  double prev = 0;
  for (size_t i = 0; i < n; ++i) {
    double cur = line[at];
    double nxt = 0.5 * (cur + prev) * loss;
    prev = cur;
    line[at] = nxt;
    b[i] = float(cur);
    at = (at + 1) % len;
  }
  return b;
}

// A voice: a glottal buzz with breath through three formants. pitch(t) Hz,
// vowel(t) in [0, 1] blends between two vowels, breath(t) in [0, 1] how much
// of it is breath, amp(t) loudness. Formants are scaled by `size` (1 an adult
// man, about 1.2 a woman).
struct Vowel {
  double f1, f2, f3;
};
namespace vowels {
constexpr Vowel A{750, 1200, 2600};
constexpr Vowel O{500, 850, 2500};
constexpr Vowel U{330, 800, 2300};
constexpr Vowel E{520, 1750, 2550};
constexpr Vowel I{300, 2200, 2950};
constexpr Vowel Uh{600, 1100, 2500};
}  // namespace vowels

inline Buffer voice(size_t n, const std::function<double(double)>& pitch, Vowel from, Vowel to,
                    const std::function<double(double)>& vowel, const std::function<double(double)>& breath,
                    const std::function<double(double)>& amp, double size, Rng& r) {
  Buffer out(n, 0.f);
  Svf f1, f2, f3, tilt;
  double ph = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    double a = amp(t);
    if (a <= 1e-6) {
      out[i] = 0;
      continue;
    }
    double f = pitch(t) * (1 + 0.004 * r.bi());
    ph += f / kRate;
    if (ph >= 1) ph -= 1;
    // Rosenberg-like pulse: open phase then closed.
    double g = ph < 0.6 ? 0.5 * (1 - std::cos(kPi * ph / 0.6)) : std::max(0.0, std::cos(0.5 * kPi * (ph - 0.6) / 0.1));
    if (ph > 0.7) g = 0;
    tilt.run(g - 0.3, 1800, 0.5);
    double br = std::clamp(breath(t), 0.0, 1.0);
    double src = (1 - br) * tilt.lp * 2.0 + br * r.bi() * 0.6;
    double v = std::clamp(vowel(t), 0.0, 1.0);
    double F1 = (from.f1 + (to.f1 - from.f1) * v) * size, F2 = (from.f2 + (to.f2 - from.f2) * v) * size,
           F3 = (from.f3 + (to.f3 - from.f3) * v) * size;
    f1.run(src, F1, 6);
    f2.run(src, F2, 9);
    f3.run(src, F3, 12);
    out[i] = float(a * (f1.bp + 0.7 * f2.bp + 0.35 * f3.bp));
  }
  return out;
}

// A small room (four combs and two all-passes); wet is the share of reverb.
inline void room(Buffer& b, double size, double damp, double wet, double tailSeconds = 0.6) {
  const size_t tail = secs(tailSeconds);
  b.resize(b.size() + tail, 0.f);
  const int combLen[] = {1557, 1617, 1491, 1422};
  const int apLen[] = {556, 225};
  std::vector<std::vector<double>> combs, aps;
  for (int l : combLen) combs.emplace_back(size_t(l * (0.6 + 0.6 * size)), 0.0);
  for (int l : apLen) aps.emplace_back(size_t(l), 0.0);
  std::vector<size_t> ci(4, 0), ai(2, 0);
  std::vector<double> store(4, 0);
  const double fb = 0.7 + 0.28 * size;
  for (size_t i = 0; i < b.size(); ++i) {
    double in = b[i] * 0.25, acc = 0;
    for (int k = 0; k < 4; ++k) {
      double y = combs[k][ci[k]];
      store[k] = y * (1 - damp) + store[k] * damp;
      combs[k][ci[k]] = in + store[k] * fb;
      ci[k] = (ci[k] + 1) % combs[k].size();
      acc += y;
    }
    for (int k = 0; k < 2; ++k) {
      double buf = aps[k][ai[k]];
      double out = -acc + buf;
      aps[k][ai[k]] = acc + buf * 0.5;
      ai[k] = (ai[k] + 1) % aps[k].size();
      acc = out;
    }
    b[i] = float(b[i] * (1 - wet) + acc * wet);
  }
  // The reverb dies away over the second half of the tail rather than stop.
  const size_t fade = tail / 2;
  for (size_t k = 0; k < fade; ++k) b[b.size() - 1 - k] *= float(0.5 - 0.5 * std::cos(kPi * double(k) / double(fade)));
}

inline double peakOf(const Buffer& b) {
  double m = 0;
  for (float x : b) m = std::max(m, double(std::fabs(x)));
  return m;
}

// Scales to a peak in dBFS and fades the last few milliseconds.
inline void level(Buffer& b, double peakDb, bool fadeEnd = true) {
  double m = peakOf(b);
  if (m <= 0) return;
  double g = std::pow(10.0, peakDb / 20.0) / m;
  for (auto& x : b) x = float(x * g);
  const size_t fade = fadeEnd ? std::min<size_t>(b.size() / 4, kRate / 200) : 0;
  for (size_t i = 0; i < fade; ++i) {
    b[b.size() - 1 - i] *= float(double(i) / fade);
  }
}

inline double db(double x) { return 20 * std::log10(std::max(x, 1e-12)); }
inline double fromDb(double d) { return std::pow(10.0, d / 20.0); }
inline double midiHz(double key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

}  // namespace soundgen
