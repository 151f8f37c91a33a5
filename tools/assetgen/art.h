// The pictures the generator makes: our SVG drawings, rendered frame by frame
// from a template with librsvg, and clearly marked stand-in pictures for
// everything that has no drawing yet.
#pragma once

#include <string>

#include "expr.h"
#include "gfx.h"

namespace assetgen {

struct SpriteSpec {
  std::string name;
  int frames = 1, w = 1, h = 1;
  double ox = 0, oy = 0;
  bool background = false;
};

// The variables every frame of a drawing sees: t = frame / frames,
// u = frame / (frames - 1), f = frame, n = frames, w and h the frame size.
Vars frameVars(int frame, int frames, int w, int h);

// Renders one frame of an SVG template into the canvas (w x h). In the
// template "{expr}" is replaced by its value with the given variables.
// <vtext> elements are drawn as text from a DejaVu font file (see
// art/README.md for their attributes); everything else is SVG as librsvg
// draws it, real <text> included. baseFile is the path the drawing's
// relative references (<image href>) are read from. False, with the reason,
// when the drawing does not render.
bool renderSvgFrame(const std::string& svgTemplate, const Vars& vars, Canvas& out, Fonts& fonts,
                    const std::string& baseFile, std::string* error = nullptr);

// Draws one frame of a stand-in sprite: its name, the frame number, a colour
// and a marker that move from frame to frame, and its origin.
void paintPlaceholderFrame(const SpriteSpec& s, int frame, Canvas& out, Fonts& fonts);

// Draws a stand-in room background: floor, wall, a ruler in room pixels, the
// room's name and size.
void paintPlaceholderBackground(const SpriteSpec& s, Canvas& out, Fonts& fonts);

// A stable hash of a name (FNV-1a), for colours, tunes and the like.
unsigned nameHash(const std::string& name);

}  // namespace assetgen
