// velsor_assetgen: fills the asset root with every picture and font the
// manifest lists that has no hand-made file (velsor_soundgen makes the sounds).
//
//   velsor_assetgen --manifest assets/manifest.txt --source assets
//                   --out build/assets --fonts /usr/share/fonts/truetype/dejavu
//                   [--strips assets/strips.txt] [--force] [--quiet]
//
// For each sprite or background: a file under --source (a hand-made PNG) is
// left alone; art/NAME.svg under --source is rendered frame by frame; anything
// else gets a stand-in picture. Fonts are copied from the font folder. An output is only rewritten when it is missing or older
// than the manifest, its drawing or this program.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "art.h"
#include "gfx.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

struct Entry {
  std::string kind;  // sprite, background, sound, font, strip
  std::string name;
  std::map<std::string, std::string> kv;
  int line = 0;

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
  std::string text(const std::string& k, const std::string& def) const {
    auto it = kv.find(k);
    return it == kv.end() ? def : it->second;
  }
};

std::vector<Entry> readList(const std::string& path, bool& ok) {
  std::vector<Entry> out;
  std::ifstream in(path);
  ok = bool(in);
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    ++no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    std::istringstream ls(line);
    Entry e;
    e.line = no;
    if (!(ls >> e.kind >> e.name)) continue;
    std::string tok;
    while (ls >> tok) {
      auto eq = tok.find('=');
      if (eq != std::string::npos) e.kv[tok.substr(0, eq)] = tok.substr(eq + 1);
    }
    out.push_back(e);
  }
  return out;
}

fs::file_time_type mtime(const fs::path& p) {
  std::error_code ec;
  auto t = fs::last_write_time(p, ec);
  return ec ? fs::file_time_type::min() : t;
}

struct Options {
  std::string manifest, source, out, fonts, strips;
  bool force = false, quiet = false;
};

struct Stats {
  int written = 0, kept = 0, handMade = 0, failed = 0;
};

class Generator {
 public:
  Generator(const Options& o, Fonts& fonts) : opt_(o), fonts_(fonts) {
    newest_ = std::max(mtime(o.manifest), selfTime());
    if (!o.strips.empty()) newest_ = std::max(newest_, mtime(o.strips));
  }

  void run(const std::vector<Entry>& entries) {
    for (const Entry& e : entries) {
      if (e.kind == "sprite" || e.kind == "background" || e.kind == "strip") picture(e);
      else if (e.kind == "sound") continue;  // velsor_soundgen's
      else if (e.kind == "font") font(e);
      else {
        std::fprintf(stderr, "line %d: unknown kind '%s'\n", e.line, e.kind.c_str());
        ++stats_.failed;
      }
    }
  }

  const Stats& stats() const { return stats_; }

