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
// The narrowest and the widest view. A window narrower than 4:3 (a tall or
// a narrow one) shows the 4:3 view whole, with bars above and below it; one
// wider than 2.5:1 shows the widest view with bars beside it, since the
// stage curtains close over views up to that width and the smallest rooms
// are wider.
constexpr double kMinViewWidth = 512;
constexpr double kMaxViewWidth = 960;

// Where the view is drawn in the window (window pixels); the rest of the
// window is bars.
struct ScreenRect {
  double x = 0, y = 0, w = 1, h = 1;
};
ScreenRect screenRect();

// Rooms without the detective: the menu, the stand-up show and the interview.
bool isGameRoom(const std::string& room);

// The screen size the view is fitted to (each at least 1): the display's on
// phones, the window's everywhere else.
void screenSize(int& w, int& h);

// Fits the view and the game surface to the screen's shape.
void resize();

// A new screen shape: fits the view to it, places it (round the detective in
// a game room while the view follows him, elsewhere where it was centred)
// and has everything placed by the view place itself again (each instance's
// onViewChange). `control` runs it when the window's size changes.
void refitView();

// Which point of the view a thing keeps its distance from.
enum class ViewEdge { Left, Centre, Right };
// The x that keeps a thing where it stood in the view `before`, measured
// from that view's edge or centre, in the view as it is now.
double keptInView(double x, const rt::View& before, ViewEdge edge = ViewEdge::Centre);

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
