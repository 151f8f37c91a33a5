// The asset generator on small source folders of its own: kits pose one
// drawing by their parameters, rendering is incremental (only what changed is
// made again), broken drawings and kits are reported and write nothing, and
// the stand-ins are listed.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "expr.h"
#include "generator.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

// Real SVG text goes through Pango to fontconfig, which keeps its
// configuration for the life of the process; under the leak checker that
// shows as a leak that is not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// Equality is defaulted, so two pixels match only when all four channels do, alpha included.
struct Pixel {
  int r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

// A PNG read back with cairo; empty when it cannot be read.
class Png {
 public:
  // Cairo hands back an error surface, not null, when the file is missing or damaged, so the
  // destructor may destroy it either way; call ok() before reading pixels.
  explicit Png(const std::string& path) : s_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~Png() { cairo_surface_destroy(s_); }
  bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(s_); }
  // Needs ok() and a point inside the picture. Each pixel is one native-endian 32-bit word with
  // alpha in the top byte, so 0xffff0000 comes back as {255, 0, 0, 255}, which is kRed.
  Pixel at(int x, int y) const {
    const unsigned char* d = cairo_image_surface_get_data(s_);
    // Rows lie a stride apart, which cairo may pad beyond four bytes a pixel, so width * 4 would
    // not do.
    auto v = *reinterpret_cast<const uint32_t*>(d + y * cairo_image_surface_get_stride(s_) + x * 4);
    return {int(v >> 16 & 255), int(v >> 8 & 255), int(v & 255), int(v >> 24)};
  }

 private:
  cairo_surface_t* s_;
};

const Pixel kClear{0, 0, 0, 0}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

// A source folder with a manifest, drawings and kits, and an asset root.
struct AssetgenTest : ::testing::Test {
  testsupport::TempDir dir;
  // Either empty or ending in "/", since src() and out() simply put their folder name after it.
  std::string prefix;  // a folder of dir for each case of a table
  std::string src() const { return dir.file(prefix + "src"); }
  std::string out() const { return dir.file(prefix + "out"); }

  // The folders are made first, so rel may name nested ones; for a bare "manifest.txt" the parent
  // is empty and src() itself is created.
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories(fs::path(src()) / fs::path(rel).parent_path());
    dir.write(prefix + "src/" + rel, text);
  }

  // The options are built from the current prefix at each call, so a test steers a run only
  // through prefix and the files it writes. The result is 0 when all went well and 1 when
  // something was reported.
  int generate() {
    assetgen::Options o;
    o.manifest = src() + "/manifest.txt";
    o.source = src();
    o.out = out();
    o.fonts = VELSOR_FONT_DIR;
    o.jobs = 3;
    o.silent = true;
    return assetgen::generate(o);
  }

  std::string sprite(const std::string& name) const { return out() + "/sprites/" + name + ".png"; }

  // When each sprite's file was last written.
  std::map<std::string, fs::file_time_type> times(const std::vector<std::string>& names) const {
    // last_write_time throws for a missing file, so every name given must have been generated
    // already.
    std::map<std::string, fs::file_time_type> t;
    for (const auto& n : names) t[n] = fs::last_write_time(sprite(n));
    return t;
  }

  // A bar 4 pixels wide standing on the origin, of parameter height and
  // colour, with a foot from an included part.
  void writeBarKit() {
    // The viewBox starts at (-5, -10), which puts the drawing's origin at pixel (5, 10), the ox
    // and oy of the manifest. The bar begins at y = -tall and so grows upwards from there.
    write("art/cast/bar.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-5 -10 10 10\">\n"
          "  <rect x=\"0\" y=\"{-tall}\" width=\"4\" height=\"{tall}\" fill=\"${colour}\"/>\n"
          "  <include href=\"parts/foot.svg\"/>\n"
          "</svg>\n");
    write("art/cast/parts/foot.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect x=\"-4\" y=\"-1\" width=\"1\" height=\"1\" "
          "fill=\"#0000ff\"/></svg>\n");
    // With base=1 and f the frame number, tall runs 1, 2, 3 over the three frames. spr_green takes
    // tall and base from spr_grow through like=, which makes it depend on that line as well as its
    // own.
    write("art/cast/bar.kit",
          "# a test kit\n"
          "default tall=2 colour='#ff0000'\n"
          "strip spr_grow tall=base+f base=1   # parameters may come in any order\n"
          "strip spr_green like=spr_grow colour=#00ff00 flip=1\n");
    write("art/spr_plain.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
          "<rect x=\"0\" y=\"0\" width=\"{2+f}\" height=\"10\" fill=\"#ff0000\"/></svg>\n");
    write("manifest.txt",
          "sprite spr_grow frames=3 w=10 h=10 ox=5 oy=10\n"
          "sprite spr_green frames=3 w=10 h=10 ox=5 oy=10\n"
          "sprite spr_plain frames=2 w=10 h=10 ox=0 oy=0\n"
          "sprite spr_nothing frames=2 w=10 h=10 ox=5 oy=10\n");
  }
};

