#include "support/conv_fixture.h"

#include "conversation/balloons.h"
#include "conversation/conv_links.h"
#include "shell/globals.h"

namespace convtest {

// Entries lie in firing order, so this gives the earliest match: a timer logged in frames 12 and
// 40 yields 12. Use count() to see repeats.
uint64_t TimerLog::firedAt(const std::string& who, int n) const {
  for (const Entry& e : entries)
    if (e.who == who && e.timer == n) return e.frame;
  return 0;
}

int TimerLog::count(const std::string& who, int n) const {
  int c = 0;
  for (const Entry& e : entries)
    if (e.who == who && e.timer == n) ++c;
  return c;
}

TimerLog& timers() {
  static TimerLog t;
  return t;
}

namespace {
// Frames are the engine's running count, not counted from when the timer was set, so a test
// compares them with a frame it noted itself.
void note(const std::string& who, int n) { timers().entries.push_back({who, n, rt::frameCount()}); }
}  // namespace

void StandInMain::onAlarm(int n) { note("main", n); }
// Characters and objects log under the name they carry at that moment, so several can be told
// apart. The detective, the robot and `main` use fixed names.
void StandInCharacter::onAlarm(int n) { note(name, n); }
void StandInDetective::onAlarm(int n) { note("verrin", n); }
void StandInRobot::onAlarm(int n) { note("bot", n); }
void StandInObject::onAlarm(int n) { note(name, n); }

void ConvFixture::SetUp() {
  timers().entries.clear();
  velsor::resetGlobals();
  velsor::resetConvLinks();
  std::string m;
  for (const char* s : {"spr_balloon_big_anim", "spr_balloon_med_anim", "spr_balloon_small_anim",
                        "spr_balloonBot_big_anim", "spr_balloonBot_med_anim", "spr_balloonBot_small_anim",
                        "spr_balloon_question_anim"})
    m += std::string("sprite ") + s + " frames=7 w=200 h=80 ox=100 oy=70\n";
  for (const char* s : {"spr_baloon_big", "spr_balloon_med", "spr_balloon_small"})
    m += std::string("sprite ") + s + " frames=2 w=200 h=80 ox=100 oy=70\n";
  m += "sprite spr_balloon_question frames=1 w=480 h=150 ox=240 oy=144\n"
       "sprite spr_arrow frames=3 w=24 h=20 ox=12 oy=0\n"
       "sprite spr_conv_exit frames=1 w=20 h=16 ox=10 oy=8\n"
       "sprite spr_button_up frames=2 w=20 h=16 ox=10 oy=8\n"
       "sprite spr_button_down frames=2 w=20 h=16 ox=10 oy=8\n"
       "sprite spr_interview_EN frames=8 w=256 h=96 ox=128 oy=0\n"
       "sprite spr_interview_PT frames=8 w=256 h=96 ox=128 oy=0\n"
       "sprite spr_interview_bot_EN frames=8 w=256 h=96 ox=128 oy=0\n"
       "sprite spr_interview_super_EN frames=8 w=256 h=96 ox=128 oy=0\n";
  for (const char* s : {"spr_verrinIdle", "spr_verrinIdle_hatless", "spr_verrinConv", "spr_verrinConv_hatless",
                        "spr_verrinPhone_idle", "spr_verrinPhone_talk", "spr_verrinThinking", "spr_verrinSleeping",
                        "spr_bot_idle", "spr_bot_talk", "spr_bot_wc", "spr_pantryBot_talk"})
    m += std::string("sprite ") + s + " frames=8 w=48 h=96 ox=24 oy=96\n";
  m += "font fnt_balloon_conv file=none.ttf size=13\nfont fnt_phone file=none.ttf size=13\n"
       "sound snd_newspaper group=effects len=30\n";
  // The manifest is on disk before the engine over this folder is made and started.
  dir.write("manifest.txt", m);
  rt::Engine::Config cfg;
  cfg.storage = {dir.path(), dir.path()};
  cfg.backend = &backend;
  cfg.seed = 7;
  cfg.firstRoom = "rm_test";
  engine = std::make_unique<rt::Engine>(cfg);
  // The first room is registered under the name given in cfg.firstRoom, and before start().
  engine->registerRoom({"rm_test", 1024, 384, "", nullptr, nullptr});
  for (const char* r : {"rm_gafBar", "rm_police", "rm_dlcAlley", "rm_brianRoom", "set01"})
    engine->registerRoom({r, 1024, 384, "", nullptr, nullptr});
  // A failed assertion returns from SetUp at once and the test body is skipped, so the code below
  // can count on a started engine.
  ASSERT_TRUE(engine->start());
  engine->view() = rt::View{};  // 512 x 384 at the room's left edge
  // Start-up may have changed the globals, so they are reset once more. This has to come before
  // the flags and the player and robot references are set, or it would wipe them.
  velsor::resetGlobals();
  velsor::g.mainMenuMode = 0;
  velsor::g.hasHat = 1;
  rt::Instance* main = engine->create<StandInMain>(0, 0);
  // Persistent, so that it outlives a change to one of the other rooms registered above.
  main->persistent = true;
  // Gives a pointer into the instance itself, valid only as long as that instance lives. Kinds
  // without a name, the detective among them, give null.
  velsor::convLinks().nameOf = [](rt::Instance& i) -> std::string* {
    if (i.is<StandInCharacter>()) return &static_cast<StandInCharacter&>(i).name;
    if (i.is<StandInRobot>()) return &static_cast<StandInRobot&>(i).name;
    if (i.is<StandInObject>()) return &static_cast<StandInObject&>(i).name;
    return nullptr;
  };
  velsor::convLinks().talkPose = [](rt::Instance& i) {
    if (i.is<StandInCharacter>()) ++static_cast<StandInCharacter&>(i).talked;
  };
}

// The globals are reset after the engine is gone, so anything its teardown writes there does not
// reach the next test.
void ConvFixture::TearDown() {
  velsor::resetConvLinks();
  engine.reset();
  velsor::resetGlobals();
}

StandInCharacter* ConvFixture::character(const std::string& key, double x, double y) {
  auto* c = engine->create<StandInCharacter>(x, y);
  c->name = key;
  return c;
}

// Without the robot, `robot` stays null and g.bot and g.hasBot keep their reset values.
void ConvFixture::actors(double detX, bool withRobot, double botX) {
  detective = engine->create<StandInDetective>(detX, 180);
  velsor::g.player = detective;
  if (withRobot) {
    robot = engine->create<StandInRobot>(botX, 180);
    velsor::g.bot = robot;
    velsor::g.hasBot = 1;
  }
}

// Visible balloons with a nonzero `question` are passed over; of the rest, the first in instance
// order wins.
std::string shownText() {
  for (velsor::Baloon* b : rt::instances<velsor::Baloon>())
    if (b->visible && b->question == 0) return b->str;
  return "";
}

// The opener always gets code 0: opener "Hi" with the pair ("Yes", "5") gives the lines Hi, 0,
// Yes, 5. `sections` is pasted in unchanged, so the caller supplies its tabs and line breaks.
std::string record(const std::string& key, int number, const std::string& opener,
                   const std::vector<std::pair<std::string, std::string>>& lines, const std::string& sections,
                   bool withOther) {
  std::string s = "<" + key + ">\n\t<conv" + std::to_string(number) + ">\n\t<lines>\n\t\t" + opener + "\n\t\t0\n";
  for (const auto& [text, code] : lines) s += "\t\t" + text + "\n\t\t" + code + "\n";
  s += "\t</>\n" + sections;
  if (withOther) s += "\t<other>\n\t</>\n";
  return s;
}

}  // namespace convtest
