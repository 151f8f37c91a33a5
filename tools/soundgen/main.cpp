// velsor_soundgen: makes the game's music and sound effects.
//
//   velsor_soundgen tune SCORE OUT.ogg --soundfont FILE [--midi OUT.mid]
//       plays one score (assets/music/*.txt) through FluidSynth and writes it
//       as Ogg Vorbis; --midi also writes what it played as a MIDI file.
//   velsor_soundgen length SCORE
//       prints how many frames (30 a second) the score's piece lasts.
//   velsor_soundgen effects --manifest FILE --source DIR --out DIR [--force] [--quiet]
//       writes every sound of the manifest that no score plays: the effects
//       from their recipes, and a stand-in for an entry that has neither.
//       sounds/sources.txt in the output says which each sound got.
//
// Every output goes to a temporary file first and is then renamed.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dsp.h"
#include "effects.h"
#include "render.h"
#include "score.h"
#include "standin.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// Sets `ok` only from whether the file opened. A file that can't be opened gives an empty string,
// just as an empty file does, so callers need `ok` to tell the two apart. Binary mode keeps the
// bytes exact, which the comparison in effects() relies on.
std::string readText(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = bool(in);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// `write` receives the temporary path and returns whether it succeeded. The old output stays
// untouched until the new one is complete, and a failed write removes its own leftovers.
template <class Write>
bool atomically(const fs::path& out, Write write) {
  std::error_code ec;
  // The error is not checked here: without the directory, `write` can't create its file and
  // reports the failure itself.
  fs::create_directories(out.parent_path(), ec);
  // Sits beside the target, so the rename stays within one directory and replaces the old file in
  // a single step.
  const std::string tmp = out.string() + ".tmp";
  if (!write(tmp)) {
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, out, ec);
  return !ec;
}

// Prints its own message on failure, so callers just return 1. The file's stem is hashed into the
// parse, which means that renaming a score changes what parseScore() is given.
bool loadScore(const std::string& path, Score& score) {
  bool ok = false;
  std::string text = readText(path, ok);
  if (!ok) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return false;
  }
  std::string error;
  if (!parseScore(text, nameHash(fs::path(path).stem().string()), score, error)) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

// Converts samples at kMusicRate to the nearest whole frame: 2 * kMusicRate samples give 60.
int frames(const Score& s, size_t samples) { return int(std::lround(double(samples) * 30.0 / kMusicRate)); }

// Returns 2 for a bad command line, which main() answers with the usage text, 1 for a failure
// already reported, and 0 on success.
int tune(const std::vector<std::string>& args) {
  std::string score, out, font, midi;
  bool quiet = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--soundfont" && i + 1 < args.size()) font = args[++i];
    else if (args[i] == "--midi" && i + 1 < args.size()) midi = args[++i];
    else if (args[i] == "--quiet") quiet = true;
    else if (score.empty()) score = args[i];
    else if (out.empty()) out = args[i];
    else return 2;
  }
  if (score.empty() || out.empty() || font.empty()) return 2;
  const auto start = std::chrono::steady_clock::now();
  Score s;
  if (!loadScore(score, s)) return 1;
  Stereo audio;
  std::string why;
  if (!renderScore(s, font, audio, why)) {
    std::fprintf(stderr, "%s: %s\n", score.c_str(), why.c_str());
    return 1;
  }
  // length() repeats the render and finish() for a piece that plays once. A step added here that
  // changes the number of samples must be added there too, or the two frame counts drift apart.
  finish(s, audio);
  normalise(s, audio);
  if (!atomically(out, [&](const std::string& tmp) { return writeOgg(tmp, audio, kMusicRate, 0.4f); })) {
    std::fprintf(stderr, "could not write %s\n", out.c_str());
    return 1;
  }
  // The Ogg file is already in place by now, so a MIDI failure returns 1 but leaves the new audio
  // behind.
  if (!midi.empty() && !atomically(midi, [&](const std::string& tmp) { return writeMidi(tmp, s); })) {
    std::fprintf(stderr, "could not write %s\n", midi.c_str());
    return 1;
  }
  if (!quiet) {
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %d bars, %zu notes, %d frames (%s), %.1f s\n", fs::path(out).filename().c_str(), s.bars,
                s.notes.size(), frames(s, audio.size()), s.loop ? "loops" : "once", secs);
  }
  return 0;
}

