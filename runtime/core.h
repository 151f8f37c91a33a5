// Small shared types of the runtime: the frame rate, colours, asset ids and an
// insertion-ordered map (the game's maps are written to save files in their
// own order, so that order must be stable).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rt {

// Every duration in the game is counted in frames of this rate.
constexpr int kFps = 30;

// Colours are 0xRRGGBB, like the runtime we stand in for.
using Colour = uint32_t;
constexpr Colour c_white = 0xFFFFFF;
constexpr Colour c_black = 0x000000;
constexpr Colour c_grey = 0x808080;
constexpr Colour c_red = 0xFF0000;
constexpr Colour c_yellow = 0xFFFF00;

// Numbers are compared with the runtime's small tolerance.
constexpr double kEpsilon = 0.00001;
inline bool approxEq(double a, double b) { return (a - b) < kEpsilon && (b - a) < kEpsilon; }
inline bool truthy(double v) { return v > 0.5; }

// Asset handles: indices into the asset tables, -1 for "none".
struct SpriteId {
  int index = -1;
  bool valid() const { return index >= 0; }
  bool operator==(const SpriteId&) const = default;
};
struct SoundId {
  int index = -1;
  bool valid() const { return index >= 0; }
  bool operator==(const SoundId&) const = default;
};
struct FontId {
  int index = -1;
  bool valid() const { return index >= 0; }
  bool operator==(const FontId&) const = default;
};

// The camera view: its place in the room, its size in room pixels and its
// port (the area of the game surface it is drawn to).
struct View {
  double x = 0, y = 0;
  double w = 512, h = 384;
  double portW = 512, portH = 384;
  bool enabled = true, visible = true;
};

// A map that keeps its keys in insertion order. Small sizes only (the game's
// maps hold a few dozen keys), so lookups are linear.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;
  bool contains(const K& k) const { return find(k) != nullptr; }
  const V* find(const K& k) const {
    for (auto& e : entries_)
      if (e.first == k) return &e.second;
    return nullptr;
  }
  V* find(const K& k) {
    for (auto& e : entries_)
      if (e.first == k) return &e.second;
    return nullptr;
  }
  // Adds the key at the end when it is new; replaces the value otherwise.
  void set(const K& k, V v) {
    if (V* p = find(k)) {
      *p = std::move(v);
    } else {
      entries_.emplace_back(k, std::move(v));
    }
  }
  // Replaces the value of an existing key only; returns false for a new key.
  bool replace(const K& k, V v) {
    if (V* p = find(k)) {
      *p = std::move(v);
      return true;
    }
    return false;
  }
  V get(const K& k, V def = V{}) const {
    const V* p = find(k);
    return p ? *p : def;
  }
  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace rt
