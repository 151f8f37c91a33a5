// Room set-up, the camera view and screen scaling.
//
// Every room is seen through one view, 384 room pixels high and as wide as
// the screen's shape makes it. A frame is drawn into an off-screen game
// surface of the view's size, which `control` then stretches over the window.
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor {

constexpr double kViewHeight = 384;

// Rooms without the detective: the menu, the stand-up show and the interview.
bool isGameRoom(const std::string& room);

// The screen size the view is fitted to (each at least 1): the display's on
// phones, the window's everywhere else.
void screenSize(int& w, int& h);

// Fits the view and the game surface to the screen's shape.
void resize();

// The common first step of every room's set-up code.
void init_room();

// Places the view: in a game room centred on `x` and kept inside the room
// (a room narrower than the view keeps its left edge at 0); elsewhere
// centred on the room.
void placeView(double x);

// True when x lies strictly inside the view less the `frameValue` margin.
bool inside_frame(double x);

// The screen scaler: fits the view at creation and whenever the screen's size
// changes, and stretches the game surface over the window after each frame.
class Control : public rt::Instance {
  RT_OBJECT(Control, rt::Instance, "control")
 public:
  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onPostDraw() override;
};

}  // namespace velsor
