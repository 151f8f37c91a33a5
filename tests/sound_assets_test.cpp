// The built music and sound effects, measured: every sound is ours (a score or
// a recipe, no stand-in), has sound in it at the game's level, and every loop
// runs from its end into its start without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/sound_file.h"

namespace {

const std::string kRoot = VELSOR_ASSET_ROOT;
const std::string kSource = VELSOR_SOURCE_DIR;

// Effects the game plays looped (the phone rings until it is answered).
const std::set<std::string> kLoopedEffects = {"snd_phone"};

struct Sound {
  std::string name, group, file;
  int len = 0;
};

std::vector<Sound> manifestSounds() {
  std::vector<Sound> out;
  std::ifstream in(kSource + "/assets/manifest.txt");
  for (std::string line; std::getline(in, line);) {
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    std::istringstream ls(line);
    std::string kind;
    Sound s;
    if (!(ls >> kind >> s.name) || kind != "sound") continue;
    s.file = "sounds/" + s.name + ".wav";
    for (std::string tok; ls >> tok;) {
      auto eq = tok.find('=');
      if (eq == std::string::npos) continue;
      std::string k = tok.substr(0, eq), v = tok.substr(eq + 1);
      if (k == "group") s.group = v;
      if (k == "file") s.file = v;
      if (k == "len") s.len = std::atoi(v.c_str());
    }
    out.push_back(s);
  }
  return out;
}

std::string scoreOf(const std::string& name) {
  std::ifstream in(kSource + "/assets/music/" + name + ".txt");
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A score loops unless it says "loop no".
bool scoreLoops(const std::string& score) {
  std::istringstream in(score);
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    std::string a, b;
    if ((ls >> a >> b) && a == "loop") return b != "no";
  }
  return true;
}

double db(double x) { return 20 * std::log10(std::max(x, 1e-9)); }

struct Levels {
  double peak = 0, rms = 0, loudestWindow = 0, quietestWindow = 1;
};

// Peak and RMS over the whole file, and the RMS of its loudest and quietest
// `window`-second stretches.
Levels measure(const testsupport::SoundFile& f, double window) {
  Levels l;
  const size_t n = f.frames(), w = std::max<size_t>(1, size_t(window * f.rate));
  double sum = 0;
  std::vector<double> power(n, 0);
  for (const auto& ch : f.samples)
    for (size_t i = 0; i < n; ++i) {
      l.peak = std::max(l.peak, double(std::fabs(ch[i])));
      power[i] += double(ch[i]) * ch[i] / double(f.samples.size());
    }
  for (double p : power) sum += p;
  l.rms = std::sqrt(sum / double(std::max<size_t>(1, n)));
  double run = 0;
  for (size_t i = 0; i < n; ++i) {
    run += power[i];
    if (i >= w) run -= power[i - w];
    if (i + 1 >= std::min(w, n)) {
      double r = std::sqrt(std::max(0.0, run) / double(std::min(w, n)));
      l.loudestWindow = std::max(l.loudestWindow, r);
      l.quietestWindow = std::min(l.quietestWindow, r);
    }
  }
  return l;
}

// How far the step from the last sample to the first stands out from the
// steps around it (the largest step within 5 ms either side of the join).
// Well above 1 is a click.
double seamJump(const testsupport::SoundFile& f) {
  double worst = 0;
  const size_t n = f.frames(), near = std::max<size_t>(2, size_t(f.rate) / 200);
  for (const auto& ch : f.samples) {
    double around = 1e-4;  // a floor, so near-silence does not divide by nothing
    for (size_t k = 1; k < near; ++k) {
      around = std::max(around, double(std::fabs(ch[k] - ch[k - 1])));
      around = std::max(around, double(std::fabs(ch[n - k] - ch[n - k - 1])));
    }
    worst = std::max(worst, std::fabs(double(ch[0]) - ch[n - 1]) / around);
  }
  return worst;
}

testsupport::SoundFile sine(double freq, double seconds) {
  testsupport::SoundFile f;
  f.rate = 44100;
  f.channels = 1;
  f.samples.assign(1, std::vector<float>(size_t(seconds * f.rate)));
  for (size_t i = 0; i < f.frames(); ++i) f.samples[0][i] = float(0.5 * std::sin(2 * M_PI * freq * double(i) / f.rate));
  return f;
}

// The join check itself: a loop of whole cycles joins; one cut off mid-cycle clicks.
TEST(SoundLoops, TheJoinCheckTellsAClickFromASmoothJoin) {
  EXPECT_LT(seamJump(sine(441, 1.0)), 1.5);     // 441 whole cycles
  EXPECT_GT(seamJump(sine(441, 1.0013)), 3.0);  // ends part-way up a cycle
}

TEST(SoundAssets, EverySoundIsOursAndLoopsWhereItLoops) {
  auto sounds = manifestSounds();
  ASSERT_FALSE(sounds.empty());
  std::map<std::string, std::string> made;
  {
    std::ifstream in(kRoot + "/sounds/sources.txt");
    ASSERT_TRUE(bool(in)) << "the sound tool writes sounds/sources.txt";
    for (std::string name, how; in >> name >> how;) made[name] = how;
  }
  std::vector<std::string> bad;
  for (const Sound& s : sounds) {
    const std::string how = made.count(s.name) ? made[s.name] : "missing";
    if (s.group == "music") {
      if (how != "score") bad.push_back(s.name + ": a tune with no score (" + how + ")");
      if (s.file != "music/" + s.name + ".ogg") bad.push_back(s.name + ": a tune is music/" + s.name + ".ogg");
    } else if (how != "recipe" && how != "hand-made") {
      bad.push_back(s.name + ": an effect with no recipe (" + how + ")");
    }
  }
  EXPECT_TRUE(bad.empty()) << ::testing::PrintToString(bad);
}

// Every tune sits at one level, so walking from room to room never jumps in
// loudness, and has music all the way through (no second of silence in a
// loop); every effect is clearly audible and none clips.
TEST(SoundAssets, EverySoundHasSoundInItAtTheGamesLevel) {
  std::vector<std::string> bad;
  for (const Sound& s : manifestSounds()) {
    testsupport::SoundFile f;
    std::string why;
    if (!testsupport::readSound(kRoot + "/" + s.file, f, why)) {
      bad.push_back(s.name + ": " + why);
      continue;
    }
    const Levels l = measure(f, s.group == "music" ? 1.0 : 0.1);
    auto out = [&](const std::string& what, double v, double lo, double hi) {
      if (v < lo || v > hi)
        bad.push_back(s.name + ": " + what + " " + std::to_string(v) + " dBFS, not within " + std::to_string(lo) +
                      " .. " + std::to_string(hi));
    };
    out("peak", db(l.peak), -16, -0.5);
    if (s.group == "music") {
      out("RMS", db(l.rms), -23, -17);
      if (scoreLoops(scoreOf(s.name))) out("quietest second", db(l.quietestWindow), -45, 0);
    } else {
      out("loudest tenth of a second", db(l.loudestWindow), -32, 0);
    }
  }
  EXPECT_TRUE(bad.empty()) << ::testing::PrintToString(bad);
}

TEST(SoundAssets, LoopsRunFromTheirEndIntoTheirStartWithoutAClick) {
  std::vector<std::string> bad;
  int loops = 0;
  for (const Sound& s : manifestSounds()) {
    bool looped = s.group == "music" ? scoreLoops(scoreOf(s.name)) : kLoopedEffects.count(s.name) > 0;
    if (!looped) continue;
    ++loops;
    testsupport::SoundFile f;
    std::string why;
    if (!testsupport::readSound(kRoot + "/" + s.file, f, why)) {
      bad.push_back(s.name + ": " + why);
      continue;
    }
    // The join must be no sharper than the music around it ...
    if (double j = seamJump(f); j > 1.5) bad.push_back(s.name + ": the join jumps " + std::to_string(j) + " times the steps around it");
    // ... and a tune neither drops out nor bursts in at it (the phone's
    // ring is followed by its pause, and that is meant).
    if (s.group != "music") continue;
    testsupport::SoundFile ends = f;
    const size_t w = size_t(f.rate) / 10;
    for (auto& ch : ends.samples) {
      std::vector<float> last(ch.end() - long(w), ch.end()), first(ch.begin(), ch.begin() + long(w));
      ch = last;
      ch.insert(ch.end(), first.begin(), first.end());
    }
    auto half = [&](bool second) {
      testsupport::SoundFile h = ends;
      for (auto& ch : h.samples) ch = second ? std::vector<float>(ch.begin() + long(w), ch.end()) : std::vector<float>(ch.begin(), ch.begin() + long(w));
      return measure(h, 0.1).rms;
    };
    const double before = db(half(false)), after = db(half(true));
    if (std::fabs(before - after) > 12)
      bad.push_back(s.name + ": " + std::to_string(before) + " dBFS before the join, " + std::to_string(after) + " after");
  }
  EXPECT_GT(loops, 0);
  EXPECT_TRUE(bad.empty()) << ::testing::PrintToString(bad);
}

}  // namespace
