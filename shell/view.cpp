/*
 * Fits the one camera view to the screen, places it in the room and stretches the finished frame
 * over the window. Control compares the screen size with `g.cur_width` and `g.cur_height` on each
 * step and calls refitView when they differ. That resizes the view, places it again and notifies
 * the instances, which can use keptInView to move along. init_room does the same fitting on
 * entering a room, after resetting the movement state. In both, resize must precede placeView,
 * which relies on the new width.
 */
#include "shell/view.h"

#include <algorithm>
#include <cmath>

#include "shell/actors.h"
#include "shell/corner_button.h"
#include "shell/curtains.h"
#include "shell/globals.h"
#include "shell/seams.h"
#include "shell/sound.h"

namespace velsor {

bool isGameRoom(const std::string& room) {
  return room != "rm_menu" && room != "rm_standupBot" && room != "rm_interview";
}

void screenSize(int& w, int& h) {
  rt::OsType os = rt::osType();
  if (os == rt::OsType::Android || os == rt::OsType::iOS) {
    w = rt::displayWidth();
    h = rt::displayHeight();
  } else {
    w = rt::windowWidth();
    h = rt::windowHeight();
  }
  // A size of 0 would otherwise make resize divide by zero.
  w = std::max(w, 1);
  h = std::max(h, 1);
}

void resize() {
  int w, h;
  screenSize(w, h);
  g.cur_width = w;
  g.cur_height = h;
  rt::View& v = rt::view();
  v.h = kViewHeight;
  // The height is fixed and the width follows the screen's shape. 1920 by 1080 gives 384 * 1920 /
  // 1080, about 682.7, and a surface 683 wide; 600 by 900 gives 256, which is raised to 512.
  v.w = std::clamp(kViewHeight * static_cast<double>(w) / static_cast<double>(h), kMinViewWidth, kMaxViewWidth);
  v.portW = v.w;
  v.portH = v.h;
  v.enabled = true;
  v.visible = true;
  rt::surfaceResize(static_cast<int>(std::lround(v.w)), static_cast<int>(kViewHeight));
}

ScreenRect screenRect() {
  const rt::View& v = rt::view();
  const double w = std::max(g.cur_width, 1), h = std::max(g.cur_height, 1);
  const double vw = std::max(v.w, 1.0), vh = std::max(v.h, 1.0);
  // As large as the window allows at the view's own shape, centred.
  const double scale = std::min(w / vw, h / vh);
  ScreenRect r;
  r.w = vw * scale;
  r.h = vh * scale;
  // Within a pixel of the window's size is the whole window.
  if (w - r.w < 1) r.w = w;
  if (h - r.h < 1) r.h = h;
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

// Takes off the old reference point and adds the new one. With ViewEdge::Right, x 537 in a view
// from 100 to 612 is 75 from the edge; if the view now runs from 50 to 750, the result is 675.
double keptInView(double x, const rt::View& before, ViewEdge edge) {
  const rt::View& v = rt::view();
  switch (edge) {
    case ViewEdge::Left: return x - before.x + v.x;
    case ViewEdge::Right: return x - (before.x + before.w) + (v.x + v.w);
    case ViewEdge::Centre: break;
  }
  return x - (before.x + before.w / 2) + (v.x + v.w / 2);
}

void refitView() {
  // Has to be a copy, because resize changes the view in place and the old position is still
  // needed below.
  const rt::View before = rt::view();
  resize();
  const std::string& room = rt::roomName();
  rt::Instance* p = g.player.get();
  if (!isGameRoom(room))
    placeView(0);
  else if (p && g.view_allowed == 1)
    placeView(p->x);
  else
    placeView(before.x + before.w / 2);  // a scripted view keeps its centre
  rt::notifyViewChange(before);
}

void placeView(double x) {
  rt::View& v = rt::view();
  if (!isGameRoom(rt::roomName())) {
    v.x = rt::roomWidth() / 2.0 - v.w / 2;
    return;
  }
  double left = x - v.w / 2;
  if (left < 0) {
    left = 0;
  } else if (x + v.w / 2 > rt::roomWidth()) {
    left = rt::roomWidth() - v.w;
  }
  // Matters for a room narrower than the view. With a room of 400, a view of 512 and x at 300, the
  // right-hand limit gives 400 - 512 = -112, which becomes 0.
  v.x = std::max(left, 0.0);
}

bool inside_frame(double x) {
  const rt::View& v = rt::view();
  return x > v.x + g.frameValue && x < v.x + v.w - g.frameValue;
}

// The movement reset applies to game rooms only, while the view is fitted and placed for every
// room. The player may be absent: a game room then starts at its left edge, and the curtains and
// the crowd are left where they are.
void init_room() {
  rt::flushTextures();
  rt::setBackground(rt::Engine::get().background(), 2, 2);
  g.throughDoor = 0;
  const bool gameRoom = isGameRoom(rt::roomName());
  if (gameRoom) {
    if (rt::Instance* p = g.player.get()) p->speed = 0;
    stop_step();
    if (rt::Instance* b = g.bot.get()) b->speed = 0;
    g.playerMove = 0;
    g.playerMoveObject = 0;
    g.playerMoveNPC = 0;
    g.keyboardPressed = 0;
    g.objClicked.reset();
    g.npcClicked.reset();
    clearInteractableMarks();
    if (g.hasBot == 0) createCornerPauseButton();
  }
  resize();
  rt::Instance* p = g.player.get();
  placeView(gameRoom && p ? p->x : 0);
  if (p) {
    if (g.curtainMode == 1) placeCurtainsRound(p->x);
    if (rt::Instance* crowd = g.crowd.get()) crowd->x = p->x;
  }
  if (ShellActor* a = shellActor(p)) a->resetIdleCounter();
  if (ShellActor* a = shellActor(g.bot.get())) a->resetIdleCounter();
}

void Control::onCreate() {
  persistent = true;
  // Automatic drawing is off because onPostDraw draws the surface itself, at the rectangle that
  // leaves room for the bars.
  rt::setSurfaceAutoDraw(false);
  resize();
}

void Control::onStep() {
  // Compare like with like: the size last fitted against the same screen
  // size now, so a window that keeps its size is not re-fitted every frame.
  int w, h;
  screenSize(w, h);
  // refitView stores the new size through resize, so the next step finds the two equal again.
  if (w != g.cur_width || h != g.cur_height) refitView();
}

void Control::onPostDraw() {
  const ScreenRect r = screenRect();
  rt::drawSurfaceStretched(r.x, r.y, r.x + r.w, r.y + r.h);
}

}  // namespace velsor
