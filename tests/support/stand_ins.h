// Stand-ins for objects of other parts of the game that the shell looks at:
// the detective, the robot, a character, and plain objects known by name.
#pragma once

#include <string>

#include "runtime/engine.h"
#include "shell/actors.h"

namespace testsupport {

class StandInDetective : public rt::Instance, public velsor::ShellActor {
  RT_OBJECT(StandInDetective, rt::Instance, "verrin")
 public:
  int idleCounter = 99;
  bool toTaxi = false;
  void onCreate() override { persistent = true; }
  void resetIdleCounter() override { idleCounter = 0; }
  bool walkingToTaxi() const override { return toTaxi; }
};

class StandInRobot : public rt::Instance, public velsor::ShellActor {
  RT_OBJECT(StandInRobot, rt::Instance, "bot")
 public:
  int idleCounter = 99;
  void onCreate() override { persistent = true; }
  std::string characterKey() const override { return "bot"; }
  void resetIdleCounter() override { idleCounter = 0; }
};

class StandInCharacter : public rt::Instance, public velsor::ShellActor {
  RT_OBJECT(StandInCharacter, rt::Instance, "npc")
 public:
  std::string key;
  std::string characterKey() const override { return key; }
};

// An instance of one of the game's objects that does nothing by itself: for
// a test that needs one to exist (a fade running, the credits up) without
// what it would do.
template <class T>
class Inert : public T {
 public:
  void onCreate() override {}
  void onDestroy() override {}
  void onBeginStep() override {}
  void onAlarm(int) override {}
  void onKeyPress(rt::Key) override {}
  void onKeyHeld(rt::Key) override {}
  void onKeyRelease(rt::Key) override {}
  void onPress() override {}
  void onHold() override {}
  void onRelease() override {}
  void onGlobalPress() override {}
  void onGlobalHold() override {}
  void onGlobalRelease() override {}
  void onStep() override {}
  void onAnimationEnd() override {}
  void onEndStep() override {}
  void onDraw() override {}
  void onPostDraw() override {}
  void onRoomStart() override {}
  void onRoomEnd() override {}
  void onUser(int) override {}
  void onPathEnd() override {}
};

// A plain object with a given object name.
template <const char* kName>
class Named : public rt::Instance {
 public:
  static const rt::ObjectType& staticType() {
    static const rt::ObjectType t{kName, &rt::Instance::staticType()};
    return t;
  }
  const rt::ObjectType& type() const override { return staticType(); }
};

// Objects that have no class of their own yet.
inline constexpr char kTaxiImg[] = "taxi_img";
inline constexpr char kCrowd[] = "crowd";

}  // namespace testsupport
