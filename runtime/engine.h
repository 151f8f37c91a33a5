// The engine: instances, rooms, the camera view and the frame loop.
//
// The order of one frame is fixed here and nowhere else:
//   1. input events are read (this frame's presses and releases). Events
//      wait in one queue in the order they came; a frame takes at most one
//      change of the pointer's button and of each key, so a press and a
//      release that come within one frame are seen over two frames and
//      every click counts once;
//   2. begin step of every instance;
//   3. timers: each armed timer counts down one frame; a timer reaching 0 is
//      disarmed (-1) and its event runs, so it may arm itself again;
//   4. key events: press, held, release;
//   5. pointer events: press, hold, release, first on the instances under the
//      pointer, then the "anywhere" events;
//   6. step;
//   7. movement by speed and direction (and gravity, and paths);
//   8. animation: the frame advances by the animation speed; passing the last
//      frame wraps and runs the animation-end event;
//   9. end step;
//  10. draw, visible instances only, from the highest depth to the lowest (a
//      lower depth is drawn over a higher one), then post-draw;
//  11. the frame is handed to the backend;
//  12. destroyed instances are freed, then a pending room change, restart or
//      end of the game takes effect.
// Every phase walks a snapshot of the instances taken when the phase begins,
// and skips instances destroyed meanwhile; instances created during a phase
// take part from the next phase on.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/backend.h"
#include "runtime/core.h"
#include "runtime/draw.h"
#include "runtime/files.h"
#include "runtime/input.h"
#include "runtime/object.h"
#include "runtime/system.h"

namespace rt {

struct RoomDef {
  std::string name;
  int width = 1024;
  int height = 384;
  std::string background;  // sprite name; empty for none
  // Creates the room's layout objects (runs first on each entry).
  std::function<void()> layout;
  // The room's set-up code (runs after the layout objects exist).
  std::function<void()> setup;
};

// A path for instances to follow: points with a speed factor in per cent.
struct Path {
  struct Point {
    double x, y, speedPercent;
  };
  std::vector<Point> points;
  bool closed = false;
  double length() const;
  // Position and speed factor at a fraction 0..1 of the length.
  void at(double t, double& x, double& y, double& speedPercent) const;
};

class Engine {
 public:
  struct Config {
    Storage storage;
    Backend* backend = nullptr;
    std::string manifest = "manifest.txt";  // under the asset root
    uint64_t seed = 0;                      // 0: seeded from the clock
    std::string firstRoom;
    // Whether the debug channel is also written to the error output (the
    // fuzz targets, which load garbage by the million, keep it quiet).
    bool echoDebug = true;
  };

  explicit Engine(Config cfg);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that is running (one at a time).
  static Engine& get();
  static Engine* currentOrNull();

  void registerRoom(RoomDef def);
  const RoomDef* findRoom(const std::string& name) const;
  // Runs at start and at every restart, before the first room is entered
  // (the game resets its global state here).
  void setGameStartHook(std::function<void()> hook) { gameStartHook_ = std::move(hook); }

  // Loads the manifest, starts the backend and enters the first room.
  bool start();
  // Runs one frame.
  void step();
  void stepFrames(int n) {
    for (int i = 0; i < n && !quit_; ++i) step();
  }
  // Runs frames at the fixed rate until the game ends; returns the exit code.
  int run();
  bool quitRequested() const { return quit_; }

