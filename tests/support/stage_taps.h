// Reading the screen and tapping what is on it, for the stand-up show's
// walkthroughs: the texts of the last drawn frame (by the object that drew
// them), and taps at a drawn text or at a room position with the press and
// the release a few frames apart, as a finger does.
#pragma once

#include <string>
#include <vector>

#include "runtime/engine.h"
#include "support/game_boot.h"

namespace testsupport {

// Texts drawn in the last frame by instances of `owner` ("" for any).
std::vector<const rt::DrawCmd*> textsDrawn(rt::Engine& e, const std::string& owner = "");
// The first such text, "" when none.
std::string textDrawnBy(rt::Engine& e, const std::string& owner);
bool textShown(rt::Engine& e, const std::string& text);
// How many times a sprite was drawn in the last frame.
int spriteDrawn(rt::Engine& e, const std::string& sprite);

// A tap at a room position: press, `holdFrames` frames, release.
void tapRoom(GameBoot& game, double x, double y, int holdFrames = 2);
// A tap on the drawn text (its left part for left-aligned text); false when
// no such text is on screen.
bool tapText(GameBoot& game, const std::string& text);

}  // namespace testsupport
