// A VHS tape of the third side quest, hidden in one of eight rooms. The first
// tape found becomes the one inventory entry that stands for all of them
// (its icon shows how many have been found); every later find only counts.
#pragma once

#include "conversation/interact.h"

namespace velsor {

class Vhs : public Interact {
  RT_OBJECT(Vhs, Interact, "vhs")
 public:
  static constexpr const char* kKey = "vhs";
  int idTag = 1;   // the frame it shows: its room's cell
  int allowed = 1; // 1 while a take is accepted

  void onCreate() override;
  void onStep() override;
  void onRelease() override;
  void onAlarm(int n) override;

  // Timer 0: the take.
  void take();
};

// The tape cell of a room, -1 for a room without a tape.
int tapeCellOf(const std::string& room);

}  // namespace velsor
