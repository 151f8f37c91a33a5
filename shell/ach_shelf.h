// The trophy shelf in the detective's office: a small trophy on it for every
// unlocked achievement, and, when used, a picture of the shelf over the view
// with one large trophy per unlocked achievement. A press on a trophy shows
// its title and text in a balloon: the robot's explanation when he is along,
// the detective's puzzling when he is alone.
//
// The office's set-up places it with one line:
//     rt::instanceCreate<AchShelf>(AchShelf::kRoomX, AchShelf::kRoomY);
#pragma once

#include <array>

#include "conversation/interact.h"
#include "shell/achievements.h"

namespace velsor {

struct TrophySpot {
  double x, y;
};

class AchShelf : public Interact {
  RT_OBJECT(AchShelf, Interact, "achShelf")
 public:
  // Where it stands in the office (the small trophies stand on it there).
  static constexpr double kRoomX = 700;
  static constexpr double kRoomY = 126;
  // Each slot's large trophy on the overlay: x from 512 pixels left of the
  // view's centre, y from the top of the room.
  static const std::array<TrophySpot, kAchCount> _shelfPos;
  // Each slot's small trophy in the room.
  static const std::array<TrophySpot, kAchCount> kMiniPos;

  void onCreate() override;
  void onRelease() override;
  void onAlarm(int n) override;
  void onDraw() override;
};

// The shelf's use: the overlay, its trophies and its close button, with the
// game held in conversation mode until the close button is released.
void openTrophyOverlay();

}  // namespace velsor