 private:
  static fs::file_time_type selfTime() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::file_time_type::min() : mtime(self);
  }

  // True when the output must be (re)written: missing, older than its
  // inputs, or not of the expected size (a truncated or foreign file).
  // Creates its folder.
  bool stale(const fs::path& out, fs::file_time_type inputs, uintmax_t expectedBytes = 0, int pngW = 0,
             int pngH = 0) {
    std::error_code ec;
    fs::create_directories(out.parent_path(), ec);
    if (opt_.force || !fs::exists(out)) return true;
    if (mtime(out) < std::max(newest_, inputs)) return true;
    if (expectedBytes && fs::file_size(out, ec) != expectedBytes) return true;
    if (pngW > 0) {
      unsigned char hdr[24] = {};
      std::ifstream in(out, std::ios::binary);
      if (!in.read(reinterpret_cast<char*>(hdr), 24)) return true;
      auto be = [&](int at) { return int(hdr[at]) << 24 | int(hdr[at + 1]) << 16 | int(hdr[at + 2]) << 8 | int(hdr[at + 3]); };
      if (hdr[1] != 'P' || be(16) != pngW || be(20) != pngH) return true;
    }
    return false;
  }

  void done(bool ok, const std::string& what) {
    if (ok) {
      ++stats_.written;
      if (!opt_.quiet) std::printf("  wrote %s\n", what.c_str());
    } else {
      ++stats_.failed;
      std::fprintf(stderr, "could not write %s\n", what.c_str());
    }
  }

  void picture(const Entry& e) {
    SpriteSpec s;
    s.name = e.kind == "strip" ? fs::path(e.name).filename().string() : e.name;
    s.background = e.kind == "background";
    s.frames = std::max(1, s.background ? 1 : e.integer("frames", 1));
    s.w = std::max(1, e.integer("w", 1));
    s.h = std::max(1, e.integer("h", 1));
    s.ox = e.real("ox", 0);
    s.oy = e.real("oy", 0);
    const std::string def = e.kind == "strip" ? e.name
                            : (s.background ? "backgrounds/" : "sprites/") + e.name + ".png";
    const std::string rel = e.text("file", def);
    if (fs::exists(fs::path(opt_.source) / rel)) {  // hand-made, copied as it is
      ++stats_.handMade;
      return;
    }
    const fs::path out = fs::path(opt_.out) / rel;
    const fs::path svg = fs::path(opt_.source) / "art" / (e.name + ".svg");
    const bool drawn = fs::exists(svg);
    if (!stale(out, drawn ? mtime(svg) : fs::file_time_type::min(), 0, s.w * s.frames, s.h)) {
      ++stats_.kept;
      return;
    }
    std::string svgText;
    if (drawn) {
      std::ifstream in(svg, std::ios::binary);
      svgText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, s.w * s.frames, s.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!strip) return done(false, rel);
    SDL_FillRect(strip, nullptr, 0);
    bool ok = true;
    for (int f = 0; f < s.frames && ok; ++f) {
      Canvas c(s.w, s.h);
      if (!c.ok()) {
        ok = false;
        break;
      }
      if (drawn) {
        std::string err;
        if (!renderSvgFrame(svgText, f, s.frames, c, fonts_, &err)) {
          std::fprintf(stderr, "%s: %s\n", svg.string().c_str(), err.c_str());
          ok = false;
        }
      } else if (s.background) {
        paintPlaceholderBackground(s, c, fonts_);
      } else {
        paintPlaceholderFrame(s, f, c, fonts_);
      }
      SDL_SetSurfaceBlendMode(c.surface(), SDL_BLENDMODE_NONE);
      SDL_Rect at{f * s.w, 0, s.w, s.h};
      SDL_BlitSurface(c.surface(), nullptr, strip, &at);
    }
    if (ok) ok = writeAtomically(out, [&](const std::string& tmp) { return savePng(strip, tmp); });
    SDL_FreeSurface(strip);
    done(ok, rel);
  }

  void font(const Entry& e) {
    const std::string rel = e.text("file", "fonts/DejaVuSans.ttf");
    if (fs::exists(fs::path(opt_.source) / rel)) {
      ++stats_.handMade;
      return;
    }
    const fs::path from = fs::path(opt_.fonts) / fs::path(rel).filename();
    const fs::path out = fs::path(opt_.out) / rel;
    std::error_code ec;
    fs::create_directories(out.parent_path(), ec);
    if (fs::exists(out) && !opt_.force && mtime(out) >= mtime(from)) {
      ++stats_.kept;
      return;
    }
    bool ok = writeAtomically(out, [&](const std::string& tmp) {
      std::error_code c;
      return fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, c) && !c;
    });
    done(ok, rel + " (from " + from.string() + ")");
  }

  // Writes through a temporary file beside the output, then renames it.
  template <class Write>
  static bool writeAtomically(const fs::path& out, Write write) {
    const std::string tmp = out.string() + ".tmp";
    if (!write(tmp)) {
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
    std::error_code ec;
    fs::rename(tmp, out, ec);
    return !ec;
  }

  const Options& opt_;
  Fonts& fonts_;
  fs::file_time_type newest_;
  Stats stats_;
};

int usage() {
  std::fprintf(stderr,
               "usage: velsor_assetgen --manifest FILE --source DIR --out DIR --fonts DIR "
               "[--strips FILE] [--force] [--quiet]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    bool ok = true;
    if (a == "--manifest") ok = value(opt.manifest);
    else if (a == "--source") ok = value(opt.source);
    else if (a == "--out") ok = value(opt.out);
    else if (a == "--fonts") ok = value(opt.fonts);
    else if (a == "--strips") ok = value(opt.strips);
    else if (a == "--force") opt.force = true;
    else if (a == "--quiet") opt.quiet = true;
    else ok = false;
    if (!ok) return usage();
  }
  if (opt.manifest.empty() || opt.source.empty() || opt.out.empty() || opt.fonts.empty()) return usage();

  const auto start = std::chrono::steady_clock::now();
  bool readOk = false;
  std::vector<Entry> entries = readList(opt.manifest, readOk);
  if (!readOk) {
    std::fprintf(stderr, "cannot read %s\n", opt.manifest.c_str());
    return 1;
  }
  if (!opt.strips.empty()) {
    bool stripsOk = false;
    auto more = readList(opt.strips, stripsOk);
    if (!stripsOk) {
      std::fprintf(stderr, "cannot read %s\n", opt.strips.c_str());
      return 1;
    }
    entries.insert(entries.end(), more.begin(), more.end());
  }

  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "SDL start-up failed: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  int failed = 0;
  {
    Fonts fonts(opt.fonts);
    Generator gen(opt, fonts);
    gen.run(entries);
    const Stats& s = gen.stats();
    failed = s.failed;
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("velsor_assetgen: %d written, %d up to date, %d hand-made, %d failed (%.1f s)\n", s.written,
                s.kept, s.handMade, s.failed, secs);
  }
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return failed ? 1 : 0;
}
