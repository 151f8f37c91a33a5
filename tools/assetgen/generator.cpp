// The asset generator's work (see generator.h): read the lists, plan every
// output, make the ones that are not up to date on a pool of threads.
#include "generator.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "art.h"
#include "gfx.h"
#include "kit.h"

namespace fs = std::filesystem;
namespace assetgen {

namespace {

// Bump when a change to the renderer changes the pictures it makes, so that
// every cached picture is made again.
constexpr const char* kPictureVersion = "pictures-2";

// One list line in pieces. The getters give the caller's default both when a key is absent and
// when its number cannot be read, so a mistyped number is not reported as an error.
struct Entry {
  std::string kind;  // sprite, background, sound, font, strip
  std::string name;
  std::map<std::string, std::string> kv;
  std::string text;  // the line as written, less its comment
  int line = 0;

  // stoi reads the leading number and stops: "12px" gives 12, while "x" or a value too large for
  // an int throws and gives def.
  int integer(const std::string& k, int def) const {
    auto it = kv.find(k);
    if (it == kv.end()) return def;
    try {
      return std::stoi(it->second);
    } catch (...) {
      return def;
    }
  }
  double real(const std::string& k, double def) const {
    auto it = kv.find(k);
    if (it == kv.end()) return def;
    try {
      return std::stod(it->second);
    } catch (...) {
      return def;
    }
  }
  std::string str(const std::string& k, const std::string& def) const {
    auto it = kv.find(k);
    return it == kv.end() ? def : it->second;
  }
};

// ok tells only whether the file could be opened. Lines that lack a kind or a name are passed over
// without a message.
std::vector<Entry> readList(const std::string& path, bool& ok) {
  std::vector<Entry> out;
  std::ifstream in(path);
  ok = bool(in);
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    ++no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A # cuts the line wherever it stands, even inside a value: "file=a#b" leaves "file=a". The
    // cut comes before e.text is set, so rewording a comment does not change the cache key.
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    std::istringstream ls(line);
    Entry e;
    e.line = no;
    e.text = line;
    if (!(ls >> e.kind >> e.name)) continue;
    std::string tok;
    while (ls >> tok) {
      auto eq = tok.find('=');
      // Splits at the first '=', so "file=a=b" stores "a=b" under "file"; a repeated key keeps its
      // last value. A word without '=' is not stored, but it stays in e.text and so still counts
      // in the cache key.
      if (eq != std::string::npos) e.kv[tok.substr(0, eq)] = tok.substr(eq + 1);
    }
    out.push_back(e);
  }
  return out;
}

// FNV-1a, 64 bits, as hex: the cache key of a text.
std::string keyOf(const std::string& text) {
  unsigned long long h = 1469598103934665603ull;
  // The bytes are taken as unsigned; a signed char above 127 would spread its sign bit over the
  // upper half of h.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  // Room for 16 hex digits and the terminator. The zero-padded key holds no spaces, which readKeys
  // needs because it splits the file at white space.
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", h);
  return buf;
}

// A time that cannot be read counts as the oldest possible, so font() keeps an existing output
// when its source font is missing.
fs::file_time_type mtime(const fs::path& p) {
  std::error_code ec;
  auto t = fs::last_write_time(p, ec);
  return ec ? fs::file_time_type::min() : t;
}

// Reads just the start of the file: 8 signature bytes, 4 of chunk length and 4 of chunk type put
// the width at offset 16 and the height at 20. Both are big-endian, so 00 00 01 00 means 256.
bool pngHasSize(const fs::path& p, int w, int h) {
  unsigned char hdr[24] = {};
  std::ifstream in(p, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(hdr), 24)) return false;
  auto be = [&](int at) { return int(hdr[at]) << 24 | int(hdr[at + 1]) << 16 | int(hdr[at + 2]) << 8 | int(hdr[at + 3]); };
  return hdr[1] == 'P' && be(16) == w && be(20) == h;
}

// Writes through a temporary file beside the output, then renames it.
template <class Write>
bool writeAtomically(const fs::path& out, Write write) {
  std::error_code ec;
  fs::create_directories(out.parent_path(), ec);
  // The temporary file shares the output's folder, so the rename need not cross file systems, and
  // a failed write leaves the earlier output untouched.
  const std::string tmp = out.string() + ".tmp";
  if (!write(tmp)) {
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, out, ec);
  return !ec;
}

