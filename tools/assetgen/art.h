// The pictures the generator makes: hand-made SVG drawings (rendered frame by
// frame from a template) and clearly marked stand-in pictures for everything
// that has no drawing yet.
#pragma once

#include <string>

#include "gfx.h"

namespace assetgen {

struct SpriteSpec {
  std::string name;
  int frames = 1, w = 1, h = 1;
  double ox = 0, oy = 0;
  bool background = false;
};

// Renders one frame of an SVG template into the canvas (w x h). In the
// template "{expr}" is replaced by its value, with t = frame / frames,
// u = frame / (frames - 1), f = frame, n = frames. <vtext> elements are drawn
// as text with SDL_ttf, since SVG text is not rendered by the SVG loader; see
// art/README.md for their attributes. False when the drawing did not parse.
bool renderSvgFrame(const std::string& svgTemplate, int frame, int frames, Canvas& out, Fonts& fonts,
                    std::string* error = nullptr);

// Draws one frame of a stand-in sprite: its name, the frame number, a colour
// and a marker that move from frame to frame, and its origin.
void paintPlaceholderFrame(const SpriteSpec& s, int frame, Canvas& out, Fonts& fonts);

// Draws a stand-in room background: floor, wall, a ruler in room pixels, the
// room's name and size.
void paintPlaceholderBackground(const SpriteSpec& s, Canvas& out, Fonts& fonts);

// A stable hash of a name (FNV-1a), for colours, tunes and the like.
unsigned nameHash(const std::string& name);

}  // namespace assetgen