TEST_F(AssetgenTest, AKitPosesItsOneDrawingByEachEntrysParameters) {
  writeBarKit();
  ASSERT_EQ(generate(), 0);
  Png grow(sprite("spr_grow")), green(sprite("spr_green"));
  ASSERT_TRUE(grow.ok() && green.ok());
  // Three frames of 10 pixels lie side by side in one picture.
  ASSERT_EQ(grow.width(), 30);
  // Frame f is 1 + f pixels tall, standing on the origin (5, 10), facing right.
  for (int f = 0; f < 3; ++f) {
    const int x0 = f * 10;
    EXPECT_EQ(grow.at(x0 + 5, 9), kRed) << "frame " << f;
    // The bar covers columns 5 to 8 of its frame. In frame 2 it is 3 tall and fills rows 7 to 9,
    // so row 7 must be red and row 6, checked next, clear.
    EXPECT_EQ(grow.at(x0 + 8, 10 - (1 + f)), kRed) << "frame " << f;
    EXPECT_EQ(grow.at(x0 + 8, 10 - (2 + f)), kClear) << "frame " << f;
    EXPECT_EQ(grow.at(x0 + 4, 9), kClear) << "frame " << f;
    EXPECT_EQ(grow.at(x0 + 1, 9), (Pixel{0, 0, 255, 255})) << "the included foot, frame " << f;
  }
  // like= keeps the height, sets its own colour and mirrors round the origin.
  EXPECT_EQ(green.at(10 + 4, 8), kGreen);
  // Frame 1 starts at x = 10 and is 2 tall, so row 8 is its top row. Mirrored, the bar covers
  // columns 1 to 4 instead of 5 to 8.
  EXPECT_EQ(green.at(10 + 1, 8), kGreen);
  EXPECT_EQ(green.at(10 + 5, 8), kClear);
  // The foot spans -4 to -3 in the drawing; mirrored it spans 3 to 4, which is column 5 + 3 = 8.
  EXPECT_EQ(green.at(10 + 8, 9), (Pixel{0, 0, 255, 255})) << "the foot mirrored too";
}

