// Objects and instances.
//
// Every game entity is a C++ class derived from rt::Instance. A class names
// its object (the name the game and the tests use) and its parent object with
// RT_OBJECT; a child "runs and extends" a parent's handler by overriding the
// virtual event and calling Parent::onXxx() where it wants the parent's code.
// Queries by type include the whole family below the type asked for.
//
// Stored references to instances are rt::Ref<T>: a checked handle that gives
// nullptr once the instance has been destroyed, so nothing ever dereferences a
// dead instance.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/core.h"
#include "runtime/input.h"

namespace rt {

using InstanceId = uint64_t;  // never reused within a run; 0 means none

struct ObjectType {
  const char* name;
  const ObjectType* parent;
  // The type's number in the engine's lists of instances by type, given the
  // first time an instance of it (or of a child) is made; -1 until then.
  mutable int slot = -1;
  // True when this type is `t` or descends from it.
  bool isA(const ObjectType& t) const {
    for (const ObjectType* p = this; p; p = p->parent)
      if (p == &t) return true;
    return false;
  }
};

constexpr int kAlarmCount = 12;

class Engine;

class Instance {
 public:
  Instance() { alarm.fill(-1); }
  virtual ~Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  static const ObjectType& staticType() {
    static const ObjectType t{"instance", nullptr};
    return t;
  }
  virtual const ObjectType& type() const { return staticType(); }
  const char* objectName() const { return type().name; }
  template <class T>
  bool is() const { return type().isA(T::staticType()); }

  InstanceId id() const { return id_; }
  bool alive() const { return alive_; }

  // --- Built-in variables -------------------------------------------------
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double xprevious = 0, yprevious = 0;
  double speed = 0;      // pixels a frame along `direction`
  double direction = 0;  // degrees, 0 = right, 90 = up (y decreases)
  double gravity = 0, gravity_direction = 270;
  SpriteId sprite_index;
  double image_index = 0;
  double image_speed = 1;  // frames of the strip per game frame
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;
  double image_alpha = 1;
  Colour image_blend = c_white;
  double depth = 0;  // a lower depth is drawn over a higher one
  bool visible = true;
  bool persistent = false;
  std::array<int, kAlarmCount> alarm;  // frames left, -1 when not armed

  // Horizontal and vertical components of the motion.
  double hspeed() const;
  double vspeed() const;
  void setHspeed(double v);
  void setVspeed(double v);
  void setSpeedDirection(double spd, double dir) {
    speed = spd;
    direction = dir;
  }

  // Arms timer n (replacing a count still running); -1 cancels it.
  void setAlarm(int n, int frames) {
    if (n >= 0 && n < kAlarmCount) alarm[n] = frames;
  }
  // Runs timer n's action now, without the countdown.
  void runAlarm(int n) { onAlarm(n); }

  // Number of frames in the current sprite (1 without a sprite).
  int imageNumber() const;
  // Changes the sprite; the frame starts again at 0 like the runtime does.
  void setSprite(SpriteId s) {
    if (!(s == sprite_index)) image_index = 0;
    sprite_index = s;
  }
  // Sprite and frame stay; only the picture changes.
  void setSpriteKeepFrame(SpriteId s) { sprite_index = s; }
  // By name, for the many places that test or set a named picture.
  bool showsSprite(const char* name) const;
  void setSpriteByName(const char* name);

  // Bounding box of the current frame in room coordinates (scale and origin
  // applied); false without a sprite.
  bool bbox(double& left, double& top, double& right, double& bottom) const;
  bool containsPoint(double px, double py) const;

  // Draws the instance's own sprite as the default draw event does.
  void drawSelf() const;

  // --- Events ---------------------------------------------------------------
  virtual void onCreate() {}
  virtual void onDestroy() {}
  virtual void onBeginStep() {}
  virtual void onAlarm(int n) {}
  virtual void onKeyPress(Key k) {}    // pressed this frame
  virtual void onKeyHeld(Key k) {}     // held this frame (also the frame it went down)
  virtual void onKeyRelease(Key k) {}  // released this frame
  virtual void onPress() {}            // left press over this instance
  virtual void onHold() {}             // left button held over this instance
  virtual void onRelease() {}          // left release over this instance
  virtual void onGlobalPress() {}      // left press anywhere
  virtual void onGlobalHold() {}       // left button held anywhere
  virtual void onGlobalRelease() {}    // left release anywhere
  virtual void onStep() {}
  virtual void onAnimationEnd() {}
  virtual void onEndStep() {}
  virtual void onDraw() { drawSelf(); }
  virtual void onPostDraw() {}
  virtual void onRoomStart() {}
  virtual void onRoomEnd() {}
  virtual void onUser(int n) {}
  // The end of a path (stand-up show's flying things).
  virtual void onPathEnd() {}
  // The view changed its size (a resized window) and so its place: what
  // stands where the view put it places itself again. `before` is the view
  // as it was.
  virtual void onViewChange(const View& before) {}

 private:
  friend class Engine;
  InstanceId id_ = 0;
  bool alive_ = true;
  uint64_t order_ = 0;  // creation order, for stable iteration
};

// Declares a class as the object `objName` whose parent object is `Base`.
#define RT_OBJECT(Cls, Base, objName)                                     \
 public:                                                                  \
  static const ::rt::ObjectType& staticType() {                           \
    static const ::rt::ObjectType t{objName, &Base::staticType()};        \
    return t;                                                             \
  }                                                                       \
  const ::rt::ObjectType& type() const override { return staticType(); } \
                                                                          \
 public:

// Looks an instance up by id; nullptr when it does not exist (any more).
Instance* lookupInstance(InstanceId id);

// A checked reference to one instance of T (or of a child of T).
template <class T = Instance>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* p) : id_(p ? p->id() : 0) {}
  template <class U>
  Ref(const Ref<U>& o) : id_(o.id()) {}

  // The instance, or nullptr once it is gone (or is not a T).
  T* get() const {
    if (!id_) return nullptr;
    Instance* i = lookupInstance(id_);
    if (!i || !i->template is<T>()) return nullptr;
    return static_cast<T*>(i);
  }
  explicit operator bool() const { return get() != nullptr; }
  // Only call through a reference that was checked in the same frame.
  T* operator->() const { return get(); }
  bool empty() const { return id_ == 0; }
  void reset() { id_ = 0; }
  InstanceId id() const { return id_; }
  // Two references are equal when they name the same instance id.
  template <class U>
  bool operator==(const Ref<U>& o) const { return id_ == o.id(); }
  bool operator==(const T* p) const { return id_ == (p ? p->id() : 0); }

 private:
  InstanceId id_ = 0;
};

}  // namespace rt
