/*
 * Draws shapes, gradients and text on a cairo image surface and writes the result as a PNG. A
 * Canvas owns the surface and its context, and its drawing calls blend over what is there, except
 * clear and put, which replace it. Text needs a Fonts object, which opens each font file once
 * through FreeType and keeps the cairo face until it is destroyed. savePng reads the finished
 * pixels straight from the surface and turns cairo's premultiplied colours into the plain ones PNG
 * stores.
 */
#include "gfx.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// The opacity multiplies the colour's own alpha: a = 128 at opacity 0.5 paints at about a quarter.
void source(cairo_t* cr, Rgba c, double opacity = 1) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * opacity);
}

// cairo tells user data apart by the address of the key, so its content does not matter.
const cairo_user_data_key_t kFaceKey{};
}  // namespace

// Any hue is accepted: the double fmod wraps -90 to 270 and 360 to 0. Pure red (0, 1, 0.5) gives q
// = 1 and p = 0; the red channel, a third of a turn ahead, lands on q, and the other two on p, so
// the result is 255, 0, 0.
Rgba hsl(double h, double s, double l, std::uint8_t a) {
  h = std::fmod(std::fmod(h, 360.0) + 360.0, 360.0) / 360.0;
  auto hue = [](double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
  };
  double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
  double p = 2 * l - q;
  auto to8 = [](double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
  return {to8(hue(p, q, h + 1.0 / 3)), to8(hue(p, q, h)), to8(hue(p, q, h - 1.0 / 3)), a};
}

// out is written only on success, so a caller's default survives a false return.
bool parseColour(const std::string& text, Rgba& out) {
  if (text.empty() || text[0] != '#') return false;
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::vector<int> d;
  for (size_t i = 1; i < text.size(); ++i) {
    int v = hex(text[i]);
    if (v < 0) return false;
    d.push_back(v);
  }
  using u8 = std::uint8_t;
  // Times 17 doubles the digit: "#f80" becomes 255, 136, 0, the same as "#ff8800".
  if (d.size() == 3) {
    out = {u8(d[0] * 17), u8(d[1] * 17), u8(d[2] * 17), 255};
    return true;
  }
  if (d.size() == 6) {
    out = {u8(d[0] * 16 + d[1]), u8(d[2] * 16 + d[3]), u8(d[4] * 16 + d[5]), 255};
    return true;
  }
  return false;
}

// --- Fonts ---------------------------------------------------------------------------

Fonts::Fonts(std::string dir) : dir_(std::move(dir)) {
  FT_Library lib = nullptr;
  // If FreeType cannot start, library_ stays null and each face() lookup yields nullptr.
  if (FT_Init_FreeType(&lib) == 0) library_ = lib;
}

Fonts::~Fonts() {
  // The library is closed last, because releasing a cairo face can run FT_Done_Face, which still
  // needs it. Null entries stand for files that could not be read.
  for (auto& kv : open_)
    if (kv.second) cairo_font_face_destroy(kv.second);
  open_.clear();
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

// The returned face belongs to this object; callers must not destroy it. A failed file is stored
// as nullptr too, so it is neither tried nor reported again.
cairo_font_face_t* Fonts::face(const std::string& file) {
  auto it = open_.find(file);
  if (it != open_.end()) return it->second;
  cairo_font_face_t* out = nullptr;
  FT_Face ft = nullptr;
  const std::string path = dir_ + "/" + file;
  if (library_ && FT_New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &ft) == 0) {
    out = cairo_ft_font_face_create_for_ft_face(ft, 0);
    // The FreeType face lives as long as cairo's face.
    if (cairo_font_face_set_user_data(out, &kFaceKey, ft, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); }) !=
        CAIRO_STATUS_SUCCESS) {
      // The clean-up callback was not attached, so destroying cairo's face does not close the
      // FreeType face; it has to be closed by hand.
      cairo_font_face_destroy(out);
      FT_Done_Face(ft);
      out = nullptr;
    }
  }
  if (!out) std::fprintf(stderr, "font %s: cannot be read\n", path.c_str());
  open_[file] = out;
  return out;
}

// --- Canvas --------------------------------------------------------------------------

