// Room changes and the fade object `fade_out`.
//
// Every change of game room during play (doors, street edges, the lift,
// characters' story hooks) names the target in `changeRoom`, picks one of its
// entrances in `entranceDir` and creates a `fade_out`. The black cover
// thickens for 10 frames; on the 11th it switches the room and puts the
// detective and the robot at the entrance. The same object makes the white
// flashes: the conversation's two flash cues and the 404 corridor's two.
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor {

constexpr double kFadeDepth = -400;  // over the world, under the corner button

class FadeOut : public rt::Instance {
  RT_OBJECT(FadeOut, rt::Instance, "fade_out")
 public:
  double alpha = 0;
  int firstFlash = 0;
  int secondFlash = 0;
  int roomFlashFirst = 0;
  int roomFlashSecond = 0;

  void onCreate() override;
  void onStep() override;
  void onDraw() override;

  bool white() const { return firstFlash || secondFlash || roomFlashFirst || roomFlashSecond; }
  // One step of the black fade and of the white flash.
  void fadeOut_black();
  void fadeOut_white();
};

// One row of the entrance table.
struct EntranceRow {
  const char* room;
  int entrance;         // -1: every entrance not listed above it
  double verrinX;
  double botBase;       // < 0: the detective's new x
  double botOffset;     // added to the base: +d, -d (as multiples of d) or 0
  bool botOnlyWithBot;  // the robot moves only while `hasBot` is 1
  bool facesRight;
  const char* openingDoor;  // the room's own door that lets him in, or nullptr
};

// The row for a room and entrance; nullptr when the room is not in the table
// or lists no such entrance.
const EntranceRow* roomEntrance(const std::string& room, int entrance);
// Whether the room is in the entrance table.
bool roomInEntranceTable(const std::string& room);

// Asks for a room change: sets `changeRoom` and `entranceDir` and creates a
// black fade (a hotel floor's caller sets `currentRoom` first).
FadeOut* changeRoomTo(const std::string& room, int entrance);

// The conversation's white flash: the first (1) or the second (2) cue. The
// flash hands the conversation back when it reaches full white.
void makeWhiteFlash(int which);

// The 404 corridor's flashes: A (second 0) and B (second 1).
FadeOut* makeRoomFlash(int second);

}  // namespace velsor