// One output to make: its path in the asset root, its cache key, and the work.
struct Job {
  // The key travels with the job and reaches newKeys_ only once the output has been written.
  std::string rel, key;
  double cost = 0;  // pixels or samples, to start the big ones first
  // Called on a worker thread with that thread's own Fonts; on failure it returns false and puts
  // the reason in the string.
  std::function<bool(Fonts&, std::string&)> make;
};

// Call plan() once, then run(). Planning happens on one thread and fills the job list, the
// counters and the keys of kept outputs. During run() the workers change the counters and newKeys_
// under a lock, so the totals are meant to be read after run() returns.
class Generator {
 public:
  // Options is held by reference and must outlive the generator. The old keys are loaded here
  // because current() compares against them during planning.
  explicit Generator(const Options& o) : opt_(o), art_((fs::path(o.source) / "art").string()) {
    readKeys();
  }

  void plan(const std::vector<Entry>& entries) {
    // A problem in the art library makes the exit code 1, yet planning goes on, so the other
    // outputs are still made.
    for (const std::string& p : art_.problems()) {
      std::fprintf(stderr, "%s\n", p.c_str());
      ++failed_;
    }
    for (const Entry& e : entries) {
      if (e.kind == "sprite" || e.kind == "background" || e.kind == "strip") picture(e);
      else if (e.kind == "sound") continue;  // velsor_soundgen makes the sounds
      else if (e.kind == "font") font(e);
      else {
        std::fprintf(stderr, "line %d: unknown kind '%s'\n", e.line, e.kind.c_str());
        ++failed_;
      }
    }
  }

