/*
 * Builds the corner pause button as a still, double-size picture, locked for its first 5 frames
 * and created at its drawn size plus 5 pixels from the view's top-left corner.
 */
#include "shell/corner_button.h"

#include "shell/depths.h"

namespace velsor {

void ButtonVerrinEsc::onCreate() {
  sprite_index = rt::sprite("spr_button_esc");
  image_speed = 0;
  image_xscale = 2;
  image_yscale = 2;
  depth = kDepthCornerButton;
  // Presses count only after its first 5 frames.
  _allowed = 0;
  setAlarm(0, 5);
}

ButtonVerrinEsc* createCornerPauseButton() {
  const rt::View& v = rt::view();
  rt::SpriteId s = rt::sprite("spr_button_esc");
  return rt::instanceCreate<ButtonVerrinEsc>(v.x + 2 * rt::spriteWidth(s) + 5,
                                             v.y + 2 * rt::spriteHeight(s) + 5);
}

}  // namespace velsor
