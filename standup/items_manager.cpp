/*
 * Runs one wave at a time from counters that a user event fills in. onStep counts `timer` up to
 * `itemRate` and calls volley() until `itemTotal` is used up or no spectator is seated. `finish`
 * then holds the wave open until the last thrown instance is gone, when the robot's alarm 1 is set
 * and the counters are cleared.
 */
#include "standup/items_manager.h"

#include "runtime/audio.h"
#include "standup/audience.h"
#include "standup/show_random.h"
#include "standup/standup_bot.h"
#include "standup/thrown_items.h"

namespace velsor {

void StandupItemsManager::onCreate() { visible = false; }

void StandupItemsManager::onUser(int n) {
  if (n == 0) tomatoWave();
  else if (n == 1) flowerWave();
}

void StandupItemsManager::tomatoWave() {
  // n is the number of earlier tomato waves. The first has speed 10, rate 30 and 10 things, none
  // special; the fourth (n = 3) has speed 11.5, rate 18 and 22 things, 3 of them special. From n =
  // 8 the rate is below zero, which means a volley every step.
  const int n = tomatoCounter;
  items = "Tomatoes";
  throwItems = 1;
  finish = 0;
  timer = 0;
  specialList.clear();
  for (int id = 0; id < kKidId; ++id) specialList.push_back(id);
  // The pool is refilled for each tomato wave, but once `kid` is set this id stays out of it.
  if (!kid) specialList.push_back(kKidId);
  itemSpeed = 10 + n / 2.0;
  itemRate = 30 - 4 * n;
  itemNum = 1;
  itemTotal = 10 + 4 * n;
  specialNum = n;
  tomatoCounter += 1;
}

void StandupItemsManager::flowerWave() {
  int c = 1;
  if (StandupBot* b = standupBot()) c = b->combo;
  items = "Flowers";
  throwItems = 1;
  finish = 0;
  timer = 0;
  itemSpeed = 10 + c / 2.0;
  itemRate = 30;
  // Whole-number division: combos 1 to 4 throw one flower at a time, 5 to 9 throw two.
  itemNum = 1 + c / 5;
  itemTotal = 10 + 3 * c;
  specialNum = 0;
}

int StandupItemsManager::takeSpecial() {
  // An empty pool also gives 0, so the result alone does not tell it from a drawn id 0.
  if (specialList.empty()) return 0;
  const int pick = showrand::range(0, static_cast<int>(specialList.size()) - 1);
  const int id = specialList[pick];
  specialList.erase(specialList.begin() + pick);
  if (id == kKidId) kid = 1;
  return id;
}

void StandupItemsManager::volley() {
  for (int k = 0; k < itemNum && itemTotal > 0; ++k) {
    StandupThrown* t = nullptr;
    if (items == "Flowers") {
      t = rt::instanceCreate<StandupFlower>(0, 0);
    } else if (specialNum > 0 && showrand::chance(static_cast<double>(specialNum) / itemTotal)) {
      specialNum -= 1;
      t = rt::instanceCreate<StandupSpecial>(0, 0);
    } else {
      t = rt::instanceCreate<StandupTomato>(0, 0);
    }
    // Set before user event 0, so the speed is already there when the event runs.
    t->throwSpeed = itemSpeed;
    t->onUser(0);
    itemTotal -= 1;
  }
}

void StandupItemsManager::onStep() {
  if (pause) return;
  if (throwItems && StandupAudience::seated().empty()) {
    // Nobody left to throw: the wave ends here.
    throwItems = 0;
    finish = 1;
  }
  if (throwItems && itemTotal > 0) {
    if (timer >= itemRate) {
      timer = 0;
      volley();
    } else {
      timer += 1;
    }
  }
  if (throwItems && itemTotal <= 0) {
    throwItems = 0;
    finish = 1;
    StandupAudience::allQuiet();
    rt::audioStop(rt::sound("sound_laughter_2"));
    rt::audioStop(rt::sound("sound_boo"));
  }
  if (finish && !rt::instanceExists<StandupThrown>()) {
    if (StandupBot* b = standupBot()) {
      b->setAlarm(1, 10);
      b->dangerLight = 0;
      b->dangerLightToggle = 0;
    }
    finish = 0;
    items.clear();
    itemSpeed = 0;
    itemRate = itemNum = itemTotal = timer = 0;
  }
}

}  // namespace velsor
