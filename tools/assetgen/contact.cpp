/*
 * Reads the asset lists into titled sections and lays their pictures out as labelled cards on
 * large PNG pages. Cards fill a page left to right in rows, each row as tall as its tallest card,
 * and a full page is saved before the next is begun. Sections led by a background are moved to the
 * end and start on a fresh page. The page in progress lives in Pages and reaches the disk only
 * when it is full or finish is called, so a run has to end with finish.
 */
#include "contact.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "gfx.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// w and h are the size of one frame; the frames lie side by side in the file, whose path is
// relative to the asset root.
struct Item {
  std::string name, file;
  int frames = 1, w = 1, h = 1;
  bool background = false;
};

struct Section {
  std::string title;
  std::vector<Item> items;
};

// The pictures of a list, in sections by its "# --- Title ---" lines.
void readSections(const std::string& path, std::vector<Section>& out, const std::string& firstTitle) {
  std::ifstream in(path);
  std::string line;
  // Entries above the first heading land in this section. A list that cannot be opened leaves it
  // empty, and it is removed at the end.
  out.push_back({firstTitle, {}});
  while (std::getline(in, line)) {
    if (line.rfind("# ---", 0) == 0) {
      // "# --- Title ---" becomes " Title ---", is cut at the closing dashes and then trimmed to
      // "Title". Headings must be caught before comments are stripped, as they begin with '#'
      // themselves.
      std::string t = line.substr(5);
      if (auto e = t.find("---"); e != std::string::npos) t.erase(e);
      t.erase(0, t.find_first_not_of(' '));
      t.erase(t.find_last_not_of(' ') + 1);
      out.push_back({t, {}});
      continue;
    }
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    std::istringstream ls(line);
    std::string kind, name;
    if (!(ls >> kind >> name) || (kind != "sprite" && kind != "background" && kind != "strip")) continue;
    Item it;
    it.name = name;
    it.background = kind == "background";
    std::string file;
    for (std::string tok; ls >> tok;) {
      auto eq = tok.find('=');
      if (eq == std::string::npos) continue;
      std::string k = tok.substr(0, eq), v = tok.substr(eq + 1);
      // atoi gives 0 for text that is no number, and the limit of 1 keeps frame counts and sizes
      // positive for the layout sums.
      if (k == "frames") it.frames = std::max(1, std::atoi(v.c_str()));
      else if (k == "w") it.w = std::max(1, std::atoi(v.c_str()));
      else if (k == "h") it.h = std::max(1, std::atoi(v.c_str()));
      else if (k == "file") file = v;
    }
    if (it.background) it.frames = 1;
    // An explicit file= wins, a strip's name is already its path, and the rest follow from the
    // kind: sprite spr_filo_idle is read from sprites/spr_filo_idle.png.
    it.file = !file.empty() ? file
              : kind == "strip" ? name
              : (it.background ? "backgrounds/" : "sprites/") + name + ".png";
    out.back().items.push_back(it);
  }
  // contactSheets looks at the first item of each section, so none may be left empty.
  out.erase(std::remove_if(out.begin(), out.end(), [](const Section& s) { return s.items.empty(); }), out.end());
}

constexpr int kPageW = 2000, kPageH = 2600, kMargin = 16, kLabel = 16;

// Keeps a cursor on the current page: x_ and y_ are where the next card goes and rowH_ is the
// tallest card in the row so far. page_ is null between pages and is made only when something is
// to be drawn, so no blank page is saved. The fonts are held by reference and must outlive this
// object.
class Pages {
 public:
  Pages(std::string dir, Fonts& fonts) : dir_(std::move(dir)), fonts_(fonts) {}

  void section(const std::string& title) {
    newRow();
    // Leaves room for the title itself. With no page open y_ may be stale, but newPage then does
    // nothing and ensurePage resets the cursor.
    if (y_ + 40 > kPageH - kMargin) newPage();
    ensurePage();
    TextStyle st;
    st.font = "DejaVuSans-Bold.ttf";
    st.size = 22;
    st.fill = {40, 30, 36, 255};
    st.anchor = Anchor::Start;
    page_->text(title, kMargin, y_ + 14, st, fonts_);
    y_ += 36;
  }

