/*
 * Looks up texts and sprites in the engine's last frame of draw commands, and taps a text where it
 * was drawn. The text helpers all build on textsDrawn.
 */
#include "support/stage_taps.h"

namespace testsupport {

// The pointers lead into the engine's own list, so use them before stepping another frame.
std::vector<const rt::DrawCmd*> textsDrawn(rt::Engine& e, const std::string& owner) {
  std::vector<const rt::DrawCmd*> out;
  for (const rt::DrawCmd& c : e.lastFrameCommands())
    if (c.kind == rt::DrawCmd::Text && (owner.empty() || c.owner == owner)) out.push_back(&c);
  return out;
}

std::string textDrawnBy(rt::Engine& e, const std::string& owner) {
  auto t = textsDrawn(e, owner);
  return t.empty() ? std::string() : t.front()->text;
}

bool textShown(rt::Engine& e, const std::string& text) {
  for (const rt::DrawCmd* c : textsDrawn(e))
    if (c->text == text) return true;
  return false;
}

int spriteDrawn(rt::Engine& e, const std::string& sprite) {
  const rt::SpriteId id = e.assets().sprite(sprite);
  int n = 0;
  for (const rt::DrawCmd& c : e.lastFrameCommands())
    if (c.kind == rt::DrawCmd::Sprite && c.sprite == id) ++n;
  return n;
}

bool tapText(GameBoot& game, Player& player, const std::string& text) {
  for (const rt::DrawCmd* c : textsDrawn(game.engine())) {
    if (c->text != text) continue;
    double x = c->x, y = c->y;
    // Moves from the text's corner onto its letters: left- and top-aligned text at (100, 50) is
    // tapped at (112, 57).
    if (c->halign == rt::HAlign::Left) x += 12;
    if (c->valign == rt::VAlign::Top) y += 7;
    return player.tapRoom(x, y);
  }
  return false;
}

}  // namespace testsupport
