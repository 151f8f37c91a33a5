// The interactable base `interact`: every clickable scene object and item
// that is not a character (doors, items that can be picked up, scenery)
// derives from it. The base gives the common fields with their defaults, the
// selection by a release of the pointer (which opens the object ring), the
// pressed highlight and the shared timers; what an object does when used is
// its own timer 0.
//
// Members run the base's creation first (call Interact::onCreate()), then set
// `name`, read their texts from the item texts by that key, and answer timer
// 0 (and extend timer 1 where they have an after-conversation hook), calling
// Interact::onAlarm(n) for the timers they leave to the base.
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor {

// The numbered timers of every interactable.
enum InteractTimer {
  kInteractUse = 0,        // its use: the detective has arrived (or the use button fired it)
  kInteractAfterConv = 1,  // after its item conversation: `objClicked` -1, then the member's hook
  kInteractOpen = 4,       // doors: the opening
  kInteractReset = 5,      // visible again, frame 0
};

// Doors and scenery stand against the walls, so the people on the floor in
// front of them (depth 0, the robot -1) are drawn over them; a set-up that
// puts someone behind them gives it depth 2, a walk through a door brings
// the door in front.
constexpr double kDepthAgainstTheWall = 1;

// Whether the magnifying lens is out (asked every frame by many objects; the
// answer is looked up once a frame).
bool lensOut();

class Interact : public rt::Instance {
  RT_OBJECT(Interact, rt::Instance, "interact")
 public:
  std::string name;                          // the object's key
  std::string look_string;                   // what a look shows (`items_look`)
  std::string bad_string = "not to be seen"; // the detective's refusal (`items_bad`)
  std::string over_string;                   // hover label in the item bar and the evidence grid
  std::string item_string;                   // the robot's description of an item (`items_desc`)
  double obj_distance = 50;                  // how far from x the detective stops to use it
  int clicked = 0;                           // 1 while its ring is open
  int locked = 0;                            // 1: a release on it counts as a floor tap
  int isNew = 1;                             // the item bar's new-item mark
  int turnAllowed = 1;                       // the detective and the robot face each other in its conversation
  rt::SpriteId itemMenu_sprite;              // its icon in the item bar; none for scenery

  void onCreate() override;
  void onPress() override;
  void onRelease() override;
  void onGlobalRelease() override;
  void onStep() override;
  void onAlarm(int n) override;
};

}  // namespace velsor
