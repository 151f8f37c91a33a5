/*
 * Keeps the suspects' portraits in two sets of ten global sprite slots. A strip number from 0 to 9
 * means the same strip in the suffixes, both slot lists and each suspect's table row. loadSprites
 * fills the slots, load_answerer_sprites then copies their ids into an Answerer, and
 * freeInterviewPortraits empties them. The copied ids do not follow later changes to the slots, so
 * an Answerer must be given its sprites again after a reload.
 */
#include "interview/portraits.h"

#include <array>

#include "conversation/data_files.h"
#include "interview/answerer.h"
#include "runtime/assets.h"
#include "shell/globals.h"

namespace velsor {

namespace {

// The position here is the strip number used throughout; a reordering must be repeated in kPlain,
// kSuper and every row of kSets.
constexpr std::array<const char*, kPortraitStrips> kSuffixes = {
    "_phase0_idle", "_phase1_idle", "_phase1_talks", "_phase2_idle", "_phase2_talks",
    "_phase3",      "_cracked",     "_right",        "_wrong",       "_angry"};

// The globals of the two sets, in the order of kSuffixes.
using Slot = rt::SpriteId Globals::*;
constexpr std::array<Slot, kPortraitStrips> kPlain = {
    &Globals::normal_idle, &Globals::suspicious_idle, &Globals::suspicious_talks,
    &Globals::crazy_idle,  &Globals::crazy_talks,     &Globals::cracks,
    &Globals::cracked,     &Globals::right,           &Globals::wrong,
    &Globals::angry};
constexpr std::array<Slot, kPortraitStrips> kSuper = {
    &Globals::normal_idle_super, &Globals::suspicious_idle_super, &Globals::suspicious_talks_super,
    &Globals::crazy_idle_super,  &Globals::crazy_talks_super,     &Globals::cracks_super,
    &Globals::cracked_super,     &Globals::right_super,           &Globals::wrong_super,
    &Globals::angry_super};

struct SetDef {
  const char* stem;  // the set's own key in the table
  const char* dir;
  // Can differ from the key: "manuel" has files spelled "manel", and "special" uses "bot".
  const char* file;
  std::array<PortraitStrip, kPortraitStrips> strips;
};

// Frame counts and origins, strip by strip in the order of kSuffixes.
const std::array<SetDef, 7> kSets = {{
    {"garcia", "chr_gar", "garcia",
     {{{17, 71, 131}, {16, 71, 132}, {20, 71, 133}, {17, 71, 134}, {16, 71, 134},
       {30, 77, 139}, {21, 71, 110}, {1, 108, 173}, {1, 108, 173}, {29, 83, 132}}}},
    {"love", "chr_lo", "love",
     {{{21, 77, 184}, {20, 77, 146}, {20, 76, 147}, {23, 108, 170}, {23, 109, 170},
       {22, 77, 125}, {18, 75, 125}, {1, 108, 173}, {1, 108, 176}, {18, 95, 121}}}},
    {"manuel", "chr_man", "manel",
     {{{28, 82, 112}, {21, 83, 112}, {21, 83, 112}, {17, 84, 125}, {17, 84, 125},
       {21, 116, 166}, {20, 70, 113}, {1, 103, 173}, {1, 100, 173}, {25, 110, 124}}}},
    {"vilaLobos", "chr_vl", "vilaLobos",
     {{{20, 95, 114}, {20, 117, 112}, {20, 117, 112}, {19, 117, 113}, {19, 117, 113},
       {17, 77, 151}, {15, 59, 107}, {1, 108, 171}, {1, 114, 200}, {20, 44, 125}}}},
    {"brian", "chr_br", "brian",
     {{{20, 46, 111}, {15, 50, 118}, {27, 46, 116}, {14, 46, 121}, {14, 50, 121},
       {20, 72, 133}, {14, 71, 133}, {1, 117, 173}, {1, 118, 173}, {20, 46, 111}}}},
    {"serafim", "chr_ser", "serafim",
     {{{20, 46, 145}, {20, 46, 145}, {20, 60, 145}, {20, 60, 148}, {20, 83, 148},
       {28, 129, 183}, {12, 46, 148}, {1, 103, 187}, {1, 130, 188}, {18, 46, 142}}}},
    {"special", "chr_bt", "bot",
     {{{14, 78, 129}, {14, 78, 129}, {14, 78, 129}, {14, 78, 129}, {14, 78, 129},
       {20, 77, 98}, {14, 78, 129}, {1, 114, 155}, {1, 136, 141}, {14, 78, 129}}}},
}};

// "love1" and "manuel1" share the portraits of "love" and "manuel". An unknown or empty key gives
// nullptr, which loadSet turns into a full set of placeholders.
const SetDef* setOf(const std::string& key) {
  std::string k = key;
  if (k == "love1") k = "love";
  if (k == "manuel1") k = "manuel";
  for (const SetDef& s : kSets)
    if (k == s.stem) return &s;
  return nullptr;
}

// A strip read at run time (a stand-in from the manifest is not).
bool loadedAtRunTime(rt::SpriteId s) {
  const rt::SpriteInfo* info = rt::Engine::get().assets().spriteInfo(s);
  return info && info->loaded_at_runtime;
}

void loadSet(const SetDef* def, const std::array<Slot, kPortraitStrips>& slots) {
  for (int n = 0; n < kPortraitStrips; ++n) {
    rt::SpriteId& slot = g.*slots[n];
    // Only strips read at run time are deleted, since the placeholder may sit in several slots at
    // once. The old strip goes before its slot is overwritten, as its id would otherwise be lost.
    if (loadedAtRunTime(slot)) rt::spriteDelete(slot);
    slot = rt::SpriteId{};
    if (def) {
      const PortraitStrip& st = def->strips[n];
      slot = rt::spriteAdd(dataPrefix() + "sprts/chrs/" + def->dir + "/ntrvws/spr_" + def->file +
                               kSuffixes[n],
                           st.frames, st.xorigin, st.yorigin);
    }
    // Covers both an unknown suspect and a strip that spriteAdd returned no valid id for.
    if (!slot.valid()) slot = rt::sprite(kMissingPortrait);
  }
}

// Clears the slot in either case; the result counts actual deletions, so a slot holding a built-in
// sprite adds 0.
int freeSlot(rt::SpriteId& s) {
  const bool loaded = loadedAtRunTime(s);
  if (loaded) rt::spriteDelete(s);
  s = rt::SpriteId{};
  return loaded ? 1 : 0;
}

}  // namespace

const char* portraitSuffix(int n) {
  return n >= 0 && n < kPortraitStrips ? kSuffixes[static_cast<size_t>(n)] : "";
}

// `dir` and `stem` are left untouched when the key is unknown.
bool portraitStem(const std::string& key, std::string& dir, std::string& stem) {
  const SetDef* s = setOf(key);
  if (!s) return false;
  dir = s->dir;
  stem = s->file;
  return true;
}

bool portraitStrip(const std::string& key, int n, PortraitStrip& out) {
  const SetDef* s = setOf(key);
  if (!s || n < 0 || n >= kPortraitStrips) return false;
  out = s->strips[static_cast<size_t>(n)];
  return true;
}

// For "manuel" and strip 0 this gives "sprts/chrs/chr_man/ntrvws/spr_manel_phase0_idle". The data
// prefix is not included; loadSet adds it itself.
std::string portraitPath(const std::string& key, int n) {
  std::string dir, stem;
  if (!portraitStem(key, dir, stem)) return "";
  return "sprts/chrs/" + dir + "/ntrvws/spr_" + stem + portraitSuffix(n);
}

void loadSprites(const std::string& key) {
  loadSet(setOf(key), kPlain);
  // Brian's interview can have Love on screen too, so her strips go into the second set. Other
  // keys leave that set as it was.
  if (key == "brian") loadSet(setOf("love"), kSuper);
}

void load_answerer_sprites(Answerer& a, const std::string& key) {
  // Has to agree with loadSprites on where Love's strips are: in act 4 she is read from the second
  // set, in other acts from the plain one. "love1" reads the plain set in every act.
  const auto& slots = key == "love" && g.act == 4 ? kSuper : kPlain;
  // An empty slot, such as one not loaded yet or already freed, still yields a drawable sprite.
  auto at = [&](int n) {
    const rt::SpriteId s = g.*slots[static_cast<size_t>(n)];
    return s.valid() ? s : rt::sprite(kMissingPortrait);
  };
  // Both arrays are indexed by the suspect's stage, 0 to 3. Stage 1, for example, idles with strip
  // 1 and talks with strip 2. Stage 0 has no talking strip, so its talk entry stays an invalid id
  // that users of the array must allow for.
  a.idle_array = {at(0), at(1), at(3), at(5)};
  a.talk_array = {rt::SpriteId{}, at(2), at(4), at(6)};
  a.reactArray = {at(7), at(8), at(9)};
}

// Returns how many strips were really deleted, not how many slots were cleared.
int freeInterviewPortraits() {
  int freed = 0;
  for (const auto* set : {&kPlain, &kSuper})
    for (Slot s : *set) freed += freeSlot(g.*s);
  // Never loaded (there is no calm talking strip), but cleared alike.
  freed += freeSlot(g.normal_talks);
  freed += freeSlot(g.normal_talks_super);
  return freed;
}

}  // namespace velsor
