// The front row (`objStandup_Audience`): six spectators on eight seats along
// the bottom of the view, the show's lives. They bob and shout while the
// show wants a reaction, throw things during a wave, and one walks out at
// every missed punchline.
#pragma once

#include <string>

#include "runtime/engine.h"
#include "standup/stage_texts.h"

namespace velsor {

class StandupAudience : public rt::Instance {
  RT_OBJECT(StandupAudience, rt::Instance, "objStandup_Audience")
 public:
  static constexpr int kSeats = 8;
  static constexpr double kSeatSpacing = 82;
  static constexpr double kWide = 120;  // drawn this wide or more: two seats
  static constexpr double kScale = 2;

  int react = 0;
  std::string text;
  int leave = 0;
  int pause = 0;
  int yOffset = 7;
  int animSpeedDefault = 3;
  int animSpeed = 0;
  rt::Ref<StandupCrowdText> crowdText;
  double startY = 0;
  int pathDone = 0;

  // Seats a new audience for a show; every spectator claps.
  static void seatAll();
  // Every spectator's shout and reaction.
  static void allShout(const std::string& word);
  static void allQuiet();
  // The spectators still in their seats.
  static std::vector<StandupAudience*> seated();

  void onCreate() override;
  void onStep() override;
  void onPathEnd() override;
  void onAnimationEnd() override;
  void onUser(int n) override;  // 0 leave, 1 pause, 2 resume

  bool wide() const;
  // The seat's x of seat i (0..7).
  static double seatX(int i);

 private:
  void shout();
  void leaveTheShow();
};

}  // namespace velsor