  // --- Instances ------------------------------------------------------------
  template <class T, class... Args>
  T* create(double x, double y, Args&&... args) {
    auto p = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = p.get();
    adopt(std::move(p), x, y);
    return raw;
  }
  void destroy(Instance* inst);
  Instance* lookup(InstanceId id) const;
  // Live instances in creation order (a fresh snapshot).
  std::vector<Instance*> allInstances() const;
  // Live instances of T or of its children, in creation order. The engine
  // keeps one list per type, so a query walks only that type's instances.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    if (const std::vector<Instance*>* m = members(T::staticType())) {
      out.reserve(m->size());
      for (Instance* i : *m)
        if (i->alive()) out.push_back(static_cast<T*>(i));
    }
    return out;
  }
  template <class T>
  T* first() const {
    if (const std::vector<Instance*>* m = members(T::staticType()))
      for (Instance* i : *m)
        if (i->alive()) return static_cast<T*>(i);
    return nullptr;
  }
  template <class T>
  size_t count() const {
    size_t n = 0;
    if (const std::vector<Instance*>* m = members(T::staticType()))
      for (Instance* i : *m) n += i->alive() ? 1 : 0;
    return n;
  }
  // Runs fn on every live instance of T, in creation order, without copying
  // a list: instances made meanwhile are left out, destroyed ones skipped.
  // fn may make and destroy instances but must not run frames.
  template <class T, class F>
  void forEach(F&& fn) const {
    find<T>([&fn](T& i) {
      fn(i);
      return false;
    });
  }
  // The first live instance of T, in creation order, for which pred holds,
  // walked as forEach walks.
  template <class T, class P>
  T* find(P&& pred) const {
    const int s = T::staticType().slot;
    if (s < 0) return nullptr;
    const size_t slot = static_cast<size_t>(s);
    // Indices, not iterators: the lists may grow while pred runs.
    const size_t n = slot < byType_.size() ? byType_[slot].size() : 0;
    for (size_t k = 0; k < n && slot < byType_.size() && k < byType_[slot].size(); ++k) {
      Instance* i = byType_[slot][k];
      if (i->alive() && pred(*static_cast<T*>(i))) return static_cast<T*>(i);
    }
    return nullptr;
  }
  // By object name, for names that come in as text (data files, save files,
  // cue names): the name stands for the types that carry it, and the query
  // walks their lists as above. A name matches an instance of that object or
  // of any of its children.
  std::vector<Instance*> allNamed(std::string_view objName) const;
  Instance* firstNamed(std::string_view objName) const;
  size_t instanceCount() const;
  // Tells every live instance that the view has changed its size or place
  // (the window was resized): each runs onViewChange with the view before.
  void notifyViewChange(const View& before);
  // A number that changes whenever an instance is made or destroyed, in any
  // engine of the process: an answer worked out from the instances holds for
  // as long as the number keeps its value.
  static uint64_t instancesVersion();

  // --- Rooms and view ---------------------------------------------------------
  void gotoRoom(const std::string& name);  // takes effect at the end of the frame
  void restartRoom();
  void restartGame();
  void endGame();
  const std::string& roomName() const { return roomName_; }
  int roomWidth() const { return room_ ? room_->width : 0; }
  int roomHeight() const { return room_ ? room_->height : 0; }
  View& view() { return view_; }

  // --- Subsystems -------------------------------------------------------------
  AssetTable& assets() { return assets_; }
  Backend& backend() { return *cfg_.backend; }
  const Storage& storage() const { return cfg_.storage; }
  uint64_t frame() const { return frame_; }

  // --- Input ------------------------------------------------------------------
  struct InputState {
    double wx = 0, wy = 0;  // window pixels
    bool held = false, pressed = false, released = false;
    bool keyHeld[static_cast<int>(Key::Count)] = {};
    bool keyPressed[static_cast<int>(Key::Count)] = {};
    bool keyReleased[static_cast<int>(Key::Count)] = {};
  };
  const InputState& input() const { return input_; }
  // Converts between window pixels and room coordinates through the last
  // frame's surface placement.
  void windowToRoom(double wx, double wy, double& rx, double& ry) const;
  void roomToWindow(double rx, double ry, double& wx, double& wy) const;
  // Queues an event for the next frame (tests and the backend).
  void injectEvent(const InputEvent& e) { queueEvent(e); }
  // Events still waiting for a frame.
  size_t queuedEvents() const { return pending_.size(); }
  // The most events that wait; beyond it presses and moves are dropped
  // (releases never are, so no button is left held).
  static constexpr size_t kMaxQueuedEvents = 256;
  // Test conveniences: pointer at a room position, keys.
  void pointerDownAt(double rx, double ry);
  void pointerUpAt(double rx, double ry);
  void pointerMoveTo(double rx, double ry);
  void keyDown(Key k) { injectEvent({InputEvent::KeyDown, 0, 0, k}); }
  void keyUp(Key k) { injectEvent({InputEvent::KeyUp, 0, 0, k}); }
  // Press at a room position this frame and release it the next.
  void tapAt(double rx, double ry) {
    pointerDownAt(rx, ry);
    step();
    pointerUpAt(rx, ry);
    step();
  }
  void setMouseWindow(double wx, double wy);

  // --- Drawing state (used by the draw calls) --------------------------------
  struct DrawState {
    Colour colour = c_white;
    double alpha = 1;
    FontId font;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    BlendMode blend = BlendMode::Normal;
    bool alphaTest = false;
    int alphaRef = 0;
  };
  DrawState& drawState() { return draw_; }
  void record(DrawCmd cmd);
  // The commands of the last drawn frame (tests read these).
  const std::vector<DrawCmd>& lastFrameCommands() const { return lastCommands_; }
  void setBackground(SpriteId bg, double xs, double ys) {
    background_ = bg;
    bgXScale_ = xs;
    bgYScale_ = ys;
  }
  SpriteId background() const { return background_; }
  double backgroundXScale() const { return bgXScale_; }
  void surfaceResize(int w, int h) {
    surfaceW_ = w < 1 ? 1 : w;
    surfaceH_ = h < 1 ? 1 : h;
  }
  int surfaceWidth() const { return surfaceW_; }
  int surfaceHeight() const { return surfaceH_; }
  void setSurfaceAutoDraw(bool on) { autoDraw_ = on; }
  bool surfaceAutoDraw() const { return autoDraw_; }
  void noteStretch(double x1, double y1, double x2, double y2);
  void flushTextures();
  int textureFlushes() const { return flushes_; }

  // --- Audio ------------------------------------------------------------------
  class Audio;
  Audio& audio() { return *audio_; }
  const std::vector<PlayRecord>& playLog() const;
  void clearPlayLog();

  // --- Kept data ----------------------------------------------------------------
  // What a reader made of a data file, kept for the rest of the run under a
  // key: the data files never change while the game runs, so each is read
  // and parsed once and asked for again without touching the disk.
  std::shared_ptr<const void> kept(const std::string& key) const {
    auto it = kept_.find(key);
    return it == kept_.end() ? nullptr : it->second;
  }
  void keep(const std::string& key, std::shared_ptr<const void> data) { kept_[key] = std::move(data); }
  // Drops every kept copy (a test that writes a data file anew).
  void forgetKept() { kept_.clear(); }

  // --- Random -----------------------------------------------------------------
  void seed(uint64_t s);
  double randomUnit();  // uniform in [0, 1)

  void debugPrint(const std::string& msg);
  const std::vector<std::string>& debugLog() const { return debugLog_; }

  // --- Paths ------------------------------------------------------------------
  void startPath(Instance* inst, const Path& path, double speed);
  void endPath(Instance* inst);
  void setPathSpeed(Instance* inst, double speed);
  bool pathRunning(const Instance* inst) const;

 private:
  void adopt(std::unique_ptr<Instance> inst, double x, double y);
  void enterRoom(const std::string& name);
  void leaveRoom();
  void readInput();
  void queueEvent(const InputEvent& e);
  void runPhase(const std::function<void(Instance&)>& fn);
  void moveInstances();
  void animateInstances();
  void drawFrame();
  void freeDead();
  void applyPending();
  void surfaceRect(double& x1, double& y1, double& x2, double& y2) const;

  Config cfg_;
  AssetTable assets_;
  std::map<std::string, RoomDef> rooms_;
  const RoomDef* room_ = nullptr;
  std::string roomName_;
  View view_;
  std::function<void()> gameStartHook_;

  std::unordered_map<InstanceId, std::unique_ptr<Instance>> instances_;
  std::vector<Instance*> ordered_;  // creation order
  // By type slot: the instances of that type or of its children, in creation
  // order (destroyed ones leave at the end of the frame, with ordered_).
  std::vector<std::vector<Instance*>> byType_;
  const std::vector<Instance*>* members(const ObjectType& t) const {
    return t.slot >= 0 && static_cast<size_t>(t.slot) < byType_.size() ? &byType_[t.slot] : nullptr;
  }
  std::vector<std::unique_ptr<Instance>> dead_;
  InstanceId nextId_ = 100000;
  uint64_t nextOrder_ = 0;

  std::vector<InputEvent> pending_;
  InputState input_;

  DrawState draw_;
  std::vector<DrawCmd> commands_, lastCommands_;
  std::string drawingOwner_;
  double drawingDepth_ = 0;
  SpriteId background_;
  double bgXScale_ = 1, bgYScale_ = 1;
  int surfaceW_ = 512, surfaceH_ = 384;
  bool autoDraw_ = true;
  double stretch_[4] = {0, 0, 0, 0};  // last window rectangle of the surface
  bool stretchSet_ = false;
  int flushes_ = 0;

  struct PathRun {
    Path path;
    double length = 0;
    double travelled = 0;
    double speed = 0;
  };
  std::unordered_map<InstanceId, PathRun> paths_;
  void movePaths();

  std::unordered_map<std::string, std::shared_ptr<const void>> kept_;
  std::unique_ptr<Audio> audio_;
  uint64_t rngState_[4] = {};
  std::vector<std::string> debugLog_;

  uint64_t frame_ = 0;
  bool started_ = false;
  std::string pendingRoom_;
  bool pendingRestartGame_ = false;
  bool quit_ = false;
  bool inDraw_ = false;
};

