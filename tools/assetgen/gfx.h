// Drawing for the asset generator: an RGBA canvas drawn with cairo, simple
// shapes, and text from the DejaVu font files through FreeType.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <string>

namespace assetgen {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Colour from hue (0..360), saturation and lightness (0..1).
Rgba hsl(double h, double s, double l, std::uint8_t a = 255);
// Parses "#rgb", "#rrggbb" or "none"; false when it is none or unreadable.
bool parseColour(const std::string& text, Rgba& out);

// Font faces by file name, looked up in the font folder. One set per thread:
// FreeType faces are not shared between threads.
class Fonts {
 public:
  explicit Fonts(std::string dir);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  // The face of a font file; nullptr (and a message once) when it cannot be read.
  cairo_font_face_t* face(const std::string& file);
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  void* library_ = nullptr;  // FT_Library
  std::map<std::string, cairo_font_face_t*> open_;
};

enum class Anchor { Start, Middle, End };

struct TextStyle {
  std::string font = "DejaVuSans-Bold.ttf";
  double size = 12;  // pixels to the em
  Rgba fill{255, 255, 255, 255};
  Rgba stroke{0, 0, 0, 0};
  double outline = 0;  // stroke width outside the letters in pixels, 0 for none
  Anchor anchor = Anchor::Middle;
  double angle = 0;    // degrees, clockwise
  double opacity = 1;  // 0..1
  double scale = 1;
};

class Canvas {
 public:
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool ok() const { return cr_ != nullptr; }
  int width() const { return w_; }
  int height() const { return h_; }
  cairo_t* cr() { return cr_; }
  cairo_surface_t* surface() { return surface_; }

  void clear(Rgba c = {0, 0, 0, 0});
  void fillRect(double x, double y, double w, double h, Rgba c);
  void frameRect(double x, double y, double w, double h, Rgba c, int thickness = 1);
  void fillCircle(double cx, double cy, double r, Rgba c);
  void line(double x0, double y0, double x1, double y1, Rgba c);
  // Vertical gradient from top colour to bottom colour over a band.
  void gradient(double y, double h, Rgba top, Rgba bottom);
  // Copies another canvas in, replacing what is under it, with its top left at (x, y).
  void put(Canvas& from, int x, int y);
  // Draws a line of text anchored at (x, y): x by the anchor, y is the
  // vertical centre of the line's box. Returns the drawn width.
  double text(const std::string& utf8, double x, double y, const TextStyle& st, Fonts& fonts);
  // The width of a text in a style (its advance and outline), without drawing.
  double textWidth(const std::string& utf8, const TextStyle& st, Fonts& fonts);

 private:
  bool useFont(const TextStyle& st, Fonts& fonts);

  int w_, h_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

// Writes the canvas as an 8-bit RGBA PNG; false on failure.
bool savePng(Canvas& c, const std::string& path);

}  // namespace assetgen