Canvas::Canvas(int w, int h) : w_(std::max(1, w)), h_(std::max(1, h)) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w_, h_);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return;
  cr_ = cairo_create(surface_);
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
    // cairo_create returns an error context instead of null, so it is released here and cr_ set to
    // null to mark the failure.
    cairo_destroy(cr_);
    cr_ = nullptr;
  }
}

Canvas::~Canvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

void Canvas::clear(Rgba c) {
  if (!cr_) return;
  cairo_save(cr_);
  // With the default operator a transparent colour would change nothing; SOURCE overwrites the
  // pixels, alpha included, so the canvas can be emptied.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  source(cr_, c);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Canvas::fillRect(double x, double y, double w, double h, Rgba c) {
  if (!cr_) return;
  source(cr_, c);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
}

// The side bars stop short of the top and bottom ones, so a translucent colour is not blended
// twice in the corners. For 10 by 6 and t = 1 the bars are 10 by 1 twice and 1 by 4 twice.
void Canvas::frameRect(double x, double y, double w, double h, Rgba c, int t) {
  fillRect(x, y, w, t, c);
  fillRect(x, y + h - t, w, t, c);
  fillRect(x, y + t, t, h - 2 * t, c);
  fillRect(x + w - t, y + t, t, h - 2 * t, c);
}

void Canvas::fillCircle(double cx, double cy, double r, Rgba c) {
  if (!cr_ || r <= 0) return;
  source(cr_, c);
  // Without a fresh path, cairo_arc would join any leftover current point to the circle with a
  // line.
  cairo_new_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * kPi);
  cairo_fill(cr_);
}

// The stroke is one pixel wide and centred on the coordinates, so a level line at y = 4.5 fills
// pixel row 4 exactly, while y = 4 spreads over rows 3 and 4.
void Canvas::line(double x0, double y0, double x1, double y1, Rgba c) {
  if (!cr_) return;
  source(cr_, c);
  cairo_set_line_width(cr_, 1);
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  cairo_stroke(cr_);
}

// The band spans the full canvas width.
void Canvas::gradient(double y, double h, Rgba top, Rgba bottom) {
  if (!cr_) return;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0, top.a / 255.0);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0, bottom.a / 255.0);
  cairo_set_source(cr_, p);
  cairo_rectangle(cr_, 0, y, w_, h);
  cairo_fill(cr_);
  // The context holds its own reference to the pattern, so ours can go now.
  cairo_pattern_destroy(p);
}

void Canvas::put(Canvas& from, int x, int y) {
  if (!cr_ || !from.surface_) return;
  cairo_surface_flush(from.surface_);
  cairo_save(cr_);
  // Copies alpha as it is, so clear pixels in the other canvas erase what lay here. The rectangle
  // keeps the replacement within the copied area, and whole-pixel offsets avoid resampling.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr_, from.surface_, x, y);
  cairo_rectangle(cr_, x, y, from.w_, from.h_);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

// Changes the context's font state, so callers wrap it in a save and restore. It returns false
// when the face cannot be read, and then no text is drawn.
bool Canvas::useFont(const TextStyle& st, Fonts& fonts) {
  cairo_font_face_t* face = fonts.face(st.font);
  if (!cr_ || !face) return false;
  cairo_set_font_face(cr_, face);
  cairo_set_font_size(cr_, std::max(1.0, st.size));
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
  // Advances stay fractional instead of being rounded to whole pixels, which keeps the spacing
  // even when the text is scaled.
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr_, o);
  cairo_font_options_destroy(o);
  return true;
}

double Canvas::textWidth(const std::string& utf8, const TextStyle& st, Fonts& fonts) {
  if (utf8.empty()) return 0;
  cairo_save(cr_);
  double w = 0;
  if (useFont(st, fonts)) {
    cairo_text_extents_t e;
    cairo_text_extents(cr_, utf8.c_str(), &e);
    w = e.x_advance * st.scale + 2 * st.outline;
  }
  cairo_restore(cr_);
  return w;
}