// Standard output carries nothing but the number; errors go to stderr. A loop's length comes from
// the score alone, without a soundfont: 8.5 seconds prints 255.
int length(const std::vector<std::string>& args, const std::string& font) {
  if (args.size() != 1) return 2;
  Score s;
  if (!loadScore(args[0], s)) return 1;
  if (s.loop) {
    std::printf("%d\n", int(std::lround(s.length * 30)));
    return 0;
  }
  // A piece played once lasts as long as it rings: render it to know.
  Stereo audio;
  std::string why;
  // The empty font is tested first, so nothing is rendered without one and `why` is used only
  // after a failed render.
  if (font.empty() || !renderScore(s, font, audio, why)) {
    std::fprintf(stderr, "%s\n", font.empty() ? "--soundfont is needed for a piece that plays once" : why.c_str());
    return 1;
  }
  finish(s, audio);
  std::printf("%d\n", frames(s, audio.size()));
  return 0;
}

// One manifest line. `length` counts frames, so the default of 30 is one second.
struct Entry {
  std::string name, group, file;
  int length = 30;
};

// Reads lines such as `sound door len=45 group=ui`, which gives the file sounds/door.wav.
// Everything after a '#' is dropped, blank lines and other kinds are skipped, and unknown keys are
// ignored. Repeated names are kept as separate entries.
std::vector<Entry> soundsOf(const std::string& manifest, bool& ok) {
  std::vector<Entry> out;
  std::ifstream in(manifest);
  ok = bool(in);
  for (std::string line; std::getline(in, line);) {
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    std::istringstream ls(line);
    std::string kind;
    Entry e;
    if (!(ls >> kind >> e.name) || kind != "sound") continue;
    e.group = "effects";
    e.file = "sounds/" + e.name + ".wav";
    for (std::string tok; ls >> tok;) {
      auto eq = tok.find('=');
      if (eq == std::string::npos) continue;
      std::string k = tok.substr(0, eq), v = tok.substr(eq + 1);
      if (k == "group") e.group = v;
      else if (k == "file") e.file = v;
      else if (k == "len") e.length = std::max(1, std::atoi(v.c_str()));
    }
    out.push_back(e);
  }
  return out;
}

// A file that is missing or can't be read counts as the oldest possible, so it never wins a
// std::max against a real time.
fs::file_time_type mtime(const fs::path& p) {
  std::error_code ec;
  auto t = fs::last_write_time(p, ec);
  return ec ? fs::file_time_type::min() : t;
}

// Clamping comes before the cast because a louder sample would not fit 16 bits: 1.5 becomes 32767,
// and -1.0 becomes -32767.
std::vector<int16_t> pcm(const Buffer& b) {
  std::vector<int16_t> out(b.size());
  for (size_t i = 0; i < b.size(); ++i) out[i] = int16_t(std::lround(std::clamp(double(b[i]), -1.0, 1.0) * 32767));
  return out;
}

