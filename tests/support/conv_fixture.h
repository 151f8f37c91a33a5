// A headless game for conversation tests: an engine over a temporary asset
// root with the balloon and menu art, stand-ins for `main`, the detective,
// the robot and characters, and the conversation links pointed at them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/engine.h"
#include "runtime/headless.h"
#include "shell/main_obj.h"
#include "support/temp_dir.h"

namespace convtest {

// Every stand-in records when its timers fire.
struct TimerLog {
  struct Entry {
    std::string who;
    int timer;
    uint64_t frame;
  };
  std::vector<Entry> entries;
  // The frame timer n of `who` fired in; 0 when it did not.
  uint64_t firedAt(const std::string& who, int n) const;
  int count(const std::string& who, int n) const;
};
TimerLog& timers();

class StandInMain : public velsor::MainObj {
  RT_OBJECT(StandInMain, velsor::MainObj, "main")
 public:
  void onCreate() override {}
  void onAlarm(int n) override;
  void onKeyPress(rt::Key) override {}
  void onRoomEnd() override {}
};

// A character of the family, as far as conversations see it.
class StandInCharacter : public rt::Instance {
  RT_OBJECT(StandInCharacter, rt::Instance, "testCharacter")
 public:
  std::string name;
  int talked = 0;  // how often it took its talking pose
  void onCreate() override { image_xscale = 2; }
  void onAlarm(int n) override;
  void onDraw() override {}
};

class StandInDetective : public rt::Instance {
  RT_OBJECT(StandInDetective, rt::Instance, "verrin")
 public:
  void onAlarm(int n) override;
  void onDraw() override {}
};

class StandInRobot : public rt::Instance {
  RT_OBJECT(StandInRobot, rt::Instance, "bot")
 public:
  std::string name = "bot";
  void onAlarm(int n) override;
  void onDraw() override {}
};

class StandInObject : public rt::Instance {
  RT_OBJECT(StandInObject, rt::Instance, "testObject")
 public:
  std::string name;
  void onAlarm(int n) override;
  void onDraw() override {}
};

struct ConvFixture : ::testing::Test {
  testsupport::TempDir dir;
  rt::HeadlessBackend backend{1024, 768};
  std::unique_ptr<rt::Engine> engine;
  StandInDetective* detective = nullptr;
  StandInRobot* robot = nullptr;

  void SetUp() override;
  void TearDown() override;

  // A data file under the asset root.
  void write(const std::string& rel, const std::string& text) { dir.write(rel, text); }
  StandInCharacter* character(const std::string& key, double x, double y = 180);
  // The detective at (x, 180) and, unless `withRobot` is false, the robot
  // beside him (hasBot 1).
  void actors(double detX = 400, bool withRobot = true, double botX = 340);
  // A tap somewhere on the floor (press, then release a frame later).
  void tap(double x = 10, double y = 370) { engine->tapAt(x, y); }
  // Frames until every balloon has popped in.
  void settle(int frames = 20) { engine->stepFrames(frames); }
};

// The text shown in the visible balloon ("" when none shows).
std::string shownText();
// A record in the data files' form: lines are (text, code) pairs after the
// opener; the sections follow as written.
std::string record(const std::string& key, int number, const std::string& opener,
                   const std::vector<std::pair<std::string, std::string>>& lines,
                   const std::string& sections = "", bool withOther = true);

}  // namespace convtest
