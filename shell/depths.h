// Drawing layers of the shell's own objects. A lower depth is drawn over a
// higher one: the stage curtains cover the game, and the title and the menus
// are drawn over the curtains.
#pragma once

namespace velsor {

constexpr double kDepthCornerButton = -500;
constexpr double kDepthSplash = -900;
constexpr double kDepthCurtains = -1000;
constexpr double kDepthTitle = -1100;
constexpr double kDepthTitleFront = -1110;
constexpr double kDepthStartPrompt = -1120;
// Menu buttons and screens shown over the closed curtains.
constexpr double kDepthMenu = -1200;

}  // namespace velsor
