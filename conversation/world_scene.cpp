/*
 * Reads the current camera view and the shared globals at each call, and caches nothing.
 */
#include "conversation/world_scene.h"

#include "shell/globals.h"

namespace velsor::scene {

double viewLeft() { return rt::view().x; }
double viewCentreX() { return rt::view().x + rt::view().w / 2; }

rt::Instance* player() { return g.player.get(); }
rt::Instance* robot() { return g.bot.get(); }

}  // namespace velsor::scene