  // One card: the name and frame count over the frames side by side.
  void card(const Item& it, const std::string& root) {
    ensurePage();
    // cairo returns a surface object even when reading fails, so the status tells whether there is
    // a picture, and the surface is destroyed in both cases.
    cairo_surface_t* img = cairo_image_surface_create_from_png((fs::path(root) / it.file).c_str());
    const bool ok = cairo_surface_status(img) == CAIRO_STATUS_SUCCESS;
    // Small sprites are shown at twice their size, as the game draws them;
    // wide strips and backgrounds shrink to fit the page.
    double scale = it.background ? 0.5 : it.h <= 128 ? 2 : 1;
    const double gap = it.frames > 1 ? 2 : 0;
    double cw = it.frames * it.w * scale + (it.frames - 1) * gap;
    const double maxW = kPageW - 2 * kMargin;
    if (cw > maxW) {
      scale *= maxW / cw;
      cw = maxW;
    }
    const double ch = it.h * scale + kLabel;
    double cardW = std::max(cw, 120.0);
    // The row is wrapped before the page is checked, because newRow moves y_ down and the card may
    // no longer fit there.
    if (x_ + cardW > kPageW - kMargin) newRow();
    if (y_ + ch > kPageH - kMargin) {
      newPage();
      ensurePage();
    }
    // Fetched only now, as a page change above replaces the canvas and its context.
    cairo_t* cr = page_->cr();
    TextStyle st;
    st.font = "DejaVuSans.ttf";
    st.size = 11;
    st.fill = {40, 30, 36, 255};
    st.anchor = Anchor::Start;
    page_->text(it.name + (it.frames > 1 ? "  (" + std::to_string(it.frames) + ")" : ""), x_, y_ + 7, st, fonts_);
    for (int f = 0; f < it.frames; ++f) {
      const double fx = x_ + f * (it.w * scale + gap), fy = y_ + kLabel;
      // A checked ground shows what is transparent.
      for (int cy = 0; cy < int(std::ceil(it.h * scale / 8)); ++cy)
        for (int cx = 0; cx < int(std::ceil(it.w * scale / 8)); ++cx) {
          double v = (cx + cy) % 2 ? 0.62 : 0.70;
          cairo_set_source_rgb(cr, v, v - 0.02, v + 0.04);
          cairo_rectangle(cr, fx + cx * 8, fy + cy * 8, std::min(8.0, it.w * scale - cx * 8),
                          std::min(8.0, it.h * scale - cy * 8));
          cairo_fill(cr);
        }
      if (!ok) continue;
      cairo_save(cr);
      cairo_rectangle(cr, fx, fy, it.w * scale, it.h * scale);
      cairo_clip(cr);
      cairo_translate(cr, fx, fy);
      cairo_scale(cr, scale, scale);
      // The offset is in image pixels, since the scale is already set: frame 2 of a 32 px wide
      // strip is shifted by -64. The clip hides the neighbouring frames.
      cairo_set_source_surface(cr, img, -f * it.w, 0);
      // Nearest keeps enlarged pixels sharp, while shrinking needs smoothing. The filter belongs
      // to the source pattern, so it has to be set after the source.
      cairo_pattern_set_filter(cairo_get_source(cr), scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    if (!ok) {
      TextStyle bad = st;
      bad.fill = {200, 20, 20, 255};
      page_->text("missing", x_ + 4, y_ + kLabel + 8, bad, fonts_);
    }
    cairo_surface_destroy(img);
    x_ += cardW + 14;
    rowH_ = std::max(rowH_, ch);
  }

  // May be called between sections as well as at the end; without an open page it writes nothing,
  // and the count covers all pages so far.
  int finish() {
    newPage();
    return written_;
  }

 private:
  void ensurePage() {
    if (page_) return;
    page_ = std::make_unique<Canvas>(kPageW, kPageH);
    page_->clear({238, 232, 220, 255});
    x_ = kMargin;
    y_ = kMargin;
    rowH_ = 0;
  }
  void newRow() {
    x_ = kMargin;
    // The gap is added only after a row with cards, so calling this twice in a row does not move
    // the cursor again.
    y_ += rowH_ + (rowH_ > 0 ? 12 : 0);
    rowH_ = 0;
  }
  void newPage() {
    if (!page_) return;
    char name[32];
    std::snprintf(name, sizeof name, "page-%02d.png", ++pages_);
    // pages_ numbers the files and goes up even when a save fails; written_ counts only the saved
    // ones.
    if (savePng(*page_, (fs::path(dir_) / name).string())) ++written_;
    page_.reset();
  }

  std::string dir_;
  Fonts& fonts_;
  std::unique_ptr<Canvas> page_;
  double x_ = 0, y_ = 0, rowH_ = 0;
  int pages_ = 0, written_ = 0;
};

}  // namespace

int contactSheets(const std::string& manifest, const std::vector<std::string>& lists, const std::string& root,
                  const std::string& outDir, const std::string& fontDir) {
  std::vector<Section> sections;
  readSections(manifest, sections, "Pictures");
  for (const auto& l : lists) readSections(l, sections, fs::path(l).filename().string());
  // Backgrounds last, on pages of their own.
  std::stable_partition(sections.begin(), sections.end(), [](const Section& s) {
    // A section is sorted by its first item alone, and the stable partition keeps the lists' order
    // within both groups.
    return s.items.empty() || !s.items.front().background;
  });
  std::error_code ec;
  fs::create_directories(outDir, ec);
  // Pages of an earlier run are removed first, or a shorter run would leave old sheets behind its
  // own.
  for (const auto& old : fs::directory_iterator(outDir, ec))
    if (old.path().filename().string().rfind("page-", 0) == 0) fs::remove(old.path(), ec);
  Fonts fonts(fontDir);
  Pages pages(outDir, fonts);
  bool inBackgrounds = false;
  for (const Section& s : sections) {
    if (!inBackgrounds && s.items.front().background) {
      pages.finish();
      inBackgrounds = true;
    }
    pages.section(s.title);
    for (const Item& it : s.items) pages.card(it, root);
  }
  return pages.finish();
}

}  // namespace assetgen