// --- Free functions on the running engine (the game calls these) -----------
template <class T, class... Args>
T* instanceCreate(double x, double y, Args&&... args) {
  return Engine::get().create<T>(x, y, std::forward<Args>(args)...);
}
void instanceDestroy(Instance* inst);
template <class T>
void instanceDestroyAll() {
  for (T* i : Engine::get().all<T>()) Engine::get().destroy(i);
}
template <class T>
std::vector<T*> instances() {
  return Engine::get().all<T>();
}
template <class T>
T* instanceFirst() {
  return Engine::get().first<T>();
}
template <class T>
bool instanceExists() {
  return Engine::get().first<T>() != nullptr;
}
template <class T>
size_t instanceNumber() {
  return Engine::get().count<T>();
}
// Every live instance of T, in creation order, without a copy of the list
// (see Engine::forEach).
template <class T, class F>
void forEachInstance(F&& fn) {
  Engine::get().forEach<T>(std::forward<F>(fn));
}
// The first live instance of T, in creation order, for which pred holds.
template <class T, class P>
T* findInstance(P&& pred) {
  return Engine::get().find<T>(std::forward<P>(pred));
}
// By object name, where the name comes in as text (see Engine::allNamed).
std::vector<Instance*> instancesNamed(std::string_view objName);
Instance* instanceNamed(std::string_view objName);
bool instanceNamedExists(std::string_view objName);
void instanceDestroyNamed(std::string_view objName);
// Whether an instance is of the named object or of one of its children.
bool isNamed(const Instance& i, std::string_view objName);
// The first instance of T whose box holds the point; nullptr when none.
template <class T>
T* instanceAtPoint(double px, double py) {
  return findInstance<T>([=](T& i) { return i.containsPoint(px, py); });
}
// Whether the pointer lies over an instance of T.
template <class T>
bool pointerOver() {
  return instanceAtPoint<T>(mouseX(), mouseY()) != nullptr;
}
// The first instance of T whose box meets the circle; nullptr when none.
bool boxMeetsCircle(const Instance& i, double cx, double cy, double r);
template <class T>
T* collisionCircle(double cx, double cy, double r) {
  return findInstance<T>([=](T& i) { return boxMeetsCircle(i, cx, cy, r); });
}

void gotoRoom(const std::string& name);
void restartRoom();
void notifyViewChange(const View& before);
const std::string& roomName();
int roomWidth();
int roomHeight();
View& view();

// Starts an instance on a path at a speed in pixels a frame; the instance's
// onPathEnd runs when it reaches the end.
void pathStart(Instance* inst, const Path& path, double speed);
void pathEnd(Instance* inst);
void pathSetSpeed(Instance* inst, double speed);
bool pathRunning(const Instance* inst);

}  // namespace rt
