// The suspects' interview portraits: ten image strips per suspect, loaded
// from sprts/chrs/<dir>/ntrvws/spr_<stem><suffix> when the interview's
// banner has shown and freed when the interview ends. They live in the
// globals `normal_idle` ... `angry` (and, for the double interview, Love's
// set in the same names with `_super`).
//
// A strip is "loaded" exactly when its global holds a sprite read at run
// time: only those are ever freed, and freeing clears the global, so a set
// is freed once however many times the freeing runs. A strip whose file is
// missing shows a one-frame stand-in, which is never freed.
#pragma once

#include <string>

#include "runtime/core.h"

namespace velsor {

class Answerer;

// Frame count and origin of one strip.
struct PortraitStrip {
  int frames = 1;
  double xorigin = 0, yorigin = 0;
};

// The ten strips of a set, in the order of the globals' table.
constexpr int kPortraitStrips = 10;
// The file suffix of strip n ("_phase0_idle" ... "_angry").
const char* portraitSuffix(int n);

// The folder and file stem of a suspect key ("love1" shares "love"'s);
// false for a key without portraits.
bool portraitStem(const std::string& key, std::string& dir, std::string& stem);
// Strip n of a key's set; false for a key without portraits.
bool portraitStrip(const std::string& key, int n, PortraitStrip& out);
// The game's path of strip n of a key (without the data prefix).
std::string portraitPath(const std::string& key, int n);

// The one-frame picture shown for a strip that cannot be loaded.
inline constexpr const char* kMissingPortrait = "spr_portrait_missing";

// Loads the set of `key` into the plain globals; "brian" also loads Love's
// set into the `_super` globals (the double interview).
void loadSprites(const std::string& key);
// Points the answerer's slots at a loaded set: Love's `_super` set for
// "love" in act 4, the plain set otherwise.
void load_answerer_sprites(Answerer& a, const std::string& key);
// Frees every loaded strip of both sets and clears the globals; returns how
// many strips it freed.
int freeInterviewPortraits();

}  // namespace velsor