int effects(const std::vector<std::string>& args) {
  std::string manifest, source, outDir;
  bool force = false, quiet = false;
  for (size_t i = 0; i < args.size(); ++i) {
    // Takes the next argument as the option's value and moves the loop's `i` past it; false when
    // none is left.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    bool ok = true;
    if (args[i] == "--manifest") ok = value(manifest);
    else if (args[i] == "--source") ok = value(source);
    else if (args[i] == "--out") ok = value(outDir);
    else if (args[i] == "--force") force = true;
    else if (args[i] == "--quiet") quiet = true;
    else ok = false;
    if (!ok) return 2;
  }
  if (manifest.empty() || source.empty() || outDir.empty()) return 2;
  const auto start = std::chrono::steady_clock::now();
  bool ok = false;
  auto entries = soundsOf(manifest, ok);
  if (!ok) {
    std::fprintf(stderr, "cannot read %s\n", manifest.c_str());
    return 1;
  }
  std::error_code ec;
  // The running program counts as an input: once it is rebuilt, older outputs are stale, since its
  // recipes may have changed. If the link can't be read, the manifest's time decides alone.
  const auto self = mtime(fs::read_symlink("/proc/self/exe", ec));
  const auto newest = std::max(mtime(manifest), self);
  int written = 0, kept = 0, scored = 0, handMade = 0, failed = 0;
  std::string sources;
  for (const Entry& e : entries) {
    const fs::path out = fs::path(outDir) / e.file;
    const bool ogg = out.extension() == ".ogg";
    if (e.group == "music" && ogg && fs::exists(fs::path(source) / "music" / (e.name + ".txt"))) {
      ++scored;
      sources += e.name + " score\n";
      continue;
    }
    if (fs::exists(fs::path(source) / e.file)) {
      ++handMade;
      sources += e.name + " hand-made\n";
      continue;
    }
    const bool recipe = hasEffect(e.name);
    // Recorded before the up-to-date check, so the list is complete even when nothing is
    // rewritten.
    sources += e.name + (recipe ? " recipe\n" : " stand-in\n");
    const int rate = recipe ? kRate : kSampleRate;
    // Size of a finished WAV: a 44-byte header plus two bytes per mono sample. At a rate of 48000,
    // 30 frames would make 44 + 30 * 1600 * 2 = 96044.
    const uintmax_t bytes = 44 + uintmax_t(e.length) * uintmax_t(rate / 30) * 2;
    // The size check catches a WAV of the wrong length that is still new enough. Ogg sizes can't
    // be predicted, so time alone decides there.
    if (!force && fs::exists(out) && mtime(out) >= newest && (ogg || fs::file_size(out, ec) == bytes)) {
      ++kept;
      continue;
    }
    bool done = false;
    if (recipe) {
      auto samples = pcm(makeEffect(e.name, e.length));
      done = atomically(out, [&](const std::string& tmp) { return writeWav(tmp, samples, kRate); });
    } else {
      auto samples = e.group == "music" ? makeStandInTune(e.name, e.length) : makeStandInEffect(e.name, e.length);
      done = atomically(out, [&](const std::string& tmp) {
        if (!ogg) return writeWav(tmp, samples);
        Stereo st;
        for (int16_t v : samples) {
          st.left.push_back(v / 32768.f);
          st.right.push_back(v / 32768.f);
        }
        return writeOgg(tmp, st, kSampleRate, 0.3f);
      });
    }
    if (done) {
      ++written;
      if (!quiet) std::printf("  wrote %s\n", e.file.c_str());
    } else {
      // One failure doesn't stop the rest; it only makes the final exit code 1.
      ++failed;
      std::fprintf(stderr, "could not write %s\n", out.c_str());
    }
  }
  const fs::path list = fs::path(outDir) / "sounds" / "sources.txt";
  bool same = false;
  {
    bool readOk = false;
    // readText() runs first and sets `readOk` before it is tested. Without that test, a missing
    // list would equal an empty `sources` and never be written.
    same = readText(list.string(), readOk) == sources && readOk;
  }
  if (!same && !atomically(list, [&](const std::string& tmp) {
        std::ofstream o(tmp, std::ios::binary);
        o << sources;
        // Flushing before the check brings out errors still waiting in the buffer, such as a full
        // disk, before the rename.
        return bool(o.flush());
      }))
    ++failed;
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("velsor_soundgen: %d written, %d up to date, %d scored, %d hand-made, %d failed (%.1f s)\n", written,
              kept, scored, handMade, failed, secs);
  return failed ? 1 : 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: velsor_soundgen tune SCORE OUT.ogg --soundfont FILE [--midi OUT.mid] [--quiet]\n"
               "       velsor_soundgen length SCORE [--soundfont FILE]\n"
               "       velsor_soundgen effects --manifest FILE --source DIR --out DIR [--force] [--quiet]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  std::string cmd = argv[1];
  // The argc check above guarantees that `argv + 2` is not past the end.
  std::vector<std::string> args(argv + 2, argv + argc);
  int rc = 2;
  if (cmd == "tune") rc = tune(args);
  else if (cmd == "effects") rc = effects(args);
  else if (cmd == "length") {
    std::string font;
    std::vector<std::string> rest;
    // Takes the soundfont out first, because length() accepts exactly one remaining argument.
    for (size_t i = 0; i < args.size(); ++i) {
      if (args[i] == "--soundfont" && i + 1 < args.size()) font = args[++i];
      else rest.push_back(args[i]);
    }
    rc = length(rest, font);
  }
  return rc == 2 ? usage() : rc;
}
