// A headless engine with the clickable world's art, the detective, the
// robot and stand-ins for `main` and the characters.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/poses.h"
#include "conversation/pending_interfaces.h"
#include "exploration/bot.h"
#include "runtime/engine.h"
#include "runtime/headless.h"
#include "shell/globals.h"
#include "support/pending_stubs.h"
#include "support/temp_dir.h"

namespace worldtest {

// Stands in for `main`: records the timers others arm on it.
class FakeMain : public rt::Instance {
  RT_OBJECT(FakeMain, rt::Instance, "main")
 public:
  void onAlarm(int n) override { fired.push_back(n); }
  void onDraw() override {}
  std::vector<int> fired;
};

// A character of the family with the special poses.
class StandIn : public velsor::Npc, public velsor::CharacterPoses {
  RT_OBJECT(StandIn, velsor::Npc, "npc_standIn")
 public:
  std::vector<int> fired;
  void onAlarm(int n) override { fired.push_back(n); }
};

class StandInObject : public velsor::Interact {
  RT_OBJECT(StandInObject, velsor::Interact, "obj_standIn")
 public:
  std::vector<int> fired;
  void onAlarm(int n) override {
    fired.push_back(n);
    Interact::onAlarm(n);
  }
};

struct WorldFixture : ::testing::Test {
  testsupport::TempDir dir;
  rt::HeadlessBackend backend{1024, 768};
  std::unique_ptr<rt::Engine> engine;
  FakeMain* mainObj = nullptr;
  velsor::Verrin* verrin = nullptr;
  velsor::Bot* bot = nullptr;

  void SetUp() override;
  void TearDown() override { engine.reset(); }

  // Creates the detective at (x, 250) and the robot at (botX, 250).
  void makeActors(double x, double botX);
  StandIn* makeCharacter(const std::string& key, double x, double y = 250);
  StandInObject* makeObject(const std::string& key, double x, double y = 250);
  std::string spriteOf(const rt::Instance* i) const;
  int mainTimer(int n) const { return mainObj->alarm[n]; }
  void step(int n = 1) { engine->stepFrames(n); }
  // How many plays of a sound the audio log holds.
  int plays(const std::string& sound) const;
};

}  // namespace worldtest