  // Makes every output that is not up to date, on jobs threads.
  void run(int jobs) {
    // With the costly jobs started first, the threads finish on small ones and none is left alone
    // with a big strip at the end.
    std::sort(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });
    std::atomic<size_t> next{0};
    std::mutex lock;
    auto worker = [&] {
      Fonts fonts(opt_.fonts);
      // The atomic counter hands each index to one thread, so a Job is touched by a single worker
      // and jobs_ needs no lock.
      for (size_t i; (i = next++) < jobs_.size();) {
        Job& j = jobs_[i];
        std::string why;
        bool ok = j.make(fonts, why);
        // Taken only after make() has returned: drawing runs in parallel, while the counts, the
        // key map and the messages are handled one thread at a time.
        std::lock_guard<std::mutex> g(lock);
        if (ok) {
          ++written_;
          newKeys_[j.rel] = j.key;
          if (!opt_.quiet && !opt_.silent) std::printf("  wrote %s\n", j.rel.c_str());
        } else {
          ++failed_;
          std::fprintf(stderr, "could not write %s%s%s\n", j.rel.c_str(), why.empty() ? "" : ": ", why.c_str());
        }
      }
    };
    // The calling thread is a worker too: with jobs = 4 and ten outputs, three threads are
    // started. With no outputs n is 1 and the worker returns at once, but the two cache files are
    // still written.
    const int n = std::max(1, std::min<int>(jobs, int(jobs_.size())));
    std::vector<std::thread> threads;
    for (int i = 1; i < n; ++i) threads.emplace_back(worker);
    worker();
    for (auto& t : threads) t.join();
    // Must follow the joins, since the workers add to newKeys_ until they end.
    writeKeys();
    writeStandins();
  }

  int written() const { return written_; }
  int kept() const { return kept_; }
  int handMade() const { return handMade_; }
  int failed() const { return failed_; }
  size_t standins() const { return standins_.size(); }

 private:
  fs::path cacheDir() const { return fs::path(opt_.out) / ".assetgen"; }

  void readKeys() {
    std::ifstream in(cacheDir() / "keys");
    std::string rel, key;
    while (in >> rel >> key) oldKeys_[rel] = key;
  }

  // Saves only keys from this run, of outputs either kept or made. An output that failed has no
  // key and is tried again next time, and one dropped from the lists is forgotten.
  void writeKeys() {
    writeAtomically(cacheDir() / "keys", [&](const std::string& tmp) {
      std::ofstream o(tmp);
      for (const auto& [rel, key] : newKeys_) o << rel << ' ' << key << '\n';
      return bool(o.flush());
    });
  }

  void writeStandins() {
    // Sorted so that reordering the lists does not change the file.
    std::sort(standins_.begin(), standins_.end());
    writeAtomically(cacheDir() / "standins", [&](const std::string& tmp) {
      std::ofstream o(tmp);
      for (const auto& n : standins_) o << n << '\n';
      return bool(o.flush());
    });
  }

  // True when the output at rel is up to date for key; the size check
  // catches a truncated or foreign file.
  bool current(const std::string& rel, const std::string& key, const std::function<bool(const fs::path&)>& sizeOk) {
    // The cheap tests come first, and the file is opened only when the key matches. A kept output
    // must be entered in newKeys_ again, or writeKeys would lose it and the next run would draw it
    // anew.
    if (opt_.force) return false;
    auto it = oldKeys_.find(rel);
    const fs::path out = fs::path(opt_.out) / rel;
    if (it == oldKeys_.end() || it->second != key || !fs::exists(out) || !sizeOk(out)) return false;
    newKeys_[rel] = key;
    ++kept_;
    return true;
  }

  // Works out the output's path, size, drawing and key, then queues a job unless the output is
  // hand-made, broken or up to date. No drawing happens here.
  void picture(const Entry& e) {
    SpriteSpec s;
    // A strip is found by its file name (its drawing may also sit at its
    // whole path under art/, less a .png ending).
    fs::path stripPath = e.name;
    // For a strip named "ui/bar.png" this gives "ui/bar": the library is asked for "ui/bar" first
    // and then for "bar", while the output stays at "ui/bar.png" unless the line has a file=
    // value.
    if (stripPath.extension() == ".png") stripPath.replace_extension();
    s.name = e.kind == "strip" ? stripPath.filename().string() : e.name;
    s.background = e.kind == "background";
    s.frames = std::max(1, s.background ? 1 : e.integer("frames", 1));
    s.w = std::max(1, e.integer("w", 1));
    s.h = std::max(1, e.integer("h", 1));
    s.ox = e.real("ox", 0);
    s.oy = e.real("oy", 0);
    const std::string def = e.kind == "strip" ? e.name
                            : (s.background ? "backgrounds/" : "sprites/") + e.name + ".png";
    const std::string rel = e.str("file", def);
    if (fs::exists(fs::path(opt_.source) / rel)) {  // hand-made, copied as it is
      // No key is recorded for a hand-made picture, so if that file is later removed the picture
      // counts as out of date and is drawn.
      ++handMade_;
      return;
    }
    auto src = std::make_shared<Source>();
    if (e.kind == "strip" && stripPath.has_parent_path())
      *src = art_.find(stripPath.string(), s.w, s.h, s.ox, s.oy);
    if (src->kind == Source::None) *src = art_.find(s.name, s.w, s.h, s.ox, s.oy);
    if (src->kind == Source::None) standins_.push_back(s.name);
    if (!src->error.empty()) {
      std::fprintf(stderr, "%s: %s\n", src->origin.c_str(), src->error.c_str());
      ++failed_;
      return;
    }
    const std::string key =
        keyOf(std::string(kPictureVersion) + "\n" + LIBRSVG_VERSION + "\n" + e.text + "\n" + src->fingerprint());
    // Frames lie side by side: 8 frames of 64 by 64 make a PNG 512 wide and 64 high.
    const int W = s.w * s.frames, H = s.h;
    if (current(rel, key, [&](const fs::path& p) { return pngHasSize(p, W, H); })) return;

    const fs::path out = fs::path(opt_.out) / rel;
    Job j;
    j.rel = rel;
    j.key = key;
    j.cost = double(W) * H * (src->kind == Source::None ? 0.2 : 1.0);
    // Everything is captured by value because the job runs after picture() has returned; the
    // drawing is shared through its pointer instead of being copied.
    j.make = [s, src, out](Fonts& fonts, std::string& why) {
      Canvas strip(s.w * s.frames, s.h);
      // The comma sets the reason first and then returns false; the same form is used for the
      // other failures below.
      if (!strip.ok()) return why = "no memory for the strip", false;
      for (int f = 0; f < s.frames; ++f) {
        Canvas c(s.w, s.h);
        if (!c.ok()) return why = "no memory for a frame", false;
        if (src->kind != Source::None) {
          Vars vars = frameVars(f, s.frames, s.w, s.h);
          // Set before poseVars receives the map, so ox and oy are already in it at that point.
          vars["ox"] = s.ox;
          vars["oy"] = s.oy;
          if (!src->poseVars(vars, why)) return why = src->origin + ": " + why, false;
          if (!renderSvgFrame(src->templ, vars, c, fonts, src->baseFile, &why))
            return why = src->origin + ": frame " + std::to_string(f) + ": " + why, false;
        } else if (s.background) {
          paintPlaceholderBackground(s, c, fonts);
        } else {
          paintPlaceholderFrame(s, f, c, fonts);
        }
        strip.put(c, f * s.w, 0);
      }
      return writeAtomically(out, [&](const std::string& tmp) { return savePng(strip, tmp); }) ||
             (why = "cannot write the file", false);
    };
    jobs_.push_back(std::move(j));
  }

  // Fonts are copied during planning and judged by file time, not by key, so they never appear in
  // jobs_ or the keys file. Only the file name of rel is looked up in the font folder; its
  // directories shape the output path.
  void font(const Entry& e) {
    const std::string rel = e.str("file", "fonts/DejaVuSans.ttf");
    if (fs::exists(fs::path(opt_.source) / rel)) {
      ++handMade_;
      return;
    }
    const fs::path from = fs::path(opt_.fonts) / fs::path(rel).filename();
    const fs::path out = fs::path(opt_.out) / rel;
    std::error_code ec;
    fs::create_directories(out.parent_path(), ec);
    if (fs::exists(out) && !opt_.force && mtime(out) >= mtime(from)) {
      ++kept_;
      return;
    }
    bool ok = writeAtomically(out, [&](const std::string& tmp) {
      std::error_code c;
      return fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, c) && !c;
    });
    if (ok) {
      ++written_;
      if (!opt_.quiet && !opt_.silent) std::printf("  wrote %s (from %s)\n", rel.c_str(), from.string().c_str());
    } else {
      ++failed_;
      std::fprintf(stderr, "could not write %s (from %s)\n", rel.c_str(), from.string().c_str());
    }
  }

  const Options& opt_;
  ArtLibrary art_;
  std::map<std::string, std::string> oldKeys_, newKeys_;
  std::vector<Job> jobs_;
  std::vector<std::string> standins_;
  int written_ = 0, kept_ = 0, handMade_ = 0, failed_ = 0;
};

}  // namespace

