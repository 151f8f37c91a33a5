/*
 * Synthesises named sound effects as mono buffers. makeEffect() looks the name up in recipes(),
 * seeds a random source from it and runs the recipe, then cuts or pads the result to the asked
 * length. A recipe layers building blocks with mix() at offsets in seconds, in many cases adds
 * room(), and ends with level(), so its gains set the balance between layers and not the final
 * loudness. The layers share one random source, so an extra draw early in a recipe changes the
 * random values of everything after it.
 */
#include "effects.h"

#include <map>

namespace soundgen {
namespace {

// --- building blocks shared by several recipes ---------------------------------------------

// A short burst of filtered noise: the core of claps, slaps, clicks and scuffs.
Buffer burst(Rng& r, double seconds, double centre, double q, double attack, double decay, Pass pass = Pass::Band) {
  // The decay passed to hit() is a time constant: after each such span the noise is down to about
  // 37 percent. The buffer should last several of them, or the burst ends audibly cut.
  Buffer b = white(secs(seconds), r);
  filter(b, pass, centre, q);
  shape(b, hit(attack, decay));
  return b;
}

// A low thump whose pitch drops: a body hitting the floor, a drum.
Buffer thump(double seconds, double f0, double f1, double decay) {
  // The pitch falls exponentially from f0 towards f1 with a 30 ms time constant. For 110 to 70 Hz
  // it has reached about 85 Hz after 30 ms.
  Buffer b = osc(secs(seconds), Wave::Sine, [=](double t) { return f1 + (f0 - f1) * std::exp(-t / 0.03); });
  shape(b, hit(0.002, decay));
  return b;
}

// A struck metal or glass body: inharmonic modes.
Buffer metal(double seconds, double base, const std::vector<double>& ratios, double decay, Rng& r) {
  // Each mode is detuned by up to 1 percent, so two strikes with the same arguments differ
  // slightly. Higher modes are weaker and die sooner: the second has amplitude 0.625 and the third
  // about 0.45. One random number is drawn per ratio.
  std::vector<Mode> ms;
  for (size_t k = 0; k < ratios.size(); ++k)
    ms.push_back({base * ratios[k] * (1 + 0.01 * r.bi()), 1.0 / (1 + k * 0.6), decay / (1 + k * 0.35)});
  return modes(secs(seconds), ms);
}

// Uses fixed ratios and no random numbers, so equal arguments give equal bells. modes() drops
// partials from 19845 Hz up; the highest bell in these recipes, C7 at 2093 Hz, has its top partial
// near 18690 Hz and keeps all five.
Buffer bell(double seconds, double f, double decay) {
  return modes(secs(seconds), {{f, 1, decay},
                               {f * 2.0, 0.5, decay * 0.6},
                               {f * 2.76, 0.35, decay * 0.45},
                               {f * 5.4, 0.18, decay * 0.25},
                               {f * 8.93, 0.08, decay * 0.15}});
}

// A whoosh: noise through a band-pass that sweeps with the thing flying past.
Buffer whoosh(Rng& r, double seconds, double f0, double fPeak, double f1, double q, double wobbleHz = 0) {
  const size_t n = secs(seconds);
  Buffer b = pink(n, r);
  filter(
      b, Pass::Band,
      [=](double t) {
        double x = t / seconds;
        // The centre climbs to fPeak over the first 60 percent of the time and moves on to f1 over
        // the rest.
        return x < 0.6 ? f0 + (fPeak - f0) * (x / 0.6) : fPeak + (f1 - fPeak) * ((x - 0.6) / 0.4);
      },
      q);
  shape(b, [=](double t) {
    double x = t / seconds;
    // The power 0.8 puts the loudest moment at about 42 percent of the time, ahead of the highest
    // pitch at 60 percent.
    double env = std::pow(std::sin(kPi * std::pow(x, 0.8)), 2.0);
    // The wobble swings the gain between 0.1 and 1, so a turning object fades but does not fall
    // silent between turns.
    if (wobbleHz > 0) env *= 0.55 + 0.45 * std::cos(2 * kPi * wobbleHz * t);
    return env;
  });
  return b;
}

// A wet splat: a thump, a squelch and a few droplets.
Buffer splat(Rng& r, double size, int drops) {
  // A larger size starts lower and rings longer: size 1.4 starts at 100 Hz with a 56 ms decay.
  Buffer out = thump(0.15, 140 / size, 55, 0.04 * size);
  Buffer squelch = white(secs(0.25), r);
  Svf f;
  double crackle = 0;
  for (size_t i = 0; i < squelch.size(); ++i) {
    double t = double(i) / kRate;
    // At 44100 samples a second this fires about 176 times a second. Each crackle lifts the noise
    // gain from 0.4 to 1.4 and fades with a time constant of about 200 samples, or 4.5 ms.
    if (r.chance(0.004)) crackle = 1;
    crackle *= 0.995;
    f.run(squelch[i] * (0.4 + crackle), 900 + 1600 * std::exp(-t / 0.05), 2.5);
    squelch[i] = float(f.bp * std::exp(-t / (0.05 * size)) * std::min(1.0, t / 0.003));
  }
  mix(out, squelch, 0, 1.6);
  for (int d = 0; d < drops; ++d) {
    double f0 = r.range(900, 2600);
    // The pitch rises by 36 percent over the 30 ms, which makes it a drop and not a beep.
    Buffer drop = osc(secs(0.03), Wave::Sine, [=](double t) { return f0 * (1 + 12 * t); });
    shape(drop, hit(0.001, 0.008));
    mix(out, drop, secs(r.range(0.04, 0.22)), r.range(0.08, 0.2));
  }
  return out;
}

// One laugh of one person: "ha" after "ha", each a little lower and softer.
Buffer laugh(Rng& r, double seconds, double pitch, double size, Vowel vowel, double rate) {
  const size_t n = secs(seconds);
  std::vector<double> starts;
  // Stops 0.12 s before the end so that the last syllable has room. The gaps vary by about 15
  // percent to avoid a mechanical rhythm.
  for (double t = r.range(0, 0.06); t < seconds - 0.12; t += 1.0 / (rate * r.range(0.85, 1.15))) starts.push_back(t);
  // Each syllable fills 55 percent of the mean gap. The shortest gap is about 87 percent of it, so
  // syllables never overlap and silence separates them.
  const double syll = 0.55 / rate;
  auto amp = [=](double t) {
    double a = 0;
    for (size_t k = 0; k < starts.size(); ++k) {
      double x = t - starts[k];
      // This check must come before the pow below, which gives NaN for a negative base.
      if (x < 0 || x > syll) continue;
      double env = std::sin(kPi * std::pow(x / syll, 0.6));
      a = std::max(a, env * std::pow(0.88, double(k)));
    }
    return a;
  };
  // The first 25 ms of each syllable are mostly breath, which is heard as the h; after that the
  // voice takes over.
  auto breath = [=](double t) {
    for (double s : starts)
      if (t >= s && t < s + 0.025) return 0.9;
    return 0.25;
  };
  // Drawn outside the lambda because f runs for every voiced sample; one laugh needs one steady
  // fall.
  const double fall = r.range(0.15, 0.3);
  auto f = [=](double t) { return pitch * (1.15 - fall * t / seconds) * (1 + 0.04 * std::sin(2 * kPi * rate * t)); };
  return voice(n, f, vowel, vowels::Uh, [=](double t) { return 0.3 * t / seconds; }, breath, amp, size, r);
}

// Many people together, each made by `one` with its own voice; spread over
// the stereo of a room, here folded to mono with a room around it.
Buffer crowd(Rng& r, int people, double seconds, const std::function<Buffer(Rng&, int)>& one, double roomWet) {
  Buffer out(secs(seconds), 0.f);
  for (int p = 0; p < people; ++p) {
    // Each person gets a random source of their own from a single draw. One person may thus use
    // more or fewer numbers without changing the seeds of those who follow.
    Rng pr(r.next());
    Buffer b = one(pr, p);
    mix(out, b, 0, pr.range(0.5, 1.0));
  }
  // The room adds 0.5 s of tail, so the result is longer than seconds; makeEffect() trims the
  // surplus.
  room(out, 0.7, 0.45, roomWet, 0.5);
  return out;
}

// The two ranges, 0.95 to 1.05 and 1.15 to 1.25, leave a gap, and pickPitch() splits at 1.1 inside
// it. Draw the size first, then its pitch, so that larger formant scales get the higher voices.
double pickSize(Rng& r) { return r.chance(0.5) ? r.range(0.95, 1.05) : r.range(1.15, 1.25); }
double pickPitch(Rng& r, double size) { return size > 1.1 ? r.range(190, 290) : r.range(100, 160); }

// A note of a brass instrument: a sawtooth whose brightness opens with the breath.
Buffer brass(double seconds, double freq, double vibrato, double bright, double attack = 0.04) {
  const size_t n = secs(seconds);
  Buffer a = osc(n, Wave::Saw, [=](double t) { return freq * (1 + vibrato * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.25)); });
  // The second saw is 0.4 percent sharp and beats slowly against the first: at 440 Hz the
  // fundamentals beat about 1.8 times a second.
  Buffer b = osc(n, Wave::Saw, [=](double t) { return freq * 1.004; });
  for (size_t i = 0; i < n; ++i) a[i] = 0.6f * (a[i] + b[i]);
  // The cutoff opens from 300 Hz over twice the attack, so the tone brightens just after it gets
  // loud, then darkens a little as the note is held.
  filter(a, Pass::Low, [=](double t) { return 300 + bright * std::min(1.0, t / (attack * 2)) * (0.8 + 0.2 * std::exp(-t / 0.3)); }, 1.2);
  // Attack, hold and the 80 ms fall add up to seconds, so the note ends at zero. Notes too short
  // for all three get no hold.
  shape(a, swell(attack, std::max(0.0, seconds - attack - 0.08), 0.08));
  return a;
}

// Loops a sound on itself: what rings past the end is laid over the start.
Buffer folded(Buffer b, size_t n) {
  // Needs n above zero. With n = 4, sample 5 is added to sample 1. A buffer shorter than n is
  // padded with silence instead.
  for (size_t i = n; i < b.size(); ++i) b[i % n] += b[i];
  b.resize(n);
  return b;
}

// --- the recipes ---------------------------------------------------------------------------

Buffer button(Rng& r) {
  // All three layers start at time zero and are over within a few hundredths of a second, which
  // makes one click and not a chord.
  Buffer out = modes(secs(0.12), {{1750, 1, 0.012}, {3150, 0.45, 0.007}, {4900, 0.2, 0.004}}, 0.3);
  mix(out, burst(r, 0.01, 5000, 1, 0.0003, 0.0015, Pass::High), 0, 0.6);
  mix(out, thump(0.05, 420, 300, 0.01), 0, 0.3);
  level(out, -7);
  return out;
}

Buffer catchIt(Rng& r) {
  Buffer out;
  const double notes[] = {79, 84, 88, 91, 96};  // G5 C6 E6 G6 C7
  // The notes start 45 ms apart, each 10 percent of full gain softer than the one before, while
  // the earlier bells ring on.
  for (int k = 0; k < 5; ++k) mix(out, bell(0.5, midiHz(notes[k]), 0.22), secs(0.045 * k), 1.0 - 0.1 * k);
  Buffer sparkle = white(secs(0.35), r);
  filter(sparkle, Pass::High, 7000);
  // The hiss swells and fades once over its 0.35 s and flickers 33 times a second.
  shape(sparkle, [](double t) { return 0.15 * std::sin(kPi * std::min(1.0, t / 0.35)) * (0.5 + 0.5 * std::sin(2 * kPi * 33 * t)); });
  mix(out, sparkle, secs(0.05));
  room(out, 0.3, 0.3, 0.2, 0.3);
  level(out, -4);
  return out;
}

Buffer door(Rng& r) {
  Buffer out;
  mix(out, metal(0.06, 2300, {1, 1.52, 2.41}, 0.012, r), 0, 0.5);   // the handle
  mix(out, metal(0.08, 1500, {1, 1.73, 2.9}, 0.02, r), secs(0.07), 0.8);  // the latch
  mix(out, burst(r, 0.03, 2500, 1.5, 0.0005, 0.004), secs(0.07), 0.5);
  // The hinge: stick and slip, a train of tiny catches through the door's wood.
  const double start = 0.16, len = 0.62;
  Buffer creak(secs(len), 0.f);
  double ph = 0;
  for (size_t i = 0; i < creak.size(); ++i) {
    double x = double(i) / creak.size();
    // This is the number of catches per second. It climbs in the middle of the swing and sinks
    // again, with a slower wave on top.
    double rate = 70 + 150 * std::sin(kPi * x) + 40 * std::sin(2 * kPi * 2.3 * x);
    ph += rate * (1 + 0.08 * r.bi()) / kRate;
    if (ph >= 1) {
      ph -= 1;
      // Only one sample per catch is non-zero. The creak's tone comes from the resonant filters
      // below, which ring at each of these impulses.
      creak[i] = float(r.range(0.6, 1.0));
    }
  }
  // The copies must be taken before any filtering, because filter() works in place and each band
  // needs the raw impulses.
  Buffer body = creak, body2 = creak, body3 = creak;
  filter(body, Pass::Band, 520, 9);
  filter(body2, Pass::Band, 1180, 12);
  filter(body3, Pass::Band, 2350, 8);
  for (size_t i = 0; i < creak.size(); ++i) creak[i] = body[i] + 0.8f * body2[i] + 0.4f * body3[i];
  shape(creak, swell(0.08, len - 0.25, 0.17));
  // Narrow bands let little of an impulse through, hence the high gain.
  mix(out, creak, secs(start), 2.5);
  // It swings to rest against the stop.
  mix(out, thump(0.2, 110, 70, 0.05), secs(0.84), 0.5);
  // Together with the thump this lands at 0.84 s, shortly after the creak ends at 0.78 s.
  mix(out, burst(r, 0.06, 700, 1, 0.002, 0.015, Pass::Low), secs(0.84), 0.4);
  room(out, 0.4, 0.5, 0.2, 0.3);
  level(out, -5);
  return out;
}

Buffer elevator(Rng& r) {
  Buffer out = bell(1.2, midiHz(88), 0.5);  // the arrival chime, E6 ...
  mix(out, bell(1.0, midiHz(84), 0.45), secs(0.22), 0.9);  // ... falling to C6
  // The doors slide open: a motor's hum, the rumble of the runners, a bump.
  const double at = 0.45, len = 0.85;
  // The motor runs up from 92 to 100 Hz in its first 0.2 s and then holds.
  Buffer motor = osc(secs(len), Wave::Saw, [](double t) { return 92 + 8 * std::min(1.0, t / 0.2); });
  filter(motor, Pass::Low, 380, 1.5);
  Buffer rumble = brown(secs(len), r);
  filter(rumble, Pass::Low, 500);
  mix(motor, rumble, 0, 0.9);
  Buffer hiss = pink(secs(len), r);
  filter(hiss, Pass::Band, 1500, 0.8);
  mix(motor, hiss, 0, 0.12);
  // Shaped only after rumble and hiss are mixed in, so one envelope moves all three. Its parts
  // 0.12, 0.5 and 0.23 s fill the 0.85 s.
  shape(motor, swell(0.12, len - 0.35, 0.23));
  mix(out, motor, secs(at), 0.5);
  // The bump comes at 1.25 s, while the motor is still fading, so the doors seem to stop against
  // something.
  mix(out, thump(0.15, 120, 80, 0.03), secs(at + len - 0.05), 0.35);
  mix(out, metal(0.1, 900, {1, 2.1, 3.3}, 0.03, r), secs(at + len - 0.05), 0.12);
  room(out, 0.5, 0.4, 0.2, 0.3);
  level(out, -4);
  return out;
}

Buffer newspaper(Rng& r) {
  // The paper spins in, whirling faster, then slaps down flat.
  Buffer spin = pink(secs(0.75), r);
  filter(spin, Pass::Band, [](double t) { return 900 + 1800 * t; }, 1.2);
  double ph = 0;
  for (size_t i = 0; i < spin.size(); ++i) {
    double t = double(i) / kRate;
    // The squared sine below gives one swish per unit of ph, so the paper turns 4 times a second
    // at first and about 14.5 times at the end.
    ph += (4 + 14 * t) / kRate;
    spin[i] = float(spin[i] * (0.25 + 0.75 * std::pow(std::sin(kPi * ph), 2)) * std::min(1.0, t / 0.2));
  }
  Buffer out;
  mix(out, spin, 0, 1);
  for (int k = 0; k < 40; ++k)  // the paper crackles as it turns
    mix(out, burst(r, 0.015, r.range(3000, 7000), 2, 0.0005, 0.003), secs(r.range(0.05, 0.75)), r.range(0.1, 0.35));
  Buffer slap = burst(r, 0.12, 1300, 0.7, 0.001, 0.02);
  // The spin has no fade of its own and ends at 0.75 s; the loud slap at 0.74 s covers that edge.
  mix(out, slap, secs(0.74), 2.2);
  mix(out, thump(0.1, 180, 100, 0.02), secs(0.74), 0.5);
  room(out, 0.4, 0.5, 0.15, 0.25);
  level(out, -5);
  return out;
}

Buffer phone(Rng& r, size_t n) {
  // A bell telephone: the hammer beats two bells twenty times a second for a
  // long ring, then a pause; the loop rings again.
  Buffer out(n + secs(1.2), 0.f);
  const double ring = 1.2;
  // Gives 24 strikes, the last at 1.15 s, alternating between bells of 1100 and 1180 Hz.
  for (int k = 0; k * 0.05 < ring; ++k) {
    double f = k % 2 ? 1180 : 1100;
    Buffer b = modes(secs(0.9), {{f, 1, 0.3}, {f * 2.32, 0.45, 0.15}, {f * 4.25, 0.25, 0.08}, {f * 6.63, 0.12, 0.04}}, 0.2);
    mix(out, b, secs(k * 0.05), 0.7 + 0.1 * r.bi());
  }
  filter(out, Pass::High, 300);
  // A strike rings for 0.9 s, so with n at 2 s the last one runs to 2.05 s and its final 0.05 s is
  // laid over the start. The high-pass comes first so that the folded part is filtered like the
  // rest.
  out = folded(out, n);
  level(out, -4, false);  // no fade: it loops
  return out;
}

Buffer step(Rng& r) {
  Buffer out = thump(0.12, 95, 58, 0.025);
  mix(out, burst(r, 0.05, 1100, 0.8, 0.001, 0.008, Pass::Low), 0, 0.9);    // the heel
  // The sole follows the heel by 65 ms, which makes the two parts of one footstep.
  mix(out, burst(r, 0.04, 2400, 1.2, 0.002, 0.01), secs(0.065), 0.35);    // the sole
  mix(out, thump(0.06, 130, 90, 0.01), secs(0.065), 0.3);
  room(out, 0.3, 0.6, 0.15, 0.15);
  // A peak of -12 dBFS is about a quarter of full scale, the lowest of these recipes.
  level(out, -12);
  return out;
}

// One person clapping at their own pace while the applause lasts.
Buffer clapper(Rng& r, double seconds, double start, double stop) {
  Buffer out(secs(seconds), 0.f);
  // These three stay fixed for one person, giving each pair of hands its own tone and pace. Only
  // small variations are drawn per clap.
  double centre = r.range(900, 2400), q = r.range(1.2, 2.8), rate = r.range(3.5, 5.5);
  for (double t = start; t < stop; t += 1.0 / (rate * r.range(0.9, 1.1))) {
    Buffer c = burst(r, 0.04, centre * r.range(0.9, 1.1), q, 0.0006, r.range(0.004, 0.012));
    mix(out, c, secs(t), r.range(0.6, 1.0));
  }
  return out;
}

Buffer applause(Rng& r, double seconds, int people) {
  Buffer out = crowd(r, people, seconds, [&](Rng& pr, int) {
    // Starts spread over 0.25 s and stops over 0.4 s, so the applause swells and thins out. A clap
    // lasts 40 ms and the latest stop is 0.15 s before the end, so all claps fit.
    return clapper(pr, seconds, pr.range(0, 0.25), seconds - pr.range(0.15, 0.55));
  }, 0.25);
  level(out, -3);
  return out;
}

Buffer correct(Rng&) {
  Buffer out;
  // Each bell rings for up to a second while the next comes in after 0.11 s, so the four notes
  // build up into a chord.
  mix(out, bell(1.0, midiHz(84), 0.35), 0, 0.9);               // C6
  mix(out, bell(1.0, midiHz(88), 0.35), secs(0.11), 0.9);      // E6
  mix(out, bell(1.0, midiHz(91), 0.4), secs(0.22), 1.0);       // G6
  mix(out, bell(1.0, midiHz(96), 0.5), secs(0.33), 0.8);       // C7
  room(out, 0.4, 0.3, 0.2, 0.3);
  level(out, -3);
  return out;
}

Buffer buzz(Rng&, size_t n) {
  // The fall starts 50 ms before the end and takes 30 ms: a buzz of 1 s fades from 0.95 to 0.98 s
  // and leaves 20 ms of silence.
  const double len = double(n) / kRate - 0.05;
  // The two squares lie about a semitone apart and beat roughly 6.5 times a second, which gives
  // the rough tone; the saw adds the octave below.
  Buffer a = osc(n, Wave::Square, 110), b = osc(n, Wave::Square, 116.5), c = osc(n, Wave::Saw, 55);
  for (size_t i = 0; i < n; ++i) a[i] = 0.5f * a[i] + 0.5f * b[i] + 0.4f * c[i];
  filter(a, Pass::Low, 2400, 0.9);
  shape(a, [=](double t) { return (t < 0.008 ? t / 0.008 : 1.0) * (t > len ? std::max(0.0, 1 - (t - len) / 0.03) : 1.0) * (0.85 + 0.15 * std::sin(2 * kPi * 30 * t)); });
  level(a, -5);
  return a;
}

Buffer highFive(Rng& r) {
  // Every layer starts at zero with an attack of 2 ms or less, so the ear takes them as a single
  // slap.
  Buffer out = burst(r, 0.2, 1900, 0.8, 0.0005, 0.02);
  mix(out, burst(r, 0.1, 4500, 1, 0.0003, 0.006, Pass::High), 0, 0.5);
  mix(out, thump(0.1, 300, 160, 0.02), 0, 0.5);
  room(out, 0.5, 0.3, 0.25, 0.3);
  level(out, -3);
  return out;
}

Buffer loveImage(Rng& r) {
  Buffer out;
  // A harp runs up an F major ninth, then a soft chord shimmers and fades.
  const int notes[] = {53, 57, 60, 64, 67, 69, 72, 76, 79, 81, 84};
  // The eleven strings start 50 ms apart, the last at 0.5 s, just before the sine chord enters at
  // 0.55 s.
  for (int k = 0; k < 11; ++k) mix(out, pluck(secs(1.6), midiHz(notes[k]), 0.5, 1.2, r), secs(0.05 * k), 0.5);
  for (int key : {77, 81, 84, 88}) {
    Buffer p = osc(secs(1.4), Wave::Sine, [=](double t) { return midiHz(key) * (1 + 0.004 * std::sin(2 * kPi * 5 * t)); });
    shape(p, swell(0.4, 0.4, 0.6));
    mix(out, p, secs(0.55), 0.12);
  }
  room(out, 0.7, 0.3, 0.35, 0.6);
  level(out, -4);
  return out;
}

Buffer tentacles(Rng& r) {
  const double len = 1.4;
  Buffer out;
  // A low drone, two saws rubbing a semitone apart.
  Buffer drone = osc(secs(len), Wave::Saw, 55), d2 = osc(secs(len), Wave::Saw, 58.3);
  // 55 and 58.3 Hz beat about 3.3 times a second, which is heard as a slow throb.
  for (size_t i = 0; i < drone.size(); ++i) drone[i] += d2[i];
  filter(drone, Pass::Low, [](double t) { return 200 + 300 * std::sin(kPi * t / 1.4); }, 2);
  shape(drone, swell(0.3, 0.6, 0.5));
  mix(out, drone, 0, 0.35);
  // The wet slither: noise through a wandering narrow band.
  Buffer slime = white(secs(len), r);
  double wander = 0, target = 0;
  Svf f;
  for (size_t i = 0; i < slime.size(); ++i) {
    // A new target comes every 1500 samples, about 34 ms. The centre glides towards it between 200
    // and 1100 Hz instead of jumping, which would be heard as steps.
    if (i % 1500 == 0) target = r.range(-1, 1);
    wander += (target - wander) * 0.002;
    f.run(slime[i], 650 + 450 * wander, 7);
    slime[i] = float(f.bp);
  }
  shape(slime, swell(0.15, 0.8, 0.45));
  mix(out, slime, 0, 1.2);
  for (int k = 0; k < 14; ++k) {  // bubbles of goo
    double f0 = r.range(180, 420);
    // Rises to 2.25 times its start in 50 ms, for example from 200 to 450 Hz, much steeper than
    // the droplets in splat().
    Buffer pop = osc(secs(0.05), Wave::Sine, [=](double t) { return f0 * (1 + 25 * t); });
    shape(pop, hit(0.002, 0.015));
    mix(out, pop, secs(r.range(0.05, 1.2)), r.range(0.2, 0.45));
  }
  room(out, 0.7, 0.5, 0.3, 0.5);
  level(out, -4);
  return out;
}

Buffer hotelArrival(Rng& r) {
  Buffer out;
  mix(out, thump(0.25, 90, 55, 0.06), 0, 0.8);  // the taxi's door shuts
  mix(out, burst(r, 0.08, 800, 1, 0.001, 0.02, Pass::Low), 0, 0.5);
  mix(out, bell(1.5, midiHz(93), 0.6), secs(0.35), 0.6);  // the reception desk's bell
  // A grand little chord: the Hotel Velsor.
  const double chord[] = {48, 55, 60, 64, 67, 72};
  // Six brass notes start together, so each gets a small gain to leave the door and the bell
  // audible beside them.
  for (double k : chord) mix(out, brass(1.4, midiHz(k), 0.006, 1800, 0.06), secs(0.75), 0.16);
  Buffer cym = white(secs(1.5), r);
  filter(cym, Pass::High, 5000);
  shape(cym, hit(0.003, 0.5));
  mix(out, cym, secs(0.75), 0.12);
  room(out, 0.8, 0.4, 0.3, 0.6);
  level(out, -4);
  return out;
}

Buffer audienceVowel(Rng& r, double seconds, bool gasp) {
  Buffer out = crowd(r, 26, seconds, [&](Rng& pr, int) {
    double size = pickSize(pr), p = pickPitch(pr, size) * (gasp ? 1.1 : 0.95);
    // Everyone starts within 80 ms, so the crowd reacts as one. seconds must be above 0.28 for len
    // to stay positive.
    double start = pr.range(0, 0.08), len = seconds - start - pr.range(0.05, 0.2);
    auto pitch = [=](double t) {
      double x = std::clamp((t - start) / len, 0.0, 1.0);
      // A gasp rises by up to a quarter about a third of the way in and is back at p by 62
      // percent; the other sound slides down from 1.1 to 0.75 of p.
      return gasp ? p * (1 + 0.25 * std::sin(kPi * std::min(1.0, x * 1.6))) : p * (1.1 - 0.35 * x);
    };
    auto amp = [=](double t) {
      double x = (t - start) / len;
      // Outside the person's span the voice is silent. The test also keeps a negative x away from
      // pow.
      if (x < 0 || x > 1) return 0.0;
      return std::sin(kPi * std::pow(x, gasp ? 0.5 : 0.7));
    };
    Vowel a = gasp ? vowels::O : vowels::Uh, b = gasp ? vowels::U : vowels::U;
    return voice(secs(seconds), pitch, a, b, [=](double t) { return t / seconds; }, [](double) { return 0.35; }, amp, size, pr);
  }, 0.3);
  level(out, -4);
  return out;
}

Buffer laughOne(Rng& r, double seconds, bool deep) {
  // The two variants differ in pitch, formant size, vowel and pace; the deep one laughs at about 5
  // syllables a second, the other at nearly 7.
  Buffer out = deep ? laugh(r, seconds, 135, 1.0, vowels::A, 5.2) : laugh(r, seconds, 270, 1.22, vowels::E, 6.8);
  room(out, 0.4, 0.4, 0.15, 0.3);
  level(out, -4);
  return out;
}

Buffer crowdLaugh(Rng& r, double seconds, int people, double claps) {
  Buffer out = crowd(r, people, seconds, [&](Rng& pr, int) {
    double size = pickSize(pr);
    Vowel v = pr.chance(0.6) ? vowels::A : (pr.chance(0.5) ? vowels::E : vowels::O);
    double start = pr.range(0, 0.3), len = seconds - start - pr.range(0.0, 0.5);
    Buffer one = laugh(pr, len, pickPitch(pr, size) * 1.1, size, v, pr.range(4.5, 7));
    // laugh() slides pitch and vowel over its own length, so it is made from time zero and then
    // moved behind start seconds of silence.
    Buffer placed(secs(start), 0.f);
    placed.insert(placed.end(), one.begin(), one.end());
    return placed;
  }, 0.3);
  // The applause is drawn after the voices, so changing claps leaves the laughter itself as it
  // was. It arrives already levelled, and claps scales that.
  if (claps > 0) {
    Buffer hands = applause(r, seconds, 12);
    mix(out, hands, 0, claps);
  }
  level(out, -4);
  return out;
}

Buffer boo(Rng& r, double seconds) {
  Buffer out = crowd(r, 34, seconds, [&](Rng& pr, int) {
    double size = pickSize(pr);
    double p = (size > 1.1 ? pr.range(170, 240) : pr.range(95, 140));
    Buffer v(secs(seconds), 0.f);
    // One person boos again and again, 0.7 to 1.3 s from start to start. A boo can last up to 1.1
    // s, so it may overlap the next one.
    for (double t = pr.range(0, 0.3); t < seconds - 0.4; t += pr.range(0.7, 1.3)) {
      // Starts end 0.4 s before the close, and the length is capped to what is left, so no boo
      // runs past the buffer.
      double len = std::min(seconds - t, pr.range(0.55, 1.1));
      auto pitch = [=](double x) { return p * (1.05 - 0.15 * x / len) * (1 + 0.02 * std::sin(2 * kPi * 4.5 * x)); };
      // The cut at len also keeps a negative base out of pow, which would give NaN.
      auto amp = [=](double x) { return x > len ? 0.0 : std::min(1.0, x / 0.06) * std::pow(1 - x / len, 0.5); };
      Buffer b = voice(secs(len), pitch, vowels::U, vowels::O, [=](double x) { return 0.3 * x / len; }, [](double) { return 0.15; }, amp, size, pr);
      mix(v, b, secs(t));
    }
    v.resize(secs(seconds));
    return v;
  }, 0.3);
  level(out, -4);
  return out;
}

Buffer ticking(Rng& r, double seconds) {
  Buffer out(secs(seconds), 0.f);
  // Two strikes a second, alternating high and low. For 4 s that makes eight, the last at 3.5 s; a
  // strike due in the final 50 ms is left out.
  for (int k = 0; k * 0.5 < seconds - 0.05; ++k) {
    bool tick = k % 2 == 0;
    Buffer c = metal(0.08, tick ? 2900 : 2100, {1, 1.41, 2.24, 3.1}, 0.009, r);
    mix(c, burst(r, 0.01, 6000, 1, 0.0002, 0.001, Pass::High), 0, 0.4);
    mix(out, c, secs(k * 0.5), tick ? 1.0 : 0.8);
  }
  room(out, 0.3, 0.5, 0.15, 0.1);
  level(out, -6);
  return out;
}

Buffer crickets(Rng& r, double seconds) {
  Buffer out(secs(seconds), 0.f);
  auto cricket = [&](double f, double period, double offset, double gain) {
    // A chirp is three pulses 20 ms apart and lasts 54 ms in all, so one that starts before the
    // last 0.1 s still fits.
    for (double t = offset; t < seconds - 0.1; t += period * r.range(0.95, 1.05))
      for (int p = 0; p < 3; ++p) {
        Buffer pulse = osc(secs(0.014), Wave::Sine, [=](double x) { return f * (1 - 0.6 * x); });
        shape(pulse, swell(0.003, 0.006, 0.005));
        mix(out, pulse, secs(t + p * 0.02), gain);
      }
  };
  cricket(4600, 0.42, 0.05, 1.0);
  // The second cricket is lower, softer and slower, so the two keep drifting in and out of step.
  cricket(4150, 0.55, 0.25, 0.45);
  Buffer night = pink(out.size(), r);
  filter(night, Pass::Low, 900);
  mix(out, night, 0, 0.03);
  room(out, 0.6, 0.5, 0.2, 0.3);
  level(out, -8);
  return out;
}

Buffer sadTrombone(Rng& r) {
  // Wah, wah, wah, waaah: four falling notes through a plunger mute.
  const double notes[] = {58, 57, 56, 55};
  const double lens[] = {0.3, 0.3, 0.3, 0.75};
  Buffer out;
  double at = 0;
  for (int k = 0; k < 4; ++k) {
    // Sounds an octave below the listed keys: the first note is 46, about 116.5 Hz, and the last
    // 43, 98 Hz. Only the long last note has a marked vibrato.
    Buffer n = brass(lens[k], midiHz(notes[k] - 12), k == 3 ? 0.02 : 0.004, 1300);
    // Sweeping the centre from 500 to 1400 Hz in 0.12 s makes the wah. On the last note it then
    // swings between 860 and 1400 Hz five times a second.
    filter(n, Pass::Band, [=](double t) { return 500 + 900 * std::min(1.0, t / 0.12) * (k == 3 ? 0.7 + 0.3 * std::sin(2 * kPi * 5 * t) : 1.0); }, 1.6);
    mix(out, n, secs(at), 1);
    at += lens[k];
  }
  room(out, 0.5, 0.4, 0.2, 0.3);
  level(out, -3);
  return out;
}

Buffer snare(Rng& r, double gain) {
  Buffer s = burst(r, 0.25, 3500, 0.7, 0.0005, 0.035);
  Buffer body = thump(0.1, 240, 190, 0.03);
  mix(s, body, 0, 0.6);
  // The gain is applied to the finished drum, so the balance of noise and body stays the same at
  // any loudness.
  for (auto& x : s) x *= float(gain);
  return s;
}
Buffer tom(double f, double gain) {
  // The pitch drops from 1.4 f to f: the 120 Hz tom starts at 168 Hz.
  Buffer t = thump(0.35, f * 1.4, f, 0.12);
  for (auto& x : t) x *= float(gain);
  return t;
}
Buffer cymbal(Rng& r, double seconds, double decay) {
  Buffer c = white(secs(seconds), r);
  filter(c, Pass::High, 4500);
  Buffer ring = metal(seconds, 3200, {1, 1.18, 1.47, 1.83, 2.37, 2.71}, decay * 0.6, r);
  mix(c, ring, 0, 0.25);
  // Noise and ring are shaped together after mixing, so the metal does not outlast the hiss.
  shape(c, hit(0.001, decay));
  return c;
}

Buffer rimshot(Rng& r) {
  Buffer out;
  mix(out, snare(r, 0.8), 0);                       // ba
  mix(out, tom(120, 1.0), secs(0.17));              // dum
  // The last beat stacks snare, low drum and cymbal on the same instant; keep their offsets equal.
  mix(out, snare(r, 0.9), secs(0.36));              // tss
  mix(out, thump(0.3, 90, 50, 0.08), secs(0.36), 1.0);
  mix(out, cymbal(r, 0.6, 0.22), secs(0.36), 0.9);
  room(out, 0.5, 0.4, 0.2, 0.3);
  level(out, -3);
  return out;
}

Buffer taDa(Rng& r) {
  Buffer out;
  // A short G major chord leads to a long C major one, the step that makes it sound like an
  // ending. The first lasts 0.14 s and the second enters at 0.16 s, which leaves a small gap.
  for (double k : {55.0, 59.0, 62.0}) mix(out, brass(0.14, midiHz(k + 12), 0.0, 2200, 0.015), 0, 0.3);
  for (double k : {60.0, 64.0, 67.0, 72.0}) mix(out, brass(0.7, midiHz(k + 12), 0.008, 2600, 0.02), secs(0.16), 0.3);
  mix(out, cymbal(r, 0.8, 0.3), secs(0.16), 0.35);
  mix(out, snare(r, 0.5), 0);
  mix(out, snare(r, 0.7), secs(0.16));
  room(out, 0.6, 0.4, 0.25, 0.4);
  level(out, -3);
  return out;
}

Buffer thrown(Rng& r, int variant) {
  const double peaks[] = {1700, 2100, 1400};
  // The variants differ in the peak of the sweep; the remainder keeps the index inside the table.
  Buffer out = whoosh(r, 0.3, 500, peaks[variant % 3], 900, 1.8);
  level(out, -9);
  return out;
}

Buffer tomatoHit(Rng& r, int variant) {
  // Variants 0, 1 and 2 give sizes 0.9, 1.0 and 1.1 with 3, 4 and 5 droplets, so a higher one
  // sounds heavier.
  Buffer out = splat(r, 0.9 + 0.1 * variant, 3 + variant);
  room(out, 0.3, 0.5, 0.12, 0.1);
  level(out, -4);
  return out;
}

Buffer bigSplat(Rng& r) {
  Buffer out = splat(r, 1.4, 8);
  mix(out, splat(r, 1.1, 4), secs(0.02), 0.6);
  room(out, 0.4, 0.5, 0.15, 0.1);
  level(out, -3);
  return out;
}

Buffer throwObject(Rng& r, bool heavy) {
  // The last argument is the tumbling rate: the heavy object turns about 3.3 times during its
  // flight, the light one about 4.6 times in a shorter one.
  Buffer out = heavy ? whoosh(r, 0.55, 200, 600, 300, 1.2, 6) : whoosh(r, 0.38, 400, 1100, 600, 1.5, 12);
  if (heavy) {
    Buffer low = brown(secs(0.55), r);
    filter(low, Pass::Low, 200);
    shape(low, swell(0.2, 0.1, 0.25));
    mix(out, low, 0, 0.5);
  }
  level(out, heavy ? -6 : -8);
  return out;
}

Buffer flowers(Rng& r) {
  Buffer out = burst(r, 0.15, 500, 0.7, 0.004, 0.03, Pass::Low);
  // The power 1.6 crowds the crinkles towards the start: half of them fall before about 0.16 s,
  // the rest thin out up to 0.46 s.
  for (int k = 0; k < 60; ++k)  // leaves and paper wrapping crinkle as they settle
    mix(out, burst(r, 0.01, r.range(3500, 8000), 3, 0.0003, 0.002), secs(0.01 + 0.45 * std::pow(r.unit(), 1.6)),
        r.range(0.1, 0.5) * (1 - 0.5 * r.unit()));
  room(out, 0.3, 0.5, 0.15, 0.15);
  level(out, -8);
  return out;
}

Buffer botHit(Rng& r, int size) {
  // The robot is tin: a small thing goes tink, a big one clangs and shakes it.
  const double base[] = {820, 430, 230};
  const double decay[] = {0.18, 0.35, 0.6};
  // size indexes both tables and must be 0, 1 or 2. Size 2 clangs at 230 Hz in a buffer of 1.8 s
  // and gets ten rattles, while size 0 gets none.
  Buffer out = metal(decay[size] * 3, base[size], {1, 1.77, 2.82, 3.81, 5.36, 6.9}, decay[size], r);
  mix(out, thump(0.2, 160 - 30 * size, 70, 0.04 + 0.02 * size), 0, 0.5 + 0.2 * size);
  mix(out, burst(r, 0.05, 3000, 1, 0.0003, 0.006), 0, 0.5);
  if (size >= 1)  // loose parts rattle
    for (int k = 0; k < 5 * size; ++k)
      mix(out, metal(0.05, r.range(1800, 4200), {1, 1.6}, 0.01, r), secs(r.range(0.08, 0.3 + 0.25 * size)), r.range(0.1, 0.3));
  room(out, 0.5, 0.4, 0.2, 0.3);
  level(out, -3);
  return out;
}

Buffer frog(Rng& r) {
  // Ribbit: a croak of quick pulses, then a shorter, higher one.
  Buffer out;
  auto croak = [&](double len, double f, double pulse) {
    Buffer b = voice(secs(len), [=](double t) { return f * (1 + 0.1 * t / len); }, vowels::O, vowels::A,
                     [=](double t) { return t / len; }, [](double) { return 0.1; },
                     [=](double t) { return std::pow(std::max(0.0, std::sin(kPi * pulse * t)), 0.4) * std::sin(kPi * t / len); },
                     1.35, r);
    return b;
  };
  mix(out, croak(0.2, 95, 38), 0);
  mix(out, croak(0.12, 125, 45), secs(0.26), 0.9);
  room(out, 0.3, 0.5, 0.12, 0.15);
  level(out, -4);
  return out;
}

Buffer toilet(Rng& r) {
  Buffer out = metal(0.4, 640, {1, 2.3, 4.1, 6.2}, 0.05, r);  // porcelain thunk
  mix(out, thump(0.3, 110, 55, 0.07), 0, 1.0);
  // ... and it flushes: a swirl of water and a gurgle.
  Buffer water = pink(secs(0.7), r);
  // The centre swings between 100 and 1100 Hz three times a second, which is the swirl.
  filter(water, Pass::Band, [](double t) { return 600 + 500 * std::sin(2 * kPi * 3 * t); }, 1.5);
  shape(water, swell(0.12, 0.3, 0.28));
  mix(out, water, secs(0.18), 0.9);
  for (int k = 0; k < 10; ++k) {
    double f0 = r.range(250, 600);
    Buffer bub = osc(secs(0.04), Wave::Sine, [=](double t) { return f0 * (1 + 20 * t); });
    shape(bub, hit(0.002, 0.012));
    // The bubbles start between 0.35 and 0.9 s, inside or at the very end of the water, which runs
    // from 0.18 to 0.88 s.
    mix(out, bub, secs(r.range(0.35, 0.9)), 0.3);
  }
  room(out, 0.4, 0.5, 0.15, 0.15);
  level(out, -3);
  return out;
}

Buffer bottle(Rng& r, bool breaks) {
  Buffer out;
  if (!breaks) {  // a thick bottle bonks, rolls a little and sloshes
    mix(out, metal(0.4, 1250, {1, 2.61, 4.3, 6.8}, 0.09, r), 0, 1);
    // The same glass ratios again, shorter and softer, so it is heard as the same bottle touching
    // down once more.
    mix(out, metal(0.3, 1250, {1, 2.61, 4.3}, 0.06, r), secs(0.13), 0.4);
    Buffer slosh = brown(secs(0.4), r);
    filter(slosh, Pass::Band, 500, 2);
    shape(slosh, swell(0.05, 0.1, 0.25));
    mix(out, slosh, secs(0.05), 0.6);
  } else {  // a wine bottle shatters and splashes
    mix(out, burst(r, 0.3, 5000, 0.7, 0.0005, 0.05, Pass::High), 0, 0.8);
    // Each shard adds two random delays, up to 0.5 s in all, the first leaning towards zero. The
    // splinters thus come thick at first and then scatter.
    for (int k = 0; k < 26; ++k)
      mix(out, metal(0.12, r.range(2500, 7000), {1, 1.9, 2.7}, r.range(0.01, 0.04), r), secs(0.15 * std::pow(r.unit(), 1.5) + r.range(0, 0.35)),
          r.range(0.15, 0.5));
    Buffer splash = white(secs(0.4), r);
    filter(splash, Pass::Band, 1400, 1);
    shape(splash, hit(0.01, 0.09));
    mix(out, splash, secs(0.01), 0.5);
  }
  room(out, 0.4, 0.5, 0.15, 0.2);
  level(out, -4);
  return out;
}

Buffer curtainThud(Rng& r) {
  // A 15 ms attack blunts the impact; with the fraction of a millisecond used for hard objects it
  // would click.
  Buffer out = burst(r, 0.3, 380, 0.7, 0.015, 0.06, Pass::Low);  // into the heavy curtain
  mix(out, thump(0.25, 90, 60, 0.06), secs(0.01), 0.5);
  Buffer swish = pink(secs(0.55), r);
  filter(swish, Pass::Band, [](double t) { return 1200 + 1500 * t; }, 0.9);
  shape(swish, swell(0.1, 0.15, 0.3));
  mix(out, swish, secs(0.05), 0.35);
  room(out, 0.4, 0.6, 0.15, 0.15);
  level(out, -5);
  return out;
}

Buffer cat(Rng& r) {
  // Mrr-ee-aow: up and back down, the mouth opening and rounding.
  const double len = 0.62;
  // The pitch climbs from 480 Hz to about 770 Hz a little over a third of the way in, then sinks
  // to 400 Hz.
  auto pitch = [=](double t) { double x = t / len; return 480 + 320 * std::sin(kPi * std::min(1.0, x * 1.3)) - 80 * x; };
  auto amp = [=](double t) { double x = t / len; return x > 1 ? 0.0 : std::min(1.0, x * 10) * std::pow(1 - x, 0.35); };
  Buffer out = voice(secs(len), pitch, vowels::I, vowels::U,
                     [=](double t) { double x = t / len; return x < 0.3 ? 0.0 : std::min(1.0, (x - 0.3) * 1.6); },
                     [](double) { return 0.12; }, amp, 1.7, r);
  room(out, 0.3, 0.4, 0.12, 0.2);
  level(out, -4);
  return out;
}

Buffer chair(Rng& r) {
  // A wooden chair lands on its legs, tips and clatters to rest.
  Buffer out;
  const double at[] = {0.0, 0.12, 0.21, 0.27, 0.31};
  // The knocks come 0.12, 0.09, 0.06 and 0.04 s apart and each has 72 percent of the last one's
  // gain, like something settling. The modes are drawn anew for every knock, so the legs sound
  // different.
  for (int k = 0; k < 5; ++k) {
    std::vector<Mode> wood = {{r.range(170, 200), 1, 0.06}, {r.range(400, 460), 0.7, 0.04}, {r.range(860, 950), 0.45, 0.025},
                              {r.range(1500, 1700), 0.25, 0.015}};
    Buffer knock = modes(secs(0.3), wood, 0.4);
    mix(knock, burst(r, 0.02, 2500, 1, 0.0003, 0.003), 0, 0.4);
    mix(out, knock, secs(at[k]), std::pow(0.72, k));
  }
  mix(out, thump(0.2, 100, 60, 0.05), 0, 0.6);
  room(out, 0.4, 0.5, 0.15, 0.2);
  level(out, -3);
  return out;
}

using Recipe = std::function<Buffer(Rng&, size_t)>;

// The one place that ties names to recipes; hasEffect(), effectNames() and makeEffect() all read
// it. The table is built on first use. A recipe with a fixed length ignores the size_t, the others
// fill n samples or the same time in seconds. The name is also the seed, so renaming an entry
// changes its random details.
const std::map<std::string, Recipe>& recipes() {
  static const std::map<std::string, Recipe> table = {
      {"snd_button", [](Rng& r, size_t) { return button(r); }},
      {"snd_catch", [](Rng& r, size_t) { return catchIt(r); }},
      {"snd_doorOpening", [](Rng& r, size_t) { return door(r); }},
      {"snd_elevator", [](Rng& r, size_t) { return elevator(r); }},
      {"snd_newspaper", [](Rng& r, size_t) { return newspaper(r); }},
      {"snd_phone", [](Rng& r, size_t n) { return phone(r, n); }},
      {"snd_step", [](Rng& r, size_t) { return step(r); }},
      {"snd_applaud", [](Rng& r, size_t n) { return applause(r, double(n) / kRate, 40); }},
      {"snd_correct", [](Rng& r, size_t) { return correct(r); }},
      {"snd_buzz", [](Rng& r, size_t n) { return buzz(r, n); }},
      {"snd_hi5", [](Rng& r, size_t) { return highFive(r); }},
      {"snd_loveImage", [](Rng& r, size_t) { return loveImage(r); }},
      {"snd_tentacles", [](Rng& r, size_t) { return tentacles(r); }},
      {"snd_hotelArrival", [](Rng& r, size_t) { return hotelArrival(r); }},
      {"snd_oh", [](Rng& r, size_t n) { return audienceVowel(r, double(n) / kRate, true); }},
      {"snd_uh", [](Rng& r, size_t n) { return audienceVowel(r, double(n) / kRate, false); }},
      {"snd_laughOne1", [](Rng& r, size_t n) { return laughOne(r, double(n) / kRate, true); }},
      {"snd_laughOne2", [](Rng& r, size_t n) { return laughOne(r, double(n) / kRate, false); }},
      {"snd_laughs", [](Rng& r, size_t n) { return crowdLaugh(r, double(n) / kRate, 28, 0); }},
      {"snd_laughs2", [](Rng& r, size_t n) { return crowdLaugh(r, double(n) / kRate, 36, 0.15); }},
      {"sound_laughter_2", [](Rng& r, size_t n) { return crowdLaugh(r, double(n) / kRate, 48, 0.3); }},
      {"sound_boo", [](Rng& r, size_t n) { return boo(r, double(n) / kRate); }},
      {"sound_ticking", [](Rng& r, size_t n) { return ticking(r, double(n) / kRate); }},
      {"sound_cricket", [](Rng& r, size_t n) { return crickets(r, double(n) / kRate); }},
      {"sound_punchline_fail", [](Rng& r, size_t) { return sadTrombone(r); }},
      {"snd_punchline_right1", [](Rng& r, size_t) { return rimshot(r); }},
      {"snd_punchline_right2", [](Rng& r, size_t) { return taDa(r); }},
      {"snd_tomato_throw1", [](Rng& r, size_t) { return thrown(r, 0); }},
      {"snd_tomato_throw2", [](Rng& r, size_t) { return thrown(r, 1); }},
      {"snd_tomato_throw3", [](Rng& r, size_t) { return thrown(r, 2); }},
      {"snd_tomato_hit1", [](Rng& r, size_t) { return tomatoHit(r, 0); }},
      {"snd_tomato_hit2", [](Rng& r, size_t) { return tomatoHit(r, 1); }},
      {"snd_tomato_hit3", [](Rng& r, size_t) { return tomatoHit(r, 2); }},
      {"snd_throw_object", [](Rng& r, size_t) { return throwObject(r, false); }},
      {"snd_throw_heavy", [](Rng& r, size_t) { return throwObject(r, true); }},
      {"sound_splat", [](Rng& r, size_t) { return bigSplat(r); }},
      {"snd_flowers", [](Rng& r, size_t) { return flowers(r); }},
      {"snd_bot_special_pequeno", [](Rng& r, size_t) { return botHit(r, 0); }},
      {"snd_bot_special_medio", [](Rng& r, size_t) { return botHit(r, 1); }},
      {"snd_bot_special_grande", [](Rng& r, size_t) { return botHit(r, 2); }},
      {"snd_sapo", [](Rng& r, size_t) { return frog(r); }},
      {"snd_sanita", [](Rng& r, size_t) { return toilet(r); }},
      {"snd_whiskey", [](Rng& r, size_t) { return bottle(r, false); }},
      {"snd_vinho", [](Rng& r, size_t) { return bottle(r, true); }},
      {"snd_cortina1", [](Rng& r, size_t) { return curtainThud(r); }},
      {"snd_gato", [](Rng& r, size_t) { return cat(r); }},
      {"snd_cadeira", [](Rng& r, size_t) { return chair(r); }},
  };
  return table;
}

}  // namespace

