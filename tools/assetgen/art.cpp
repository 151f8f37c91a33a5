#include "art.h"

#include <gio/gio.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <vector>


namespace assetgen {

unsigned nameHash(const std::string& name) {
  unsigned h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// --- SVG drawings ---------------------------------------------------------------------

Vars frameVars(int frame, int frames, int w, int h) {
  // t stops short of 1, which suits loops, while u reaches it, which suits one-shot moves: four
  // frames give t = 0, 0.25, 0.5, 0.75 and u = 0, 1/3, 2/3, 1. A single frame has both at 0.
  return Vars{{"t", double(frame) / std::max(1, frames)},
              {"u", frames > 1 ? double(frame) / (frames - 1) : 0.0},
              {"f", double(frame)},
              {"n", double(frames)},
              {"w", double(w)},
              {"h", double(h)}};
}

namespace {

// Reads only double-quoted values and leaves entities in them undecoded. When a key is repeated,
// the last one wins.
std::map<std::string, std::string> attributes(const std::string& tag) {
  static const std::regex re(R"re(([A-Za-z_][\w:-]*)\s*=\s*"([^"]*)")re");
  std::map<std::string, std::string> out;
  for (auto it = std::sregex_iterator(tag.begin(), tag.end(), re); it != std::sregex_iterator(); ++it)
    out[(*it)[1]] = (*it)[2];
  return out;
}

std::string decodeEntities(std::string s) {
  static const std::pair<const char*, const char*> table[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  // "&amp;" has to come last in the table: "&amp;lt;" must end as the text "&lt;", and decoding
  // the ampersand first would turn it into "<".
  for (auto& [from, to] : table) {
    size_t p = 0;
    std::string f = from;
    while ((p = s.find(f, p)) != std::string::npos) {
      s.replace(p, f.size(), to);
      // Moving past the replacement keeps a freshly made "&" from being read again as the start of
      // another entity.
      p += std::string(to).size();
    }
  }
  return s;
}

// Splits UTF-8 text into its characters.
std::vector<std::string> characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    // The lead byte's high bits give the length: 110 means two bytes, 1110 three, and anything
    // else from 0x80 up is taken as four. substr cuts a sequence short at the end of the string.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// One layer of a drawing, either markup for librsvg or a text element; isText says which fields
// are filled.
struct Segment {
  bool isText = false;
  std::string body;                           // SVG markup
  std::map<std::string, std::string> attrs;   // of a <vtext>
  std::string text;                           // content of a <vtext>
};

// A missing attribute and an expression that fails to evaluate both give the default, so a typing
// error shows up as default placement and not as a failed render.
double number(const std::map<std::string, std::string>& a, const std::string& key, double def, const Vars& v) {
  auto it = a.find(key);
  if (it == a.end()) return def;
  bool ok = false;
  double d = evalExpr(it->second, v, &ok);
  return ok ? d : def;
}

std::string str(const std::map<std::string, std::string>& a, const std::string& key, const std::string& def) {
  auto it = a.find(key);
  return it == a.end() ? def : it->second;
}

// Draws one <vtext>, in one call when nothing varies by letter and otherwise letter by letter.
// Positions are in drawing units and are scaled here; font size and outline follow the vertical
// scale.
void drawVText(const Segment& seg, const Vars& vars, double sx, double sy, Canvas& out, Fonts& fonts) {
  const auto& a = seg.attrs;
  TextStyle st;
  st.font = str(a, "font", "DejaVuSans-Bold.ttf");
  st.size = std::max(1L, std::lround(number(a, "size", 16, vars) * sy));
  parseColour(str(a, "fill", "#ffffff"), st.fill);
  Rgba stroke;
  if (parseColour(str(a, "stroke", "none"), stroke)) st.stroke = stroke;
  st.outline = number(a, "outline", 0, vars) * sy;
  std::string anchor = str(a, "anchor", "middle");
  st.anchor = anchor == "start" ? Anchor::Start : anchor == "end" ? Anchor::End : Anchor::Middle;
  st.angle = number(a, "angle", 0, vars);
  st.opacity = number(a, "opacity", 1, vars);
  double x = number(a, "x", 0, vars) * sx, y = number(a, "y", 0, vars) * sy;
  double spacing = number(a, "spacing", 0, vars) * sx;
  // The mere presence of a per-letter attribute chooses the slow path, whatever its value; spacing
  // does so only when it is not zero.
  const bool perLetter = a.count("dx") || a.count("dy") || a.count("dangle") || a.count("dopacity") ||
                         a.count("dscale") || spacing != 0;
  if (!perLetter) {
    out.text(seg.text, x, y, st, fonts);
    return;
  }
  auto chars = characters(seg.text);
  const int k = int(chars.size());
  // k letters have k - 1 gaps between them, and max covers the empty string.
  double total = out.textWidth(seg.text, st, fonts) + spacing * std::max(0, k - 1);
  double left = st.anchor == Anchor::Start ? x : st.anchor == Anchor::End ? x - total : x - total / 2;
  std::string prefix;
  for (int i = 0; i < k; ++i) {
    TextStyle ls = st;
    // The letter starts where the text before it ends. Measuring that text as one string, rather
    // than adding up letters, follows the widths the font gives to whole runs. The outline's two
    // sides are taken off, except for an empty prefix, which has none.
    double p = out.textWidth(prefix, st, fonts) - (prefix.empty() ? 0 : 2 * st.outline);
    double lw = out.textWidth(chars[i], st, fonts);
    prefix += chars[i];
    // The prefix has already grown by now, so a skipped space still takes up its width and still
    // counts in i.
    if (chars[i] == " ") continue;
    // Letter expressions see the frame's variables plus i, the letter's index, and k, the letter
    // count. They must be written without braces, since substitute runs before i and k exist and
    // would leave the braces in.
    Vars lv = vars;
    lv["i"] = i;
    lv["k"] = k;
    ls.anchor = Anchor::Middle;
    ls.angle = st.angle + number(a, "dangle", 0, lv);
    ls.opacity = st.opacity * std::clamp(number(a, "dopacity", 1, lv), 0.0, 1.0);
    ls.scale = number(a, "dscale", 1, lv);
    // Letters too faint or too small to see are not drawn, so an effect can hide a letter by
    // taking either value to 0.
    if (ls.opacity <= 0.004 || ls.scale <= 0.01) continue;
    // Letters are anchored at their middle, hence the half width; rotation and scale then leave
    // the spacing of their neighbours alone.
    double cx = left + p + spacing * i + lw / 2 + number(a, "dx", 0, lv) * sx;
    double cy = y + number(a, "dy", 0, lv) * sy;
    out.text(chars[i], cx, cy, ls, fonts);
  }
}

// Draws one SVG document over what the canvas holds.
bool drawSvg(const std::string& doc, Canvas& out, const std::string& baseFile, std::string& why) {
  // The stream reads doc's bytes in place without copying them, so doc must outlive it.
  GInputStream* in = g_memory_input_stream_new_from_data(doc.data(), gssize(doc.size()), nullptr);
  GFile* base = baseFile.empty() ? nullptr : g_file_new_for_path(baseFile.c_str());
  GError* err = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_stream_sync(in, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &err);
  bool ok = handle != nullptr;
  if (ok) {
    // The document is fitted to the whole canvas, so each layer of a drawing lands at the same
    // scale and position.
    RsvgRectangle viewport{0, 0, double(out.width()), double(out.height())};
    ok = rsvg_handle_render_document(handle, out.cr(), &viewport, &err);
  }
  // The message is copied before the error that owns it is freed.
  if (!ok) why = err ? err->message : "librsvg could not read it";
  if (err) g_error_free(err);
  if (handle) g_object_unref(handle);
  if (base) g_object_unref(base);
  g_object_unref(in);
  return ok;
}

}  // namespace

// Draws over what the canvas already holds and does not clear it. A failure in a later layer
// leaves the earlier ones painted, so the canvas is usable only when this returns true.
bool renderSvgFrame(const std::string& svgTemplate, const Vars& vars, Canvas& out, Fonts& fonts,
                    const std::string& baseFile, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!out.ok()) return fail("no canvas");
  std::string doc = substitute(svgTemplate, vars);

  size_t svgOpen = doc.find("<svg");
  if (svgOpen == std::string::npos) return fail("no <svg> element");
  size_t headerEnd = doc.find('>', svgOpen);
  // Searching from the end finds the outermost closing tag even when the drawing nests <svg>
  // elements.
  size_t svgClose = doc.rfind("</svg>");
  if (headerEnd == std::string::npos || svgClose == std::string::npos || svgClose < headerEnd)
    return fail("unclosed <svg> element");
  std::string why;
  if (doc.find("<vtext") == std::string::npos) {
    if (!drawSvg(doc, out, baseFile, why)) return fail(why);
    return true;
  }

  // The header keeps whatever precedes <svg, such as an XML declaration, because it opens a
  // complete document for each layer.
  std::string header = doc.substr(0, headerEnd + 1);
  std::string body = doc.substr(headerEnd + 1, svgClose - headerEnd - 1);

  // Scale from the drawing's units to pixels, for the text.
  double sx = 1, sy = 1;
  auto svgAttrs = attributes(header.substr(svgOpen));
  if (svgAttrs.count("viewBox")) {
    // Commas are allowed between the numbers. A viewBox of "0 0 64 64" on a 128 x 128 canvas gives
    // a scale of 2; without a usable viewBox the text is placed in pixels.
    std::istringstream vb(std::regex_replace(svgAttrs["viewBox"], std::regex(","), " "));
    double x0, y0, vw, vh;
    if (vb >> x0 >> y0 >> vw >> vh && vw > 0 && vh > 0) {
      sx = out.width() / vw;
      sy = out.height() / vh;
    }
  }

  // Gradients and other definitions go with every layer.
  std::string defs;
  for (size_t p; (p = body.find("<defs")) != std::string::npos;) {
    size_t e = body.find("</defs>", p);
    if (e == std::string::npos) return fail("unclosed <defs>");
    // The 7 is the length of "</defs>". Each layer is parsed as its own document, so something it
    // refers to by id must be in <defs> or in that same layer.
    defs += body.substr(p, e + 7 - p);
    body.erase(p, e + 7 - p);
  }

  // Layers: plain SVG between the <vtext> elements, drawn in order.
  std::vector<Segment> segs;
  size_t pos = 0;
  for (;;) {
    size_t t = body.find("<vtext", pos);
    Segment plain;
    plain.body = body.substr(pos, t == std::string::npos ? std::string::npos : t - pos);
    // Blank stretches between text elements are dropped, which saves librsvg a pass that would
    // draw nothing.
    if (plain.body.find_first_not_of(" \t\r\n") != std::string::npos) segs.push_back(plain);
    if (t == std::string::npos) break;
    size_t tagEnd = body.find('>', t);
    if (tagEnd == std::string::npos) return fail("unclosed <vtext>");
    Segment txt;
    txt.isText = true;
    txt.attrs = attributes(body.substr(t, tagEnd - t));
    if (body[tagEnd - 1] == '/') {
      pos = tagEnd + 1;
    } else {
      size_t close = body.find("</vtext>", tagEnd);
      if (close == std::string::npos) return fail("unclosed <vtext>");
      // librsvg never sees this text, so its entities are decoded here.
      txt.text = decodeEntities(body.substr(tagEnd + 1, close - tagEnd - 1));
      pos = close + 8;
    }
    segs.push_back(txt);
  }

  for (const Segment& s : segs) {
    if (s.isText) {
      drawVText(s, vars, sx, sy, out, fonts);
      continue;
    }
    // Every layer must be well formed by itself: a <g> opened before a <vtext> has to be closed
    // before it too.
    if (!drawSvg(header + defs + s.body + "</svg>", out, baseFile, why)) return fail("SVG layer: " + why);
  }
  return true;
}

// --- Stand-in pictures --------------------------------------------------------------------

namespace {

// The largest font size at which a text fits a width, or 0 when even the
// smallest does not.
int fitSize(Canvas& c, const std::string& text, int maxSize, int width, Fonts& fonts, const std::string& font) {
  TextStyle st;
  st.font = font;
  // Tries sizes downwards one at a time, so the first that fits is the largest. A maxSize below 7
  // gives 0 at once.
  for (int s = maxSize; s >= 7; --s) {
    st.size = s;
    if (c.textWidth(text, st, fonts) <= width) return s;
  }
  return 0;
}

// Splits a name for two lines at the underscore nearest its middle.
std::pair<std::string, std::string> splitName(const std::string& n) {
  // The first and last characters are not considered, so neither half is empty, and the underscore
  // goes to the second line. "spr_filo_idle" has its middle at 6 and underscores at 3 and 8, so it
  // splits into "spr_filo" and "_idle".
  size_t best = std::string::npos;
  for (size_t i = 1; i + 1 < n.size(); ++i)
    if (n[i] == '_' && (best == std::string::npos || std::abs(int(i) - int(n.size() / 2)) <
                                                          std::abs(int(best) - int(n.size() / 2))))
      best = i;
  if (best == std::string::npos) return {n, ""};
  return {n.substr(0, best), n.substr(best)};
}

}  // namespace

void paintPlaceholderFrame(const SpriteSpec& s, int frame, Canvas& out, Fonts& fonts) {
  const unsigned h = nameHash(s.name);
  // The frames spread over less than a full turn of hue, so the last does not come back to the
  // first: six frames step by 50 degrees and end 250 from the start.
  const double hue = (h % 360) + frame * (300.0 / std::max(1, s.frames));
  const int w = out.width(), ht = out.height();
  out.clear();
  out.fillRect(0, 0, w, ht, hsl(hue, 0.55, 0.55, 215));
  out.frameRect(0, 0, w, ht, hsl(hue, 0.6, 0.25, 255), std::max(1, std::min(w, ht) / 32));

  const std::string font = "DejaVuSans-Bold.ttf";
  TextStyle st;
  st.font = font;
  st.fill = {255, 255, 255, 255};
  st.stroke = {30, 20, 20, 255};
  st.outline = 1;

  // The frame number, big in the middle.
  if (ht >= 12 && w >= 10) {
    std::string num = std::to_string(frame);
    int size = fitSize(out, num, std::min(ht / 2, 48), w - 4, fonts, font);
    if (size > 0) {
      st.size = size;
      out.text(num, w / 2.0, ht / 2.0, st, fonts);
    }
  }

  // A dot that walks round the frame and a bar that fills up: every frame
  // differs from its neighbours at a glance.
  if (s.frames > 1) {
    // Starts at the top and, as y grows downwards, runs clockwise: four frames put the dot at top,
    // right, bottom and left.
    double a = 2 * 3.14159265358979 * frame / s.frames - 3.14159265358979 / 2;
    double r = std::min(w, ht) * 0.32;
    double dot = std::max(1.5, std::min(w, ht) * 0.09);
    out.fillCircle(w / 2.0 + r * std::cos(a), ht / 2.0 + r * std::sin(a), dot, hsl(hue + 180, 0.8, 0.5, 255));
    double barH = std::max(1.0, ht / 16.0);
    // Counting from frame + 1 gives the first frame a visible bar and the last a full one: 16, 32,
    // 48 and 64 px for four frames 64 wide.
    out.fillRect(0, ht - barH, w * (frame + 1.0) / s.frames, barH, hsl(hue + 180, 0.7, 0.3, 255));
  }

  // The name along the top, on two lines when it is long.
  if (w >= 24 && ht >= 16) {
    st.outline = 0;
    st.fill = {20, 16, 16, 255};
    int size = fitSize(out, s.name, std::min(14, std::max(7, ht / 5)), w - 4, fonts, font);
    if (size > 0) {
      st.size = size;
      out.text(s.name, w / 2.0, size * 0.75 + 1, st, fonts);
    } else if (ht >= 30) {
      auto [a, b] = splitName(s.name);
      int sa = fitSize(out, a, 12, w - 4, fonts, font), sb = fitSize(out, b, 12, w - 4, fonts, font);
      // Both lines take the smaller size, so they match. If either half fits at no size, or there
      // was no underscore, the name is left out.
      int size2 = std::min(sa, sb);
      if (size2 > 0 && !b.empty()) {
        st.size = size2;
        out.text(a, w / 2.0, size2 * 0.75 + 1, st, fonts);
        out.text(b, w / 2.0, size2 * 1.85 + 1, st, fonts);
      }
    }
  }

  // The origin: a small cross, kept inside the frame.
  double ox = std::clamp(s.ox, 1.0, w - 2.0), oy = std::clamp(s.oy, 1.0, ht - 2.0);
  double arm = std::max(2.0, std::min(w, ht) / 10.0);
  Rgba red{230, 30, 30, 255};
  out.fillRect(ox - arm, oy - 0.5, 2 * arm, 1, red);
  out.fillRect(ox - 0.5, oy - arm, 1, 2 * arm, red);
}

void paintPlaceholderBackground(const SpriteSpec& s, Canvas& out, Fonts& fonts) {
  const unsigned h = nameHash(s.name);
  const double hue = h % 360;
  const int w = out.width(), ht = out.height();
  const double floorY = ht * 0.72;
  // The wall fills the top 72 percent and the floor the rest, its hue turned by 30 degrees to set
  // the two apart.
  out.gradient(0, floorY, hsl(hue, 0.35, 0.72), hsl(hue, 0.30, 0.52));
  out.gradient(floorY, ht - floorY, hsl(hue + 30, 0.25, 0.38), hsl(hue + 30, 0.25, 0.22));
  out.fillRect(0, floorY - 1, w, 2, hsl(hue, 0.4, 0.18));

  // A ruler in room pixels (the picture is drawn at scale 2).
  TextStyle small;
  small.size = 8;
  small.font = "DejaVuSans.ttf";
  small.fill = {255, 255, 255, 220};
  small.anchor = Anchor::Start;
  for (int x = 0; x < w; x += 32) {
    // Ticks come every 32 picture pixels and labelled full-height lines every 64; the line at x =
    // 64 reads "128".
    bool major = x % 64 == 0;
    out.fillRect(x, 0, 1, major ? ht : 6, Rgba{255, 255, 255, std::uint8_t(major ? 60 : 120)});
    if (major) out.text(std::to_string(x * 2), x + 2, ht - 7, small, fonts);
  }

  TextStyle big;
  big.font = "DejaVuSans-Bold.ttf";
  big.fill = {255, 255, 255, 255};
  big.stroke = {20, 20, 30, 255};
  big.outline = 2;
  std::string room = s.name.rfind("bg_", 0) == 0 ? s.name.substr(3) : s.name;
  // fitSize may return 0 for a long name; the lower limit of 10 keeps it drawn, even if it runs
  // over.
  big.size = std::max(10, fitSize(out, room, 36, std::min(w, 480) - 8, fonts, big.font));
  TextStyle sub = big;
  sub.size = 11;
  sub.outline = 1;
  std::string size = std::to_string(w * 2) + " x " + std::to_string(ht * 2) + " room";
  // Repeat the name every screen's width, so it shows wherever the view is.
  for (int cx = std::min(w / 2, 160); cx < w; cx += 320) {
    // The first copy is centred at 160, half of the 320 step, or in the middle of a picture
    // narrower than that.
    out.text(room, cx, ht * 0.32, big, fonts);
    out.text(s.name + "  (" + size + ")", cx, ht * 0.32 + big.size * 0.9 + 6, sub, fonts);
  }
}

}  // namespace assetgen
