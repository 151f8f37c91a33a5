// What the audience throws (the family `objStandup_ITEM`): tomatoes, special
// things (a chicken, a fish, a frog, a toilet ... and once a show the kid)
// and, for a landed punchline at the top of the meter, flowers. Each flies in
// a straight line from a seated spectator up onto the stage, spinning, and
// lands: on the robot it costs points (or, a flower, earns them); elsewhere
// it lies, sinks and fades. The kid lies a moment and runs off.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/engine.h"

namespace velsor {

// One row of the special things.
struct SpecialItem {
  const char* thing;
  const char* flySprite;
  const char* splatSprite;  // empty: keeps its flying picture
  enum Throw { Object, Heavy, Tomato } throwSound;
  const char* hitSound;     // landing on the robot; empty: silent
  const char* missSound;    // landing elsewhere; empty: silent
};
inline constexpr int kKidId = 10;
const std::array<SpecialItem, 11>& specialItemTable();

class StandupThrown : public rt::Instance {
  RT_OBJECT(StandupThrown, rt::Instance, "objStandup_ITEM")
 public:
  static constexpr double kFinalHeight = 220;
  static constexpr double kStartY = 432;
  static constexpr int kDestroyTime = 50;

  std::string target;  // "Bot", "Rand" or "Miss"
  double throwSpeed = 0;
  rt::Path path;
  int default_rotate_speed = 0;
  int rotate_speed = 0;
  int rotate_side = 0;  // 0 counter-clockwise, 1 clockwise, -1 none
  double finalHeight = kFinalHeight;
  int hit = 0;
  int endOfPath = 0;
  int alarme = -1;
  double fallSpeed = 0;
  double alpha = 1;
  int pause = 0;
  double vel_imagem = 0;
  int runside = -1;  // the kid's run: 0 right, 1 left
  std::vector<std::string> throwSoundList;

  void onCreate() override;
  void onStep() override;
  void onDraw() override;
  void onPathEnd() override;
  void onUser(int n) override;  // 0 launch, 1 pause, 2 resume

  // Whether it overlaps the robot where it stands now.
  bool onRobot() const;
  bool isKid() const;

 protected:
  // The member's part of the creation (its picture, sounds and target).
  virtual void memberCreate() = 0;
  // The member's part of the landing; false when the thing is gone.
  virtual bool memberLand() = 0;
  void pickTarget(double botChance, double randChance);

 private:
  void launch();
};

class StandupTomato : public StandupThrown {
  RT_OBJECT(StandupTomato, StandupThrown, "objStandup_Tomato")
 public:
  std::vector<std::string> hitSoundList;
 protected:
  void memberCreate() override;
  bool memberLand() override;
};

class StandupSpecial : public StandupThrown {
  RT_OBJECT(StandupSpecial, StandupThrown, "objStandup_Tomato_Special")
 public:
  int specialItem = 0;
 protected:
  void memberCreate() override;
  bool memberLand() override;
};

class StandupFlower : public StandupThrown {
  RT_OBJECT(StandupFlower, StandupThrown, "objStandup_Flower")
 protected:
  void memberCreate() override;
  bool memberLand() override;
};

}  // namespace velsor
