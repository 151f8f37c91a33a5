// Drawing. Draw calls made in draw events are recorded, in room coordinates,
// into the frame's command list; the backend renders that list into the game
// surface (the view's size) and the surface onto the window. Tests read the
// list of the last frame.
#pragma once

#include <string>
#include <vector>

#include "runtime/core.h"

namespace rt {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
enum class BlendMode { Normal, Add, Multiply };

struct DrawCmd {
  enum Kind { Sprite, Text, Rect, SurfaceStretched, TriangleFan } kind = Sprite;
  // Sprite
  SpriteId sprite;
  int frame = 0;
  double x = 0, y = 0;  // room coordinates (SurfaceStretched: window pixels)
  double xscale = 1, yscale = 1, angle = 0;
  Colour colour = c_white;
  double alpha = 1;
  BlendMode blend = BlendMode::Normal;
  // Text
  std::string text;  // UTF-8; "#" is a line break
  FontId font;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  double sep = -1;    // line spacing; -1 uses the font's height
  double width = -1;  // wrap width; -1 never wraps
  // Rect: (x, y) to (x2, y2); SurfaceStretched: the window rectangle.
  double x2 = 0, y2 = 0;
  bool outline = false;
  // Triangle fan: points in room coordinates with a colour and alpha each.
  struct Vertex {
    double x, y;
    Colour colour;
    double alpha;
  };
  std::vector<Vertex> vertices;
  double depth = 0;  // depth of the instance that drew it
  std::string owner;  // object name of the instance that drew it
};

// Draw state, as the runtime keeps it between calls.
void setColour(Colour c);
Colour getColour();
void setAlpha(double a);
double getAlpha();
void setFont(FontId f);
void setHAlign(HAlign h);
void setVAlign(VAlign v);
void setBlendMode(BlendMode m);
// Pixels whose alpha is at or below ref/255 are not drawn.
void setAlphaTest(bool on, int ref);

void drawSprite(SpriteId s, double frame, double x, double y);
void drawSpriteExt(SpriteId s, double frame, double x, double y, double xscale,
                   double yscale, double angle, Colour colour, double alpha);
void drawText(double x, double y, const std::string& text);
void drawTextExt(double x, double y, const std::string& text, double sep, double width);
void drawTextExtColour(double x, double y, const std::string& text, double sep,
                       double width, Colour c, double alpha);
void drawRectangle(double x1, double y1, double x2, double y2, bool outline);
void drawTriangleFan(const std::vector<DrawCmd::Vertex>& vertices);

// Text measurement with the current font ("#" breaks lines; wrapping at
// `width` when it is positive).
double textWidth(const std::string& text);
double textHeight(const std::string& text);
double textHeightExt(const std::string& text, double sep, double width);
// Splits a text into its drawn lines, by "#" and by the wrap width.
std::vector<std::string> wrapText(FontId f, const std::string& text, double width);

// The game surface: the off-screen image of one frame.
void surfaceResize(int w, int h);
int surfaceWidth();
int surfaceHeight();
// When off, the runtime does not draw the game surface onto the window by
// itself; a post-draw event then calls drawSurfaceStretched.
void setSurfaceAutoDraw(bool on);
void drawSurfaceStretched(double x1, double y1, double x2, double y2);

// The background of the room, drawn behind every instance at a scale.
void setBackground(SpriteId bg, double xscale, double yscale);

// Releases the cached texture pages (counted, so tests can see it).
void flushTextures();
int textureFlushCount();

}  // namespace rt