bool hasEffect(const std::string& name) { return recipes().count(name) > 0; }

// The names come out in sorted order, as the map keeps them.
std::vector<std::string> effectNames() {
  std::vector<std::string> out;
  for (auto& [name, _] : recipes()) out.push_back(name);
  return out;
}

Buffer makeEffect(const std::string& name, int lengthFrames) {
  auto it = recipes().find(name);
  // An unknown name gives an empty buffer, whereas a known one gives at least one frame of
  // samples.
  if (it == recipes().end()) return {};
  // One frame is 1470 samples, so 30 frames make 44100. Zero or negative lengths count as one
  // frame, which keeps n above zero for folded().
  const size_t n = size_t(std::max(1, lengthFrames)) * kRate / 30;
  Rng r(nameHash(name));
  Buffer b = it->second(r, n);
  if (b.size() > n) {  // cut to the listed length, fading what is cut
    // The fade lasts 882 samples, 20 ms, or a quarter of a very short sound, and the last sample
    // kept becomes zero. phone() returns exactly n samples, so its loop point is not faded here.
    const size_t fade = std::min(n / 4, size_t(kRate / 50));
    for (size_t i = 0; i < fade; ++i) b[n - 1 - i] *= float(double(i) / fade);
    b.resize(n);
  }
  b.resize(n, 0.f);
  return b;
}

}  // namespace soundgen
