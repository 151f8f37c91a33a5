// A headless engine with the clickable world's art, the real detective and
// robot, members of the character family, stand-ins for `main` and the
// objects, and the conversation engine linked to the world as the game
// links it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/npc.h"
#include "characters/poses.h"
#include "conversation/balloons.h"
#include "conversation/interact.h"
#include "conversation/uniconv.h"
#include "exploration/bot.h"
#include "exploration/verrin.h"
#include "runtime/engine.h"
#include "runtime/headless.h"
#include "shell/globals.h"
#include "shell/main_obj.h"
#include "support/temp_dir.h"

namespace worldtest {

// Stands in for `main`: records the timers others arm on it, and does
// nothing else.
class FakeMain : public velsor::MainObj {
  RT_OBJECT(FakeMain, velsor::MainObj, "main")
 public:
  void onCreate() override {}
  void onAlarm(int n) override { fired.push_back(n); }
  void onKeyPress(rt::Key) override {}
  void onRoomEnd() override {}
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

// The animation section of a record: (line index, cue name) pairs.
std::string animations(const std::vector<std::pair<std::string, std::string>>& cues);

struct WorldFixture : ::testing::Test {
  testsupport::TempDir dir;
  rt::HeadlessBackend backend{1024, 768};
  std::unique_ptr<rt::Engine> engine;
  FakeMain* mainObj = nullptr;
  velsor::Verrin* verrin = nullptr;
  velsor::Bot* bot = nullptr;

  void SetUp() override;
  void TearDown() override;

  // Creates the detective at (x, 250) and the robot at (botX, 250).
  void makeActors(double x, double botX);
  StandIn* makeCharacter(const std::string& key, double x, double y = 250);
  StandInObject* makeObject(const std::string& key, double x, double y = 250);
  std::string spriteOf(const rt::Instance* i) const;
  int mainTimer(int n) const { return mainObj->alarm[n]; }
  void step(int n = 1) { engine->stepFrames(n); }
  // How many plays of a sound the audio log holds.
  int plays(const std::string& sound) const;
  // How often a stand-in of conversation/world_seams_stub.cpp noted a call
  // that begins with `call` ("showStoryPicture spr_chutlu_img").
  int seamCalls(const std::string& call) const;
  // Writes the English conversation file of an act (records made with
  // convtest::record).
  void writeActConversations(int act, const std::string& records);
  // The text of the visible balloon ("" when none shows).
  std::string shown() const;
};

}  // namespace worldtest
