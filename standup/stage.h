// The stand-up stage's shared layout: drawing layers and the fixed places of
// the show room. Positions follow the view (shell/lookup.h).
//
// A lower depth is drawn over a higher one. From the back: landed things,
// the robot with the chairs and the stage signs, the microphone, things in
// flight, the spectators and their shouts, then the balloon, the punchline
// buttons and the floating scores; the curtains and the menu (shell depths)
// come over all of it.
#pragma once

namespace velsor::stage {

constexpr double kDepthLanded = -2;
constexpr double kDepthRobot = -3;
constexpr double kDepthMic = -3.5;
constexpr double kDepthFlying = -4;
constexpr double kDepthAudience = -5;
constexpr double kDepthShout = -6;
constexpr double kDepthBalloon = -20;
constexpr double kDepthButtons = -21;  // one step in front of the balloon
constexpr double kDepthFloatText = -22;

// The robot is drawn at twice its size.
constexpr double kRobotScale = 2;
// Robot strips play at this speed.
constexpr double kRobotAnimSpeed = 0.264;

// The microphone stands at (view centre + view width / 8 - 5, 288).
constexpr double kMicY = 288;

}  // namespace velsor::stage
