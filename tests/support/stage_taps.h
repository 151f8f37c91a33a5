// The stand-up show's eyes for the walkthroughs, beside the player's hands
// and eyes of support/player.h: the texts of the last drawn frame (by the
// object that drew them), the sprites drawn, and a tap on a drawn text.
#pragma once

#include <string>
#include <vector>

#include "runtime/engine.h"
#include "support/game_boot.h"
#include "support/player.h"

namespace testsupport {

// Texts drawn in the last frame by instances of `owner` ("" for any).
std::vector<const rt::DrawCmd*> textsDrawn(rt::Engine& e, const std::string& owner = "");
// The first such text, "" when none.
std::string textDrawnBy(rt::Engine& e, const std::string& owner);
bool textShown(rt::Engine& e, const std::string& text);
// How many times a sprite was drawn in the last frame.
int spriteDrawn(rt::Engine& e, const std::string& sprite);

// A tap on the drawn text (its left part for left-aligned text); false when
// no such text is on screen.
bool tapText(GameBoot& game, Player& player, const std::string& text);

}  // namespace testsupport
