/*
 * Turns draw calls into DrawCmd records and measures text; no pixels are produced here. The
 * setters write the draw state held by the current engine, and the draw functions copy what they
 * need from it into a command. Each command goes to Engine::record, which appends it to the
 * frame's list and adds depth, owner and blend mode. Because the state is copied at the call, a
 * later setColour or setFont does not alter commands already recorded. An engine must exist, since
 * Engine::get aborts without one.
 */
#include "runtime/draw.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine.h"
#include "runtime/text.h"

namespace rt {

namespace {
Engine::DrawState& ds() { return Engine::get().drawState(); }

double lineHeightOf(FontId f) {
  Engine& e = Engine::get();
  return e.backend().lineHeight(e.assets().fontInfo(f));
}
double lineWidthOf(FontId f, const std::string& line) {
  Engine& e = Engine::get();
  return e.backend().textWidth(e.assets().fontInfo(f), line);
}
}  // namespace

void setColour(Colour c) { ds().colour = c; }
Colour getColour() { return ds().colour; }
void setAlpha(double a) { ds().alpha = std::clamp(a, 0.0, 1.0); }
double getAlpha() { return ds().alpha; }
void setFont(FontId f) { ds().font = f; }
void setHAlign(HAlign h) { ds().halign = h; }
void setVAlign(VAlign v) { ds().valign = v; }
void setBlendMode(BlendMode m) { ds().blend = m; }
// ref is clamped to 0..255. Unlike colour or font, this pair is not copied into commands: the
// engine reads it once when the frame is handed to the backend.
void setAlphaTest(bool on, int ref) {
  ds().alphaTest = on;
  ds().alphaRef = std::clamp(ref, 0, 255);
}

void drawSprite(SpriteId s, double frame, double x, double y) {
  drawSpriteExt(s, frame, x, y, 1, 1, 0, c_white, ds().alpha);
}

// An id without sprite info records nothing. Colour and alpha come from the arguments, so the draw
// state's alpha counts only through drawSprite.
void drawSpriteExt(SpriteId s, double frame, double x, double y, double xscale, double yscale,
                   double angle, Colour colour, double alpha) {
  Engine& e = Engine::get();
  const SpriteInfo* info = e.assets().spriteInfo(s);
  if (!info) return;
  DrawCmd c;
  c.kind = DrawCmd::Sprite;
  c.sprite = s;
  int n = std::max(1, info->frames);
  int f = static_cast<int>(std::floor(frame));
  // Wraps any frame number into 0..n-1, negative ones included: with 4 frames, 5.7 floors to 5 and
  // gives 1, and -1 gives 3.
  c.frame = ((f % n) + n) % n;
  c.x = x;
  c.y = y;
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  c.colour = colour;
  c.alpha = alpha;
  e.record(std::move(c));
}

void drawText(double x, double y, const std::string& text) { drawTextExt(x, y, text, -1, -1); }

void drawTextExt(double x, double y, const std::string& text, double sep, double width) {
  drawTextExtColour(x, y, text, sep, width, ds().colour, ds().alpha);
}

// The other text calls end here. Font and alignment still come from the draw state; only colour
// and alpha can be overridden.
void drawTextExtColour(double x, double y, const std::string& text, double sep, double width,
                       Colour c, double alpha) {
  DrawCmd cmd;
  cmd.kind = DrawCmd::Text;
  cmd.x = x;
  cmd.y = y;
  cmd.text = text;
  cmd.font = ds().font;
  cmd.halign = ds().halign;
  cmd.valign = ds().valign;
  cmd.sep = sep;
  cmd.width = width;
  cmd.colour = c;
  cmd.alpha = alpha;
  Engine::get().record(std::move(cmd));
}

void drawRectangle(double x1, double y1, double x2, double y2, bool outline) {
  DrawCmd cmd;
  cmd.kind = DrawCmd::Rect;
  cmd.x = x1;
  cmd.y = y1;
  cmd.x2 = x2;
  cmd.y2 = y2;
  cmd.outline = outline;
  cmd.colour = ds().colour;
  cmd.alpha = ds().alpha;
  Engine::get().record(std::move(cmd));
}

// The command's own colour and alpha keep their defaults, since each vertex carries its own.
void drawTriangleFan(const std::vector<DrawCmd::Vertex>& vertices) {
  DrawCmd cmd;
  cmd.kind = DrawCmd::TriangleFan;
  cmd.vertices = vertices;
  Engine::get().record(std::move(cmd));
}

std::vector<std::string> wrapText(FontId f, const std::string& text, double width) {
  std::vector<std::string> out;
  for (const std::string& para : split(text, '#')) {
    if (width <= 0) {
      out.push_back(para);
      continue;
    }
    // Break at spaces; a single word wider than the width stands alone.
    std::string line;
    for (const std::string& word : split(para, ' ')) {
      std::string candidate = line.empty() ? word : line + " " + word;
      // A line exactly as wide as the limit still fits. At 10 pixels a character and width 50, "ab
      // cd ef" becomes "ab cd" (50) and "ef", as the full text needs 80.
      if (!line.empty() && lineWidthOf(f, candidate) > width) {
        out.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    // Pushed even when empty, so a blank paragraph keeps its line and counts in textHeightExt.
    out.push_back(line);
  }
  return out;
}

double textWidth(const std::string& text) {
  double w = 0;
  for (const std::string& l : split(text, '#')) w = std::max(w, lineWidthOf(ds().font, l));
  return w;
}

double textHeight(const std::string& text) {
  return lineHeightOf(ds().font) * static_cast<double>(split(text, '#').size());
}

// A positive sep replaces the font's line height: three wrapped lines at sep 20 measure 60.
double textHeightExt(const std::string& text, double sep, double width) {
  double lh = sep > 0 ? sep : lineHeightOf(ds().font);
  return lh * static_cast<double>(wrapText(ds().font, text, width).size());
}

void surfaceResize(int w, int h) { Engine::get().surfaceResize(w, h); }
int surfaceWidth() { return Engine::get().surfaceWidth(); }
int surfaceHeight() { return Engine::get().surfaceHeight(); }
void setSurfaceAutoDraw(bool on) { Engine::get().setSurfaceAutoDraw(on); }

void drawSurfaceStretched(double x1, double y1, double x2, double y2) {
  Engine& e = Engine::get();
  // The engine must know this rectangle to convert pointer positions between window and room.
  e.noteStretch(x1, y1, x2, y2);
  DrawCmd cmd;
  cmd.kind = DrawCmd::SurfaceStretched;
  cmd.x = x1;
  cmd.y = y1;
  cmd.x2 = x2;
  cmd.y2 = y2;
  e.record(std::move(cmd));
}

void setBackground(SpriteId bg, double xscale, double yscale) { Engine::get().setBackground(bg, xscale, yscale); }
void flushTextures() { Engine::get().flushTextures(); }
int textureFlushCount() { return Engine::get().textureFlushes(); }

}  // namespace rt
