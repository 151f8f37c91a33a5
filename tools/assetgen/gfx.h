// Drawing for the asset generator: an RGBA canvas with a software renderer,
// simple shapes and text through SDL_ttf.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace assetgen {

struct Rgba {
  Uint8 r = 0, g = 0, b = 0, a = 255;
};

// Colour from hue (0..360), saturation and lightness (0..1).
Rgba hsl(double h, double s, double l, Uint8 a = 255);
// Parses "#rgb", "#rrggbb" or "none"; false when it is none or unreadable.
bool parseColour(const std::string& text, Rgba& out);

// Fonts by file name (looked up in the font folder), size and outline.
class Fonts {
 public:
  explicit Fonts(std::string dir) : dir_(std::move(dir)) {}
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  TTF_Font* get(const std::string& file, int size, int outline = 0);
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
};

enum class Anchor { Start, Middle, End };

struct TextStyle {
  std::string font = "DejaVuSans-Bold.ttf";
  int size = 12;
  Rgba fill{255, 255, 255, 255};
  Rgba stroke{0, 0, 0, 0};
  int outline = 0;  // stroke width in pixels, 0 for none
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

  bool ok() const { return surface_ && renderer_; }
  int width() const { return w_; }
  int height() const { return h_; }
  SDL_Surface* surface() { return surface_; }

  void clear(Rgba c = {0, 0, 0, 0});
  void fillRect(double x, double y, double w, double h, Rgba c);
  void frameRect(double x, double y, double w, double h, Rgba c, int thickness = 1);
  void fillCircle(double cx, double cy, double r, Rgba c);
  void fillTriangle(double x0, double y0, double x1, double y1, double x2, double y2, Rgba c);
  void line(double x0, double y0, double x1, double y1, Rgba c);
  // Vertical gradient from top colour to bottom colour over a band.
  void gradient(double y, double h, Rgba top, Rgba bottom);
  // Composites a surface (any format) with blending at (x, y), scaled to w x h.
  void blit(SDL_Surface* s, double x, double y, double w, double h, double angle = 0, double opacity = 1);
  // Draws a line of text with its baseline box anchored at (x, y): x by the
  // anchor, y is the vertical centre. Returns the drawn width.
  int text(const std::string& utf8, double x, double y, const TextStyle& st, Fonts& fonts);
  // The width of a text in a style, without drawing.
  static int textWidth(const std::string& utf8, const TextStyle& st, Fonts& fonts);
  // Renders a text (fill over its outline) into a new surface; nullptr on failure.
  static SDL_Surface* renderText(const std::string& utf8, const TextStyle& st, Fonts& fonts);

 private:
  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Writes a horizontal strip of equal frames; false on failure.
bool savePng(SDL_Surface* s, const std::string& path);

}  // namespace assetgen
