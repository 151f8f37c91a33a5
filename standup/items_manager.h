// The waves of thrown things (`objStandup_ItemsManager`): a tomato wave after
// a missed punchline, bigger and with more special things each time, and a
// flower wave after a landed punchline at the top of the meter, bigger with
// the combo. It throws one volley every so many frames and, once the last
// thing has gone, sends the robot back to the microphone.
#pragma once

#include <string>
#include <vector>

#include "runtime/engine.h"

namespace velsor {

class StandupItemsManager : public rt::Instance {
  RT_OBJECT(StandupItemsManager, rt::Instance, "objStandup_ItemsManager")
 public:
  std::string items;  // "Tomatoes", "Flowers" or "" between waves
  int throwItems = 0;
  int finish = 0;
  double itemSpeed = 0;
  int itemRate = 0;
  int itemNum = 0;
  int itemTotal = 0;
  int specialNum = 0;
  int timer = 0;
  int tomatoCounter = 0;
  int kid = 0;
  std::vector<int> specialList;
  int pause = 0;

  void onCreate() override;
  void onStep() override;
  void onUser(int n) override;  // 0 tomato wave, 1 flower wave
  void onDraw() override {}

  // Takes a random id out of the pool of special things.
  int takeSpecial();

 private:
  void tomatoWave();
  void flowerWave();
  void volley();
};

}  // namespace velsor