TEST_F(AssetgenTest, OnlyWhatChangedIsMadeAgain) {
  writeBarKit();
  ASSERT_EQ(generate(), 0);
  const std::vector<std::string> all = {"spr_grow", "spr_green", "spr_plain", "spr_nothing"};
  auto before = times(all);

  ASSERT_EQ(generate(), 0);
  EXPECT_EQ(times(all), before) << "a second run rewrote something";

  struct Case {
    const char* what;
    std::function<void(AssetgenTest&)> change;
    std::vector<std::string> remade;
  };
  // The cases run in order on one folder and each change stays in place for the next. The second
  // kit text keeps flip=0 from the first so that only base differs; reordering the cases would
  // alter which sprites are remade.
  const std::vector<Case> cases = {
      {"an entry's own kit line",
       [](AssetgenTest& t) {
         // Only flip changes in meaning. The comments of the first kit text are gone too, and
         // spr_grow must still be left alone.
         t.write("art/cast/bar.kit",
                 "default tall=2 colour='#ff0000'\n"
                 "strip spr_grow tall=base+f base=1\n"
                 "strip spr_green like=spr_grow colour=#00ff00 flip=0\n");
       },
       {"spr_green"}},
      {"the entry it is like", [](AssetgenTest& t) {
         // The line of spr_green is untouched, yet its height comes from spr_grow's base, so both
         // must be remade.
         t.write("art/cast/bar.kit",
                 "default tall=2 colour='#ff0000'\n"
                 "strip spr_grow tall=base+f base=2\n"
                 "strip spr_green like=spr_grow colour=#00ff00 flip=0\n");
       },
       {"spr_grow", "spr_green"}},
      {"a part the kit's drawing includes",
       [](AssetgenTest& t) {
         t.write("art/cast/parts/foot.svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect x=\"-4\" y=\"-2\" width=\"1\" height=\"2\" "
                 "fill=\"#0000ff\"/></svg>\n");
       },
       {"spr_grow", "spr_green"}},
      {"a drawing of its own", [](AssetgenTest& t) {
         t.write("art/spr_plain.svg",
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" viewBox=\"0 0 10 10\">"
                 "<rect x=\"0\" y=\"0\" width=\"{3+f}\" height=\"10\" fill=\"#ff0000\"/></svg>\n");
       },
       {"spr_plain"}},
      {"a manifest line", [](AssetgenTest& t) {
         t.write("manifest.txt",
                 "sprite spr_grow frames=3 w=10 h=10 ox=5 oy=10\n"
                 "sprite spr_green frames=3 w=10 h=10 ox=5 oy=10\n"
                 "sprite spr_plain frames=2 w=10 h=10 ox=0 oy=0\n"
                 "sprite spr_nothing frames=2 w=10 h=10 ox=4 oy=10\n");
       },
       {"spr_nothing"}},
      {"an output cut short", [](AssetgenTest& t) { fs::resize_file(t.sprite("spr_plain"), 20); }, {"spr_plain"}},
  };
  for (const Case& c : cases) {
    // Taken afresh for each case, so that the rewrites of the case before do not count.
    before = times(all);
    c.change(*this);
    ASSERT_EQ(generate(), 0) << c.what;
    auto after = times(all);
    for (const auto& n : all) {
      bool expected = std::find(c.remade.begin(), c.remade.end(), n) != c.remade.end();
      // Checked both ways: a sprite that should be remade and was not fails, and so does one
      // rewritten needlessly.
      EXPECT_EQ(after[n] != before[n], expected) << c.what << ": " << n;
    }
  }
  // The last case cut this file to 20 bytes, too short for a PNG header, so being readable proves
  // it was really made again.
  EXPECT_TRUE(Png(sprite("spr_plain")).ok());
}

// A broken drawing or kit line is reported, writes no picture and keeps the
// others coming.
TEST_F(AssetgenTest, BrokenDrawingsAndKitsAreReportedAndWriteNothing) {
  // Left open on purpose: each case adds its content and the closing tag.
  const std::string svgHead = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">";
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
  };
  // A kit poses the drawing that shares its name, k.kit with k.svg, unless a drawing line names
  // another, relative to the kit's own folder. That is how j.kit in art/more reaches the same
  // k.svg.
  const Case cases[] = {
      {"not SVG at all", {{"art/spr_x.svg", "a drawing, I promise"}}},
      {"XML that does not close", {{"art/spr_x.svg", svgHead + "<rect width=\"2\" height=\"2\"></svg>"}}},
      {"an include that is missing", {{"art/spr_x.svg", svgHead + "<include href=\"gone.svg\"/></svg>"}}},
      {"a text the kit does not give",
       {{"art/k.svg", svgHead + "<rect fill=\"${coat}\" width=\"2\" height=\"2\"/></svg>"},
        {"art/k.kit", "strip spr_x\n"}}},
      {"a parameter that does not evaluate",
       {{"art/k.svg", svgHead + "<rect width=\"{a}\" height=\"2\"/></svg>"}, {"art/k.kit", "strip spr_x a=b+1\n"}}},
      {"parameters that need each other",
       {{"art/k.svg", svgHead + "<rect width=\"{a}\" height=\"2\"/></svg>"}, {"art/k.kit", "strip spr_x a=b b=a\n"}}},
      {"like= an entry no kit has",
       {{"art/k.svg", svgHead + "<rect width=\"2\" height=\"2\"/></svg>"}, {"art/k.kit", "strip spr_x like=spr_y\n"}}},
      {"an entry in two kits",
       {{"art/k.svg", svgHead + "<rect width=\"2\" height=\"2\"/></svg>"},
        {"art/k.kit", "strip spr_x\n"},
        {"art/more/j.kit", "drawing ../k.svg\nstrip spr_x\n"}}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // A folder for each case keeps its files and output apart, so a picture found there can only
    // come from this case's run.
    prefix = "case" + std::to_string(i) + "/";
    write("manifest.txt", "sprite spr_x frames=2 w=10 h=10 ox=0 oy=0\nsprite spr_ok frames=1 w=10 h=10 ox=0 oy=0\n");
    for (const auto& [rel, text] : c.files) write(rel, text);
    // Capturing must start before the run and be ended by GetCapturedStderr before the next case,
    // as googletest allows one stderr capture at a time. Errors are expected there even though
    // silent is set.
    testing::internal::CaptureStderr();
    int rc = generate();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 1) << c.what;
    EXPECT_FALSE(said.empty()) << c.what;
    EXPECT_FALSE(fs::exists(sprite("spr_x"))) << c.what;
    EXPECT_TRUE(Png(sprite("spr_ok")).ok()) << c.what << ": the other pictures are still made";
  }
}

