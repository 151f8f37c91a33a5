// Drawing layers of the interview screen (a lower depth is drawn over a
// higher one): the figures at the back, the round's widgets in front of
// them, the balloons, then the banners and the tutorial sheet on top.
#pragma once

namespace velsor {

constexpr double kDepthFigures = 0;
constexpr double kDepthAskerButtons = -10;
constexpr double kDepthQuestionList = -20;
constexpr double kDepthQuestionLines = -21;
constexpr double kDepthClipboard = -30;
constexpr double kDepthGridArrows = -102;  // beside the item boxes (-101)
constexpr double kDepthGoExit = -40;
constexpr double kDepthAnswerBalloon = -2;
constexpr double kDepthAnswerTail = -3;
constexpr double kDepthBanners = -150;
constexpr double kDepthTutorial = -200;

}  // namespace velsor