// All lists are read before anything is planned, so one unreadable list ends the run with 1 and no
// output touched. Entries keep their order, the manifest's first.
int generate(const Options& opt) {
  const auto start = std::chrono::steady_clock::now();
  bool readOk = false;
  std::vector<Entry> entries = readList(opt.manifest, readOk);
  if (!readOk) {
    std::fprintf(stderr, "cannot read %s\n", opt.manifest.c_str());
    return 1;
  }
  for (const std::string& list : opt.lists) {
    bool listOk = false;
    auto more = readList(list, listOk);
    if (!listOk) {
      std::fprintf(stderr, "cannot read %s\n", list.c_str());
      return 1;
    }
    entries.insert(entries.end(), more.begin(), more.end());
  }
  // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1, and turns
  // 16 into 8.
  const int jobs = opt.jobs > 0 ? opt.jobs : int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  Generator gen(opt);
  gen.plan(entries);
  gen.run(jobs);
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!opt.silent)
    std::printf("velsor_assetgen: %d written, %d up to date, %d hand-made, %d failed, %zu stand-ins (%.1f s, %d threads)\n",
                gen.written(), gen.kept(), gen.handMade(), gen.failed(), gen.standins(), secs, jobs);
  return gen.failed() ? 1 : 0;
}

}  // namespace assetgen
