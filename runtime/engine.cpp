/*
 * Runs the game loop: it owns the instances and rooms, feeds them input and events in a fixed
 * order each frame, and passes the recorded draw commands to the backend. Engine::step is the
 * centre: input, begin step, timers, keys, pointer, step, movement, animation, end step, audio,
 * drawing, then clean-up and any requested room change. Instances are owned by id in one map,
 * while the creation-order list and the per-type lists hold raw pointers to them. Destroyed
 * instances are therefore only flagged and parked until freeDead has swept those lists. The free
 * functions at the end forward to the current engine, the one constructed last.
 */
#include "runtime/engine.h"

#include <algorithm>
#include <ctime>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "runtime/audio_system.h"

namespace rt {

namespace {
Engine* gCurrent = nullptr;
// Goes up whenever the set of instances changes or an engine comes or goes. It is shared by all
// engines, so a remembered value also turns stale when one engine replaces another.
uint64_t gInstancesVersion = 0;
constexpr double kPi = 3.14159265358979323846;

// Advances x and returns a scrambled copy. seed uses it to spread one number over the generator's
// state words; successive outputs differ, so the state cannot become all zero, which xoshiro could
// never leave.
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t rotl64(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// Every object type that has had an instance, by slot and by name. Several
// types may carry one name (a stand-in of the tests and the real object).
struct TypeRegistry {
  std::vector<const ObjectType*> bySlot;
  std::unordered_map<std::string_view, std::vector<int>> byName;
};
TypeRegistry& types() {
  static TypeRegistry r;
  return r;
}
// Gives a type its slot on first use. Slots are process-wide and never reused, so they stay valid
// across engines, but an engine's byType_ can be shorter than the registry.
int slotOf(const ObjectType& t) {
  if (t.slot < 0) {
    TypeRegistry& r = types();
    t.slot = static_cast<int>(r.bySlot.size());
    r.bySlot.push_back(&t);
    r.byName[t.name].push_back(t.slot);
  }
  return t.slot;
}
// The slots of the types named so; nullptr when no such type has had an
// instance yet (so none exists).
const std::vector<int>* slotsNamed(std::string_view name) {
  const TypeRegistry& r = types();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : &it->second;
}
}  // namespace

Engine& Engine::get() {
  if (!gCurrent) {
    std::fprintf(stderr, "no engine is running\n");
    std::abort();
  }
  return *gCurrent;
}
Engine* Engine::currentOrNull() { return gCurrent; }

Instance* lookupInstance(InstanceId id) {
  return gCurrent ? gCurrent->lookup(id) : nullptr;
}

uint64_t Engine::instancesVersion() { return gInstancesVersion; }

// The new engine becomes current at once, before start. A configured seed of 0 means "take one
// from the clock", so only a non-zero seed gives a repeatable run.
Engine::Engine(Config cfg) : cfg_(std::move(cfg)) {
  gCurrent = this;
  ++gInstancesVersion;
  seed(cfg_.seed ? cfg_.seed
                 : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

// The flags are cleared and the raw-pointer lists emptied before the owning map goes. gCurrent is
// reset last, so code run by instance destructors can still reach the engine, and only if no newer
// engine has taken its place.
Engine::~Engine() {
  ++gInstancesVersion;
  for (auto& kv : instances_) kv.second->alive_ = false;
  byType_.clear();
  ordered_.clear();
  instances_.clear();
  dead_.clear();
  if (started_ && cfg_.backend) cfg_.backend->shutdown();
  if (gCurrent == this) gCurrent = nullptr;
}

void Engine::registerRoom(RoomDef def) {
  // Copied first because def is moved from in the next statement. Registering a name again
  // replaces the earlier room.
  std::string name = def.name;
  rooms_[name] = std::move(def);
}

const RoomDef* Engine::findRoom(const std::string& name) const {
  auto it = rooms_.find(name);
  return it == rooms_.end() ? nullptr : &it->second;
}

// Fails without a backend or when the backend cannot initialise; a missing manifest is only
// logged. Audio is created after the backend's init and before the start hook, so the hook and the
// first room's events can use it.
bool Engine::start() {
  if (!cfg_.backend) return false;
  std::string manifest = cfg_.storage.assetRoot.empty() ? cfg_.manifest
                                                         : cfg_.storage.assetRoot + "/" + cfg_.manifest;
  if (!assets_.loadManifest(manifest)) debugPrint("asset manifest not found: " + manifest);
  if (!cfg_.backend->init(assets_, cfg_.storage.assetRoot)) return false;
  audio_ = std::make_unique<Audio>(assets_, cfg_.backend->audio());
  started_ = true;
  if (gameStartHook_) gameStartHook_();
  std::string first = cfg_.firstRoom;
  if (first.empty() && !rooms_.empty()) first = rooms_.begin()->first;
  enterRoom(first);
  return true;
}

// --- Instances ----------------------------------------------------------------------

void Engine::adopt(std::unique_ptr<Instance> inst, double x, double y) {
  // Takes ownership and makes the instance findable before its create event, since onCreate may
  // look up itself or create others.
  Instance* raw = inst.get();
  raw->id_ = nextId_++;
  raw->order_ = nextOrder_++;
  raw->x = raw->xstart = raw->xprevious = x;
  raw->y = raw->ystart = raw->yprevious = y;
  instances_[raw->id_] = std::move(inst);
  ordered_.push_back(raw);
  // The instance joins the list of its own type and of each ancestor, which is how a search by a
  // parent's name also finds children. A type with one parent puts it in two lists.
  for (const ObjectType* t = &raw->type(); t; t = t->parent) {
    const size_t s = static_cast<size_t>(slotOf(*t));
    if (s >= byType_.size()) byType_.resize(s + 1);
    byType_[s].push_back(raw);
  }
  ++gInstancesVersion;
  raw->onCreate();
}

// Null and already destroyed instances are ignored. During onDestroy the instance still counts as
// alive and can be looked up; afterwards the searches skip it, although the raw lists hold its
// pointer until freeDead.
void Engine::destroy(Instance* inst) {
  if (!inst || !inst->alive_) return;
  auto it = instances_.find(inst->id_);
  if (it == instances_.end()) return;
  inst->onDestroy();
  inst->alive_ = false;
  ++gInstancesVersion;
  // Keep the object until the end of the frame: callers may still be inside
  // one of its events.
  dead_.push_back(std::move(it->second));
  instances_.erase(it);
}

Instance* Engine::lookup(InstanceId id) const {
  if (!id) return nullptr;
  auto it = instances_.find(id);
  if (it == instances_.end() || !it->second->alive_) return nullptr;
  return it->second.get();
}

// Returns a copy in creation order, so callers can loop over it while events create or destroy
// instances. Entries can die during such a loop, hence the alive_ checks in the callers.
std::vector<Instance*> Engine::allInstances() const {
  std::vector<Instance*> out;
  out.reserve(ordered_.size());
  for (Instance* i : ordered_)
    if (i->alive_) out.push_back(i);
  return out;
}

std::vector<Instance*> Engine::allNamed(std::string_view objName) const {
  std::vector<Instance*> out;
  const std::vector<int>* slots = slotsNamed(objName);
  if (!slots) return out;
  // The bounds check matters because another engine may have registered the type, leaving its slot
  // beyond this engine's lists.
  for (int s : *slots)
    if (static_cast<size_t>(s) < byType_.size())
      for (Instance* i : byType_[s])
        if (i->alive_) out.push_back(i);
  if (slots->size() > 1) {
    // Types of one name from different families: back into creation order.
    std::sort(out.begin(), out.end(), [](Instance* a, Instance* b) { return a->order_ < b->order_; });
    // An instance appears twice when its type and one of its ancestors share the name. Sorting has
    // put the duplicates side by side, as unique requires.
    out.erase(std::unique(out.begin(), out.end()), out.end());
  }
  return out;
}

Instance* Engine::firstNamed(std::string_view objName) const {
  const std::vector<int>* slots = slotsNamed(objName);
  if (!slots) return nullptr;
  Instance* best = nullptr;
  for (int s : *slots) {
    if (static_cast<size_t>(s) >= byType_.size()) continue;
    for (Instance* i : byType_[s])
      if (i->alive_) {
        // Each list is in creation order, so its first live entry is its oldest; only those
        // candidates need comparing between lists.
        if (!best || i->order_ < best->order_) best = i;
        break;
      }
  }
  return best;
}

// Instances destroyed earlier in the frame are already out of this map and are not counted.
size_t Engine::instanceCount() const { return instances_.size(); }

void Engine::notifyViewChange(const View& before) {
  for (Instance* i : allInstances())
    if (i->alive_) i->onViewChange(before);
}

// Drops the raw pointers to dead instances, then the objects themselves. Must not run while an
// event of a dead instance may still be on the call stack; step calls it after drawing.
void Engine::freeDead() {
  if (dead_.empty()) return;
  ordered_.erase(std::remove_if(ordered_.begin(), ordered_.end(), [](Instance* i) { return !i->alive_; }),
                 ordered_.end());
  // Only the lists of the types that lost an instance are swept.
  std::vector<int> touched;
  for (const auto& d : dead_)
    for (const ObjectType* t = &d->type(); t; t = t->parent)
      if (std::find(touched.begin(), touched.end(), t->slot) == touched.end()) touched.push_back(t->slot);
  for (int s : touched) {
    if (s < 0 || static_cast<size_t>(s) >= byType_.size()) continue;
    auto& list = byType_[s];
    list.erase(std::remove_if(list.begin(), list.end(), [](Instance* i) { return !i->alive_; }), list.end());
  }
  // Has to come last: the sweeps above read alive_ through the raw pointers, so the objects must
  // still exist.
  dead_.clear();
}

// --- Rooms --------------------------------------------------------------------------

void Engine::gotoRoom(const std::string& name) {
  if (findRoom(name)) pendingRoom_ = name;
}
void Engine::restartRoom() { pendingRoom_ = roomName_; }
void Engine::restartGame() { pendingRestartGame_ = true; }
void Engine::endGame() { quit_ = true; }

void Engine::leaveRoom() {
  for (Instance* i : allInstances())
    if (i->alive_) i->onRoomEnd();
  // Instances that belong to the room go with it (no destroy event, as the
  // runtime does); persistent ones stay.
  for (Instance* i : allInstances()) {
    if (i->persistent) continue;
    auto it = instances_.find(i->id_);
    if (it == instances_.end()) continue;
    i->alive_ = false;
    dead_.push_back(std::move(it->second));
    instances_.erase(it);
  }
  ++gInstancesVersion;
  freeDead();
}

// Resets the view's position but not its size. Layout runs before setup, and onRoomStart follows
// for everything alive, persistent instances included. With an unknown name the room is null and
// no room events run.
void Engine::enterRoom(const std::string& name) {
  room_ = findRoom(name);
  roomName_ = room_ ? room_->name : name;
  view_.x = 0;
  view_.y = 0;
  background_ = room_ && !room_->background.empty() ? assets_.sprite(room_->background) : SpriteId{};
  bgXScale_ = bgYScale_ = 1;
  if (!room_) return;
  if (room_->layout) room_->layout();
  if (room_->setup) room_->setup();
  for (Instance* i : allInstances())
    if (i->alive_) i->onRoomStart();
}

void Engine::applyPending() {
  if (quit_) return;
  // A game restart takes precedence over a room change and discards it. Unlike leaveRoom it
  // removes persistent instances as well; they get onRoomEnd but no destroy event.
  if (pendingRestartGame_) {
    pendingRestartGame_ = false;
    pendingRoom_.clear();
    for (Instance* i : allInstances())
      if (i->alive_) i->onRoomEnd();
    for (auto& kv : instances_) {
      kv.second->alive_ = false;
      dead_.push_back(std::move(kv.second));
    }
    instances_.clear();
    ++gInstancesVersion;
    freeDead();
    if (audio_) audio_->stopAll();
    if (gameStartHook_) gameStartHook_();
    enterRoom(cfg_.firstRoom.empty() && !rooms_.empty() ? rooms_.begin()->first : cfg_.firstRoom);
    return;
  }
  if (!pendingRoom_.empty()) {
    std::string next = pendingRoom_;
    // Cleared before the events run, so a gotoRoom made by a room-end or room-start handler
    // survives and is applied at the end of the next step.
    pendingRoom_.clear();
    leaveRoom();
    enterRoom(next);
  }
}

// --- The frame ------------------------------------------------------------------------

void Engine::runPhase(const std::function<void(Instance&)>& fn) {
  std::vector<Instance*> snap = allInstances();
  for (Instance* i : snap)
    if (i->alive_) fn(*i);
}

void Engine::queueEvent(const InputEvent& e) {
  // Moves in a row: only where the pointer ended up matters.
  if (e.kind == InputEvent::PointerMove && !pending_.empty() && pending_.back().kind == InputEvent::PointerMove) {
    pending_.back() = e;
    return;
  }
  const bool droppable =
      e.kind == InputEvent::PointerDown || e.kind == InputEvent::PointerMove || e.kind == InputEvent::KeyDown;
  // Releases and quit are queued even when the queue is full; a lost release would leave the
  // button or key held.
  if (droppable && pending_.size() >= kMaxQueuedEvents) return;
  pending_.push_back(e);
}

void Engine::readInput() {
  // Pressed and released flags last one frame, while the held flags and the pointer position carry
  // over.
  input_.pressed = input_.released = false;
  for (int k = 0; k < static_cast<int>(Key::Count); ++k) input_.keyPressed[k] = input_.keyReleased[k] = false;
  if (cfg_.backend) {
    std::vector<InputEvent> polled;
    cfg_.backend->pollEvents(polled);
    for (const InputEvent& e : polled) queueEvent(e);
  }
  // In arrival order, until an event would change the pointer's button or a
  // key a second time this frame (or, for the pointer, move it after its
  // button changed): that event and all after it wait for the next frame.
  bool pointerChanged = false;
  bool keyChanged[static_cast<int>(Key::Count)] = {};
  size_t taken = 0;
  // A quick click shows why events are held back: with Down and Up both queued, this frame takes
  // Down (pressed, held) and stops at Up, and the next frame takes Up (released). Taken together,
  // pressed and held would never be seen with the button down.
  for (; taken < pending_.size(); ++taken) {
    const InputEvent& e = pending_[taken];
    const int k = static_cast<int>(e.key);
    const bool validKey = k > 0 && k < static_cast<int>(Key::Count);
    bool stop = false;
    switch (e.kind) {
      case InputEvent::PointerDown:
      case InputEvent::PointerUp:
      case InputEvent::PointerMove:
        stop = pointerChanged;
        break;
      case InputEvent::KeyDown:
      case InputEvent::KeyUp:
        stop = validKey && keyChanged[k];
        break;
      case InputEvent::Quit:
        break;
    }
    if (stop) break;
    switch (e.kind) {
      case InputEvent::PointerDown:
        input_.wx = e.x;
        input_.wy = e.y;
        // A second Down while already held only moves the pointer. It is no new press and does not
        // close the frame to further pointer events; key repeats are treated the same way below.
        if (!input_.held) {
          input_.pressed = true;
          pointerChanged = true;
        }
        input_.held = true;
        break;
      case InputEvent::PointerUp:
        input_.wx = e.x;
        input_.wy = e.y;
        if (input_.held) {
          input_.released = true;
          pointerChanged = true;
        }
        input_.held = false;
        break;
      case InputEvent::PointerMove:
        input_.wx = e.x;
        input_.wy = e.y;
        break;
      case InputEvent::KeyDown:
        if (!validKey) break;
        if (!input_.keyHeld[k]) {
          input_.keyPressed[k] = true;
          keyChanged[k] = true;
        }
        input_.keyHeld[k] = true;
        break;
      case InputEvent::KeyUp:
        if (!validKey) break;
        if (input_.keyHeld[k]) {
          input_.keyReleased[k] = true;
          keyChanged[k] = true;
        }
        input_.keyHeld[k] = false;
        break;
      case InputEvent::Quit:
        // The current step still runs to its end; applyPending then does nothing, and later steps
        // return at once.
        quit_ = true;
        break;
    }
  }
  // What was not taken stays at the front, so the next frame continues in arrival order.
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(taken));
}

void Engine::moveInstances() {
  for (Instance* i : allInstances()) {
    if (!i->alive_) continue;
    i->xprevious = i->x;
    i->yprevious = i->y;
    // Gravity changes speed and direction before the move, so it counts in the same frame. Room y
    // grows downwards, hence the minus signs: from rest, gravity 0.5 at direction 270 gives vs
    // 0.5, speed 0.5 and direction -90, which is the same heading.
    if (i->gravity != 0) {
      double hs = i->hspeed() + i->gravity * std::cos(i->gravity_direction * kPi / 180);
      double vs = i->vspeed() - i->gravity * std::sin(i->gravity_direction * kPi / 180);
      i->speed = std::sqrt(hs * hs + vs * vs);
      i->direction = std::atan2(-vs, hs) * 180 / kPi;
    }
    if (i->speed != 0) {
      i->x += i->hspeed();
      i->y += i->vspeed();
    }
  }
  movePaths();
}

void Engine::animateInstances() {
  for (Instance* i : allInstances()) {
    if (!i->alive_) continue;
    int n = i->imageNumber();
    if (!i->sprite_index.valid() || i->image_speed == 0) continue;
    i->image_index += i->image_speed;
    bool ended = false;
    if (i->image_index >= n) {
      // Keeps the fraction when wrapping: with 4 frames, 3.5 plus speed 1 gives 4.5 and then 0.5.
      // The fmod handles speeds longer than the whole animation, and the end event still fires
      // only once.
      i->image_index -= n;
      if (i->image_index >= n) i->image_index = std::fmod(i->image_index, n);
      ended = true;
    } else if (i->image_index < 0) {
      i->image_index += n;
      if (i->image_index < 0) i->image_index = 0;
      ended = true;
    }
    if (ended) i->onAnimationEnd();
  }
}

// Stamps the command with the instance now drawing and the current blend mode. drawFrame empties
// the list first, so commands recorded outside the draw events never reach the backend.
void Engine::record(DrawCmd cmd) {
  cmd.depth = drawingDepth_;
  cmd.owner = drawingOwner_;
  cmd.blend = draw_.blend;
  commands_.push_back(std::move(cmd));
}

void Engine::noteStretch(double x1, double y1, double x2, double y2) {
  stretch_[0] = x1;
  stretch_[1] = y1;
  stretch_[2] = x2;
  stretch_[3] = y2;
  stretchSet_ = true;
}

void Engine::flushTextures() {
  ++flushes_;
  if (cfg_.backend) cfg_.backend->flushTextures();
}

void Engine::drawFrame() {
  commands_.clear();
  std::vector<Instance*> snap = allInstances();
  // Greater depth is drawn first and so ends up behind; the stable sort keeps creation order among
  // equal depths.
  std::stable_sort(snap.begin(), snap.end(), [](Instance* a, Instance* b) { return a->depth > b->depth; });
  inDraw_ = true;
  for (Instance* i : snap) {
    if (!i->alive_ || !i->visible) continue;
    drawingOwner_ = i->objectName();
    drawingDepth_ = i->depth;
    i->onDraw();
  }
  // A second pass, so each post-draw event comes after all the draw events.
  for (Instance* i : snap) {
    if (!i->alive_ || !i->visible) continue;
    drawingOwner_ = i->objectName();
    drawingDepth_ = i->depth;
    i->onPostDraw();
  }
  inDraw_ = false;
  drawingOwner_.clear();
  drawingDepth_ = 0;
  FrameToRender f;
  f.commands = &commands_;
  f.viewX = view_.x;
  f.viewY = view_.y;
  f.viewW = view_.w;
  f.viewH = view_.h;
  f.surfaceW = surfaceW_;
  f.surfaceH = surfaceH_;
  f.background = background_;
  f.bgXScale = bgXScale_;
  f.bgYScale = bgYScale_;
  f.autoDrawSurface = autoDraw_;
  f.alphaTest = draw_.alphaTest;
  f.alphaRef = draw_.alphaRef;
  // With automatic drawing the surface fills the window. Recording that here replaces any
  // rectangle noted by a draw event and keeps pointer conversion in line with the screen.
  if (autoDraw_ && cfg_.backend)
    noteStretch(0, 0, cfg_.backend->windowWidth(), cfg_.backend->windowHeight());
  if (cfg_.backend) cfg_.backend->render(f);
  // Only after render, because f.commands points at commands_. The finished list stays readable
  // until the next frame.
  lastCommands_.swap(commands_);
}

void Engine::step() {
  if (!started_ || quit_) return;
  ++frame_;
  readInput();
  runPhase([](Instance& i) { i.onBeginStep(); });
  // Timers: every running count goes down first, then the timers that reached
  // 0 run. A timer armed by one of those events (on any instance, of any
  // number) therefore starts counting in the next frame, so a count of N
  // always runs N frames, whatever the order of the instances. A due timer
  // that an earlier event of this frame re-armed or cancelled does not run.
  {
    // Marks a timer as due but not yet run. Re-arming or cancelling overwrites the mark, which is
    // how the second loop knows to skip it. A timer set to 3 in onStep of frame 10 runs in frame
    // 13; one set to 0 never runs.
    constexpr int kDue = -2;
    std::vector<std::pair<Instance*, int>> due;
    for (Instance* i : allInstances()) {
      for (int n = 0; n < kAlarmCount; ++n) {
        if (i->alarm[n] > 0 && --i->alarm[n] == 0) {
          i->alarm[n] = kDue;
          due.emplace_back(i, n);
        }
      }
    }
    for (auto& [i, n] : due) {
      if (!i->alive_ || i->alarm[n] != kDue) continue;
      i->alarm[n] = -1;
      i->onAlarm(n);
    }
  }
  // A copy, so a handler that moves the pointer through setWindowMouse does not change what later
  // instances receive.
  const InputState in = input_;
  runPhase([&in](Instance& i) {
    for (int k = 1; k < static_cast<int>(Key::Count) && i.alive(); ++k) {
      if (in.keyPressed[k]) i.onKeyPress(static_cast<Key>(k));
      if (in.keyHeld[k] && i.alive()) i.onKeyHeld(static_cast<Key>(k));
      if (in.keyReleased[k] && i.alive()) i.onKeyRelease(static_cast<Key>(k));
    }
  });
  double mx, my;
  windowToRoom(in.wx, in.wy, mx, my);
  if (in.pressed || in.held || in.released) {
    runPhase([&](Instance& i) {
      // Tested once before the handlers, so an instance that moves away in onPress still gets its
      // onHold in the same frame. Held is already set in the frame of the press, so both run.
      bool over = i.containsPoint(mx, my);
      if (in.pressed && over) i.onPress();
      if (in.held && over && i.alive()) i.onHold();
      if (in.released && over && i.alive()) i.onRelease();
    });
    runPhase([&](Instance& i) {
      if (in.pressed) i.onGlobalPress();
      if (in.held && i.alive()) i.onGlobalHold();
      if (in.released && i.alive()) i.onGlobalRelease();
    });
  }
  runPhase([](Instance& i) { i.onStep(); });
  moveInstances();
  animateInstances();
  runPhase([](Instance& i) { i.onEndStep(); });
  if (audio_) audio_->update();
  drawFrame();
  freeDead();
  applyPending();
}

// Steps until quit. Only a real-time backend is paced; otherwise frames run back to back.
int Engine::run() {
  using clock = std::chrono::steady_clock;
  const auto period = std::chrono::nanoseconds(1000000000LL / kFps);
  auto next = clock::now();
  while (!quit_) {
    step();
    if (cfg_.backend && cfg_.backend->realTime()) {
      // Deadlines add up from the previous one, not from now, so one slow frame is made up by
      // shorter waits. Beyond four periods, about 133 ms, the schedule restarts from the present.
      next += period;
      auto now = clock::now();
      if (next < now - period * 4) next = now;  // fell far behind: do not race to catch up
      std::this_thread::sleep_until(next);
    }
  }
  return 0;
}

// --- Input conversion ------------------------------------------------------------------

// The window rectangle the game surface was last drawn into (the whole
// window until a frame says otherwise).
void Engine::surfaceRect(double& x1, double& y1, double& x2, double& y2) const {
  x1 = stretch_[0];
  y1 = stretch_[1];
  x2 = stretch_[2];
  y2 = stretch_[3];
  // A rectangle under one pixel wide or high counts as unset, which keeps windowToRoom from
  // dividing by it.
  if (!stretchSet_ || x2 - x1 < 1 || y2 - y1 < 1) {
    x1 = 0;
    y1 = 0;
    x2 = cfg_.backend ? cfg_.backend->windowWidth() : 1;
    y2 = cfg_.backend ? cfg_.backend->windowHeight() : 1;
  }
}

void Engine::windowToRoom(double wx, double wy, double& rx, double& ry) const {
  double x1, y1, x2, y2;
  surfaceRect(x1, y1, x2, y2);
  // With the surface at 0 to 1024 across and a 512-wide view at x 100, window x 512 is halfway and
  // gives 100 + 256 = 356.
  rx = view_.x + (wx - x1) / (x2 - x1) * view_.w;
  ry = view_.y + (wy - y1) / (y2 - y1) * view_.h;
}

void Engine::roomToWindow(double rx, double ry, double& wx, double& wy) const {
  double x1, y1, x2, y2;
  surfaceRect(x1, y1, x2, y2);
  wx = x1 + (rx - view_.x) / view_.w * (x2 - x1);
  wy = y1 + (ry - view_.y) / view_.h * (y2 - y1);
}

// Converts with the view as it is now, while step converts back with the view it finds then. If
// the view moves in between, the press lands on another room point.
void Engine::pointerDownAt(double rx, double ry) {
  double wx, wy;
  roomToWindow(rx, ry, wx, wy);
  injectEvent({InputEvent::PointerDown, wx, wy, Key::None});
}
void Engine::pointerUpAt(double rx, double ry) {
  double wx, wy;
  roomToWindow(rx, ry, wx, wy);
  injectEvent({InputEvent::PointerUp, wx, wy, Key::None});
}
void Engine::pointerMoveTo(double rx, double ry) {
  double wx, wy;
  roomToWindow(rx, ry, wx, wy);
  injectEvent({InputEvent::PointerMove, wx, wy, Key::None});
}
// Sets the position directly, without a queued event, so mouseX and mouseY change at once.
void Engine::setMouseWindow(double wx, double wy) {
  input_.wx = wx;
  input_.wy = wy;
  if (cfg_.backend) cfg_.backend->setWindowMouse(wx, wy);
}

const std::vector<PlayRecord>& Engine::playLog() const {
  // Lets the function return a reference even before start has created the audio.
  static const std::vector<PlayRecord> empty;
  return audio_ ? audio_->log() : empty;
}
void Engine::clearPlayLog() {
  if (audio_) audio_->clearLog();
}

// --- Random (xoshiro256**) --------------------------------------------------------------

void Engine::seed(uint64_t s) {
  for (auto& v : rngState_) v = splitmix(s);
}

double Engine::randomUnit() {
  uint64_t* st = rngState_;
  uint64_t result = rotl64(st[1] * 5, 7) * 9;
  uint64_t t = st[1] << 17;
  st[2] ^= st[0];
  st[3] ^= st[1];
  st[1] ^= st[2];
  st[0] ^= st[3];
  st[2] ^= t;
  st[3] = rotl64(st[3], 45);
  // The top 53 bits divided by 2^53 give a value from 0 up to but not including 1; irandom relies
  // on 1 being excluded.
  return (result >> 11) * (1.0 / 9007199254740992.0);
}

void Engine::debugPrint(const std::string& msg) {
  debugLog_.push_back(msg);
  // Trims in blocks: the 1001st message drops the oldest 500 and leaves 501.
  if (debugLog_.size() > 1000) debugLog_.erase(debugLog_.begin(), debugLog_.begin() + 500);
  if (cfg_.echoDebug) std::fprintf(stderr, "%s\n", msg.c_str());
}

// --- Instance methods ---------------------------------------------------------------------

double Instance::hspeed() const { return speed * std::cos(direction * kPi / 180); }
double Instance::vspeed() const { return -speed * std::sin(direction * kPi / 180); }
// Speed and direction are the stored form, so changing one component recomputes both and keeps the
// other component. At speed 0 the old direction is kept.
void Instance::setHspeed(double v) {
  double vs = vspeed();
  speed = std::sqrt(v * v + vs * vs);
  direction = speed == 0 ? direction : std::atan2(-vs, v) * 180 / kPi;
  // At direction 180 the sine is not exactly 0, so vs holds rounding noise; this snaps a purely
  // horizontal motion to exactly 0 or 180.
  if (std::fabs(vs) < 1e-12 && speed != 0) direction = v >= 0 ? 0 : 180;
}
void Instance::setVspeed(double v) {
  double hs = hspeed();
  if (std::fabs(hs) < 1e-12) hs = 0;
  speed = std::sqrt(hs * hs + v * v);
  direction = speed == 0 ? direction : std::atan2(-v, hs) * 180 / kPi;
}

int Instance::imageNumber() const {
  const Engine* e = Engine::currentOrNull();
  if (!e) return 1;
  const SpriteInfo* s = const_cast<Engine*>(e)->assets().spriteInfo(sprite_index);
  return s ? s->frames : 1;
}

bool Instance::showsSprite(const char* name) const {
  return sprite_index.valid() && spriteName(sprite_index) == name;
}

void Instance::setSpriteByName(const char* name) { setSprite(sprite(name)); }

// The box follows position, origin and scale but not image_angle. Returns false, leaving the
// outputs untouched, when there is no engine or sprite info.
bool Instance::bbox(double& left, double& top, double& right, double& bottom) const {
  const Engine* e = Engine::currentOrNull();
  if (!e) return false;
  const SpriteInfo* s = const_cast<Engine*>(e)->assets().spriteInfo(sprite_index);
  if (!s) return false;
  double l = (0 - s->xorigin) * image_xscale, r = (s->width - s->xorigin) * image_xscale;
  double t = (0 - s->yorigin) * image_yscale, b = (s->height - s->yorigin) * image_yscale;
  // A negative scale swaps the sides, hence min and max: width 32, origin 8 and scale -1 at x 100
  // give 76 to 108.
  left = x + std::min(l, r);
  right = x + std::max(l, r);
  top = y + std::min(t, b);
  bottom = y + std::max(t, b);
  return true;
}

bool Instance::containsPoint(double px, double py) const {
  double l, t, r, b;
  if (!bbox(l, t, r, b)) return false;
  // Right and bottom edges are excluded, so a point on the border of two adjoining boxes hits only
  // one.
  return px >= l && px < r && py >= t && py < b;
}

void Instance::drawSelf() const {
  if (!sprite_index.valid()) return;
  drawSpriteExt(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                image_alpha);
}

bool boxMeetsCircle(const Instance& i, double cx, double cy, double r) {
  double l, t, rr, b;
  if (!i.bbox(l, t, rr, b)) return false;
  // The point of the box nearest to the centre; inside the box it is the centre itself. For a box
  // from 0 to 10 and a circle at (13, 4) with radius 3 it is (10, 4), and 9 <= 9 counts as
  // touching.
  double nx = std::clamp(cx, l, rr), ny = std::clamp(cy, t, b);
  double dx = cx - nx, dy = cy - ny;
  return dx * dx + dy * dy <= r * r;
}

// --- Free functions ------------------------------------------------------------------------

void instanceDestroy(Instance* inst) { Engine::get().destroy(inst); }
std::vector<Instance*> instancesNamed(std::string_view objName) { return Engine::get().allNamed(objName); }
Instance* instanceNamed(std::string_view objName) { return Engine::get().firstNamed(objName); }
bool instanceNamedExists(std::string_view objName) { return Engine::get().firstNamed(objName) != nullptr; }
void instanceDestroyNamed(std::string_view objName) {
  for (Instance* i : Engine::get().allNamed(objName)) Engine::get().destroy(i);
}
bool isNamed(const Instance& i, std::string_view objName) {
  const std::vector<int>* slots = slotsNamed(objName);
  if (!slots) return false;
  // Walks up the parents, so an instance also answers to its ancestors' names, matching what
  // allNamed finds.
  for (const ObjectType* t = &i.type(); t; t = t->parent)
    if (std::find(slots->begin(), slots->end(), t->slot) != slots->end()) return true;
  return false;
}
void gotoRoom(const std::string& name) { Engine::get().gotoRoom(name); }
void restartRoom() { Engine::get().restartRoom(); }
void notifyViewChange(const View& before) { Engine::get().notifyViewChange(before); }
const std::string& roomName() { return Engine::get().roomName(); }
int roomWidth() { return Engine::get().roomWidth(); }
int roomHeight() { return Engine::get().roomHeight(); }
View& view() { return Engine::get().view(); }

// Input.
double mouseX() {
  double rx, ry;
  const Engine& e = Engine::get();
  e.windowToRoom(e.input().wx, e.input().wy, rx, ry);
  return rx;
}
double mouseY() {
  double rx, ry;
  const Engine& e = Engine::get();
  e.windowToRoom(e.input().wx, e.input().wy, rx, ry);
  return ry;
}
double windowMouseX() { return Engine::get().input().wx; }
double windowMouseY() { return Engine::get().input().wy; }
bool mousePressed() { return Engine::get().input().pressed; }
bool mouseHeld() { return Engine::get().input().held; }
bool mouseReleased() { return Engine::get().input().released; }
bool keyPressed(Key k) {
  int i = static_cast<int>(k);
  return i > 0 && i < static_cast<int>(Key::Count) && Engine::get().input().keyPressed[i];
}
bool keyHeld(Key k) {
  int i = static_cast<int>(k);
  return i > 0 && i < static_cast<int>(Key::Count) && Engine::get().input().keyHeld[i];
}
bool keyReleased(Key k) {
  int i = static_cast<int>(k);
  return i > 0 && i < static_cast<int>(Key::Count) && Engine::get().input().keyReleased[i];
}
bool anyKeyPressed() {
  for (int i = 1; i < static_cast<int>(Key::Count); ++i)
    if (Engine::get().input().keyPressed[i]) return true;
  return false;
}
bool anyKeyHeld() {
  for (int i = 1; i < static_cast<int>(Key::Count); ++i)
    if (Engine::get().input().keyHeld[i]) return true;
  return false;
}
void setWindowMouse(double wx, double wy) { Engine::get().setMouseWindow(wx, wy); }

const char* keyName(Key k) {
  switch (k) {
    case Key::Escape: return "Escape";
    case Key::Backspace: return "Backspace";
    case Key::Enter: return "Enter";
    case Key::Space: return "Space";
    case Key::Left: return "Left";
    case Key::Right: return "Right";
    case Key::Up: return "Up";
    case Key::Down: return "Down";
    case Key::A: return "A";
    case Key::D: return "D";
    case Key::W: return "W";
    case Key::S: return "S";
    case Key::Other: return "Other";
    default: return "None";
  }
}

// System.
OsType osType() { return OsType::Other; }
std::string systemLanguage() {
  std::string l = Engine::get().backend().systemLanguage();
  // Keeps a lower-case two-letter prefix: "pt-BR" becomes "pt".
  if (l.size() > 2) l = l.substr(0, 2);
  for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return l;
}
DateTime currentDateTime() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // std::tm counts years from 1900 and months from 0.
  return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
int windowWidth() { return Engine::get().backend().windowWidth(); }
int windowHeight() { return Engine::get().backend().windowHeight(); }
int displayWidth() { return Engine::get().backend().displayWidth(); }
int displayHeight() { return Engine::get().backend().displayHeight(); }
bool networkConnected() { return Engine::get().backend().networkConnected(); }
void openUrl(const std::string& url) { Engine::get().backend().openUrl(url); }
void randomSeed(uint64_t seed) { Engine::get().seed(seed); }
double random(double n) { return Engine::get().randomUnit() * n; }
int irandom(int n) {
  if (n <= 0) return 0;
  // Both ends are possible: for n = 3 the product stays below 4 and truncates to 0..3. For n of 0
  // or less no random number is consumed.
  return static_cast<int>(Engine::get().randomUnit() * (n + 1));
}
int irandomRange(int a, int b) {
  // The bounds may come in either order: (5, 2) yields 2 to 5, both included.
  if (b < a) std::swap(a, b);
  return a + irandom(b - a);
}
double randomRange(double a, double b) { return a + Engine::get().randomUnit() * (b - a); }
void restartGame() { Engine::get().restartGame(); }
void endGame() { Engine::get().endGame(); }
void debugPrint(const std::string& msg) { Engine::get().debugPrint(msg); }
uint64_t frameCount() { return Engine::get().frame(); }

}  // namespace rt