TEST_F(AssetgenTest, ListsThePicturesLeftToStandIns) {
  writeBarKit();
  ASSERT_EQ(generate(), 0);
  // One name to a line; the three entries with a drawing or a kit must not appear.
  EXPECT_EQ(dir.read("out/.assetgen/standins"), "spr_nothing\n");
}

// Text: <vtext> from a named DejaVu file and real SVG text both draw.
TEST_F(AssetgenTest, DrawsTextOfBothKinds) {
  write("manifest.txt", "sprite spr_v frames=1 w=60 h=20 ox=0 oy=0\nsprite spr_t frames=1 w=60 h=20 ox=0 oy=0\n");
  write("art/spr_v.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 60 20\"><vtext x=\"30\" y=\"10\" size=\"14\" "
        "font=\"DejaVuSans-Bold.ttf\" fill=\"#ffffff\">Hi!</vtext></svg>");
  write("art/spr_t.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 60 20\"><text x=\"30\" y=\"15\" font-size=\"14\" "
        "font-family=\"DejaVu Sans\" text-anchor=\"middle\" fill=\"#ffffff\">Hi!</text></svg>");
  ASSERT_EQ(generate(), 0);
  for (const char* name : {"spr_v", "spr_t"}) {
    Png p(sprite(name));
    ASSERT_TRUE(p.ok()) << name;
    // Counts pixels more than half opaque. Wanting over 30 of the 1200 proves that glyphs were
    // drawn without tying the test to their exact shapes.
    int inked = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 60; ++x) inked += p.at(x, y).a > 128;
    EXPECT_GT(inked, 30) << name;
    // The corner lies outside the text and must stay clear, so a filled background cannot pass for
    // ink.
    EXPECT_EQ(p.at(2, 2).a, 0) << name;
  }
}

TEST(AssetgenExpr, FrameSequenceFunctions) {
  const assetgen::Vars v{{"f", 5}};
  struct Case {
    const char* expr;
    double value;
  };
  // pick wraps its index over the choices: 5 mod 3 is 2 and gives 30, 6 gives 10, and -1 counts
  // back to the last. tri repeats every 1 and peaks at 0.5, so -0.25 equals 0.75 and gives 0.5.
  // sel takes its first choice only above 0.5. The root of a negative number is 0 and still counts
  // as evaluated.
  const Case cases[] = {
      {"pick(f,10,20,30)", 30},  {"pick(f+1,10,20,30)", 10}, {"pick(-1,10,20,30)", 30},
      {"tri(0.25)", 0.5},        {"tri(1.5)", 1},            {"tri(-0.25)", 0.5},
      {"sel(0.6,1,2)", 1},       {"sel(0.5,1,2)", 2},        {"wave(0.25)", 1},
      {"round(2.5)", 3},         {"sqrt(-4)", 0},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of what is expected, here and for the failing call below, so evalExpr
    // has to set it itself.
    bool ok = false;
    EXPECT_NEAR(assetgen::evalExpr(c.expr, v, &ok), c.value, 1e-9) << c.expr;
    EXPECT_TRUE(ok) << c.expr;
  }
  bool ok = true;
  // pick with an index and nothing to choose from must be refused.
  assetgen::evalExpr("pick(1)", v, &ok);
  EXPECT_FALSE(ok);
}

}  // namespace
