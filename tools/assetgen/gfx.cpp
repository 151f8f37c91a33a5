#include "gfx.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

Rgba hsl(double h, double s, double l, Uint8 a) {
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
  auto to8 = [](double v) { return static_cast<Uint8>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
  return {to8(hue(p, q, h + 1.0 / 3)), to8(hue(p, q, h)), to8(hue(p, q, h - 1.0 / 3)), a};
}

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
  if (d.size() == 3) {
    out = {Uint8(d[0] * 17), Uint8(d[1] * 17), Uint8(d[2] * 17), 255};
    return true;
  }
  if (d.size() == 6) {
    out = {Uint8(d[0] * 16 + d[1]), Uint8(d[2] * 16 + d[3]), Uint8(d[4] * 16 + d[5]), 255};
    return true;
  }
  return false;
}

Fonts::~Fonts() {
  for (auto& kv : open_)
    if (kv.second) TTF_CloseFont(kv.second);
}

TTF_Font* Fonts::get(const std::string& file, int size, int outline) {
  size = std::max(1, size);
  auto key = std::make_tuple(file, size, outline);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((dir_ + "/" + file).c_str(), size);
  if (!f) SDL_Log("font %s: %s", file.c_str(), TTF_GetError());
  if (f && outline > 0) TTF_SetFontOutline(f, outline);
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  open_[key] = f;
  return f;
}

Canvas::Canvas(int w, int h) : w_(std::max(1, w)), h_(std::max(1, h)) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  clear();
}

Canvas::~Canvas() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Canvas::clear(Rgba c) {
  if (!surface_) return;
  SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, c.r, c.g, c.b, c.a));
}

void Canvas::fillRect(double x, double y, double w, double h, Rgba c) {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r{float(x), float(y), float(w), float(h)};
  SDL_RenderFillRectF(renderer_, &r);
}

void Canvas::frameRect(double x, double y, double w, double h, Rgba c, int t) {
  fillRect(x, y, w, t, c);
  fillRect(x, y + h - t, w, t, c);
  fillRect(x, y + t, t, h - 2 * t, c);
  fillRect(x + w - t, y + t, t, h - 2 * t, c);
}

void Canvas::fillTriangle(double x0, double y0, double x1, double y1, double x2, double y2, Rgba c) {
  if (!renderer_) return;
  SDL_Color col{c.r, c.g, c.b, c.a};
  SDL_Vertex v[3] = {{{float(x0), float(y0)}, col, {0, 0}},
                     {{float(x1), float(y1)}, col, {0, 0}},
                     {{float(x2), float(y2)}, col, {0, 0}}};
  SDL_RenderGeometry(renderer_, nullptr, v, 3, nullptr, 0);
}

void Canvas::fillCircle(double cx, double cy, double r, Rgba c) {
  if (!renderer_ || r <= 0) return;
  const int n = std::clamp(int(r * 2), 12, 64);
  std::vector<SDL_Vertex> v;
  v.reserve(n * 3);
  SDL_Color col{c.r, c.g, c.b, c.a};
  for (int i = 0; i < n; ++i) {
    double a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
    v.push_back({{float(cx), float(cy)}, col, {0, 0}});
    v.push_back({{float(cx + r * std::cos(a0)), float(cy + r * std::sin(a0))}, col, {0, 0}});
    v.push_back({{float(cx + r * std::cos(a1)), float(cy + r * std::sin(a1))}, col, {0, 0}});
  }
  SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), nullptr, 0);
}

void Canvas::line(double x0, double y0, double x1, double y1, Rgba c) {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderDrawLineF(renderer_, float(x0), float(y0), float(x1), float(y1));
}

void Canvas::gradient(double y, double h, Rgba top, Rgba bottom) {
  int y0 = int(std::floor(y)), y1 = int(std::ceil(y + h));
  for (int yy = y0; yy < y1; ++yy) {
    double t = h <= 1 ? 0 : (yy - y) / (h - 1);
    t = std::clamp(t, 0.0, 1.0);
    auto mix = [t](Uint8 a, Uint8 b) { return Uint8(a + (b - a) * t + 0.5); };
    fillRect(0, yy, w_, 1, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)});
  }
}

void Canvas::blit(SDL_Surface* s, double x, double y, double w, double h, double angle, double opacity) {
  if (!renderer_ || !s) return;
  SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, s);
  if (!tex) return;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  SDL_SetTextureAlphaMod(tex, Uint8(std::clamp(opacity, 0.0, 1.0) * 255 + 0.5));
  SDL_FRect dst{float(x), float(y), float(w), float(h)};
  SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
  SDL_DestroyTexture(tex);
}

SDL_Surface* Canvas::renderText(const std::string& utf8, const TextStyle& st, Fonts& fonts) {
  if (utf8.empty()) return nullptr;
  TTF_Font* fill = fonts.get(st.font, st.size);
  if (!fill) return nullptr;
  SDL_Color fc{st.fill.r, st.fill.g, st.fill.b, st.fill.a};
  SDL_Surface* inner = TTF_RenderUTF8_Blended(fill, utf8.c_str(), fc);
  if (!inner) return nullptr;
  if (st.outline <= 0 || st.stroke.a == 0) return inner;
  TTF_Font* outer = fonts.get(st.font, st.size, st.outline);
  SDL_Color sc{st.stroke.r, st.stroke.g, st.stroke.b, st.stroke.a};
  SDL_Surface* ring = outer ? TTF_RenderUTF8_Blended(outer, utf8.c_str(), sc) : nullptr;
  if (!ring) return inner;
  SDL_SetSurfaceBlendMode(inner, SDL_BLENDMODE_BLEND);
  SDL_Rect at{st.outline, st.outline, inner->w, inner->h};
  SDL_BlitSurface(inner, nullptr, ring, &at);
  SDL_FreeSurface(inner);
  return ring;
}

int Canvas::textWidth(const std::string& utf8, const TextStyle& st, Fonts& fonts) {
  TTF_Font* f = fonts.get(st.font, st.size);
  int w = 0, h = 0;
  if (!f || utf8.empty() || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
  return int(std::lround(w * st.scale)) + 2 * st.outline;
}

int Canvas::text(const std::string& utf8, double x, double y, const TextStyle& st, Fonts& fonts) {
  SDL_Surface* s = renderText(utf8, st, fonts);
  if (!s) return 0;
  double w = s->w * st.scale, h = s->h * st.scale;
  double left = st.anchor == Anchor::Start ? x : st.anchor == Anchor::End ? x - w : x - w / 2;
  blit(s, left, y - h / 2, w, h, st.angle, st.opacity);
  SDL_FreeSurface(s);
  return int(std::lround(w));
}

bool savePng(SDL_Surface* s, const std::string& path) {
  return s && IMG_SavePNG(s, path.c_str()) == 0;
}

}  // namespace assetgen
