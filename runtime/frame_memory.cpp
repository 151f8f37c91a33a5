/*
 * Tells whether a frame would show a different picture from the one remembered. changed() compares
 * the window size and frame settings first, then the draw commands pair by pair, in order, through
 * samePicture() and sameVertices(). Comparison is exact, so the slightest difference in a compared
 * value counts. A frame is stored only when it differs.
 */
#include "runtime/backend.h"

namespace rt {

namespace {

bool sameVertices(const std::vector<DrawCmd::Vertex>& a, const std::vector<DrawCmd::Vertex>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].colour != b[i].colour || a[i].alpha != b[i].alpha)
      return false;
  return true;
}

}  // namespace

bool samePicture(const DrawCmd& a, const DrawCmd& b) {
  return a.kind == b.kind && a.sprite == b.sprite && a.frame == b.frame && a.x == b.x && a.y == b.y &&
         a.xscale == b.xscale && a.yscale == b.yscale && a.angle == b.angle && a.colour == b.colour &&
         a.alpha == b.alpha && a.blend == b.blend && a.font == b.font && a.halign == b.halign &&
         a.valign == b.valign && a.sep == b.sep && a.width == b.width && a.x2 == b.x2 && a.y2 == b.y2 &&
         a.outline == b.outline && a.text == b.text && sameVertices(a.vertices, b.vertices);
}

bool FrameMemory::changed(const FrameToRender& f, int windowW, int windowH) {
  const std::vector<DrawCmd> none;
  // A frame without a command list compares as one with an empty list.
  const std::vector<DrawCmd>& cmds = f.commands ? *f.commands : none;
  bool same = valid_ && windowW == windowW_ && windowH == windowH_ && f.viewX == last_.viewX &&
              f.viewY == last_.viewY && f.viewW == last_.viewW && f.viewH == last_.viewH &&
              f.surfaceW == last_.surfaceW && f.surfaceH == last_.surfaceH && f.background == last_.background &&
              f.bgXScale == last_.bgXScale && f.bgYScale == last_.bgYScale &&
              f.autoDrawSurface == last_.autoDrawSurface && f.alphaTest == last_.alphaTest &&
              f.alphaRef == last_.alphaRef && f.clearColour == last_.clearColour && cmds.size() == commands_.size();
  // `same` is still true only when both lists have equal length, so commands_[i] stays in range.
  for (size_t i = 0; same && i < cmds.size(); ++i) same = samePicture(cmds[i], commands_[i]);
  if (same) return false;
  valid_ = true;
  last_ = f;
  // last_ copied the caller's pointer; the commands themselves are kept in commands_, so no
  // pointer to the caller's list remains.
  last_.commands = nullptr;
  commands_ = cmds;
  windowW_ = windowW;
  windowH_ = windowH;
  return true;
}

}  // namespace rt