double Canvas::text(const std::string& utf8, double x, double y, const TextStyle& st, Fonts& fonts) {
  if (utf8.empty() || !cr_) return 0;
  cairo_save(cr_);
  if (!useFont(st, fonts)) {
    cairo_restore(cr_);
    return 0;
  }
  cairo_text_extents_t e;
  cairo_font_extents_t fe;
  cairo_text_extents(cr_, utf8.c_str(), &e);
  cairo_font_extents(cr_, &fe);
  const double w = (e.x_advance + 2 * st.outline) * st.scale;
  // With w = 40 and x = 100 the box runs from 100 to 140 for Start, 60 to 100 for End and 80 to
  // 120 for Middle.
  const double left = st.anchor == Anchor::Start ? x : st.anchor == Anchor::End ? x - w : x - w / 2;
  // The line's box is its advance by ascent plus descent, with the outline
  // round it; (x, y) holds the box's anchor point at its vertical centre.
  cairo_translate(cr_, left + w / 2, y);
  // The origin is now the centre of the box, so rotation and scaling leave that centre in place.
  // The returned width is the one before rotation.
  cairo_rotate(cr_, st.angle * kPi / 180);
  cairo_scale(cr_, st.scale, st.scale);
  // The baseline sits below the centre by half of ascent minus descent: with ascent 10 and descent
  // 4 it is at +3, and the line reaches from -7 to +7.
  cairo_move_to(cr_, -e.x_advance / 2, (fe.ascent - fe.descent) / 2);
  cairo_text_path(cr_, utf8.c_str());
  const double opacity = std::clamp(st.opacity, 0.0, 1.0);
  const bool ring = st.outline > 0 && st.stroke.a > 0;
  // Outline and fill overlap, so fading each by itself would let the outline show through the
  // letters. Both are drawn at full opacity into a group, which is then painted once with the
  // opacity.
  if (opacity < 1 && ring) cairo_push_group(cr_);
  if (ring) {
    source(cr_, st.stroke, ring && opacity < 1 ? 1 : opacity);
    // A stroke is centred on the letter's edge, so half of it falls inside. An outline of 2 needs
    // a width of 4; the fill drawn afterwards covers the inner half.
    cairo_set_line_width(cr_, 2 * st.outline);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path, which the fill below uses again.
    cairo_stroke_preserve(cr_);
  }
  source(cr_, st.fill, ring && opacity < 1 ? 1 : opacity);
  cairo_fill(cr_);
  if (opacity < 1 && ring) {
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, opacity);
  }
  cairo_restore(cr_);
  return w;
}

// --- PNG -----------------------------------------------------------------------------

bool savePng(Canvas& c, const std::string& path) {
  if (!c.surface()) return false;
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(c.surface());
  const int w = c.width(), h = c.height();
  const int stride = cairo_image_surface_get_stride(c.surface());
  const unsigned char* data = cairo_image_surface_get_data(c.surface());
  if (!data) return false;

  FILE* fp = std::fopen(path.c_str(), "wb");
  if (!fp) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(fp);
    return false;
  }
  // Allocated before setjmp, so a jump back from a libpng error does not skip its destructor.
  std::vector<png_byte> row(size_t(w) * 4);
  // libpng reports errors by jumping back here, whichever later call failed; the file may then be
  // partly written, and the caller has to discard it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(fp);
    return false;
  }
  png_init_io(png, fp);
  // Flat-coloured art compresses well with a fast level; the game's loader
  // does not care.
  png_set_compression_level(png, 6);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) {
    // Rows start stride bytes apart, which is cairo's choice and need not equal w * 4.
    const auto* px = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < w; ++x) {
      // cairo keeps premultiplied ARGB in native words.
      std::uint32_t v = px[x];
      unsigned a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
      // Divides the alpha back out, rounding to nearest: a stored 64 at alpha 128 gives (16320 +
      // 64) / 128 = 128. Alpha 0 is left out to avoid dividing by zero, and 255 needs no change.
      if (a > 0 && a < 255) {
        r = std::min(255u, (r * 255 + a / 2) / a);
        g = std::min(255u, (g * 255 + a / 2) / a);
        b = std::min(255u, (b * 255 + a / 2) / a);
      }
      png_byte* o = &row[size_t(x) * 4];
      o[0] = png_byte(r);
      o[1] = png_byte(g);
      o[2] = png_byte(b);
      o[3] = png_byte(a);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes the last buffered bytes, so a full disk may show up only here.
  return std::fclose(fp) == 0;
}

}  // namespace assetgen
