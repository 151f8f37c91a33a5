// What the shell needs of the detective, the robot and the characters,
// without knowing their classes. The detective (`verrin`), the robot (`bot`)
// and the character family (`npc`) implement this next to rt::Instance:
//
//   class Verrin : public rt::Instance, public velsor::ShellActor { ... };
//
// An instance that does not implement it is simply left alone by the shell.
#pragma once

#include <string>

#include "runtime/object.h"

namespace velsor {

class ShellActor {
 public:
  virtual ~ShellActor() = default;
  // The character key held in `name` ("manuel", "bot", ...); empty when the
  // instance has none.
  virtual std::string characterKey() const { return {}; }
  // Sets `_idleCounter` to 0 (room set-up and the pause menu do this).
  virtual void resetIdleCounter() {}
  // The detective: 1 while he walks to a waiting taxi (`walkToTaxi`).
  virtual bool walkingToTaxi() const { return false; }
};

// The interface of an instance, or nullptr.
inline ShellActor* shellActor(rt::Instance* i) { return dynamic_cast<ShellActor*>(i); }

}  // namespace velsor
