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

inline constexpr char kFadeOut[] = "fade_out";
inline constexpr char kInterviewTitle[] = "interview_title";
inline constexpr char kCredits[] = "credits";
inline constexpr char kTaxiImg[] = "taxi_img";
inline constexpr char kVolumeBox[] = "volumeBox";
inline constexpr char kPhone[] = "phone";
inline constexpr char kButtonStandUp[] = "button_standUp";
inline constexpr char kCrowd[] = "crowd";

}  // namespace testsupport
