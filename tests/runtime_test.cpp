// The runtime on its own: the order of a frame, timers, rooms and persistence,
// checked references, pointer mapping, audio state, files.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/engine.h"
#include "runtime/headless.h"
#include "runtime/text.h"
#include "support/temp_dir.h"

namespace {

// Drives a headless engine frame by frame and checks what it did from three records: an event log,
// the draw commands of the last frame and the backend's frame counters. Most tests share a fixture
// that writes a small manifest and registers two rooms; the test itself calls start(), creates
// instances, changes them, steps and then asserts. The log below is a global that the probe
// objects append to, so a test clears it just before the frames it wants to judge. Room changes
// and restarts are only requested by their calls and are carried out by the next step. The last
// two suites test digests and text functions without an engine.
std::vector<std::string> gLog;

// Each overridden handler appends "tag:event" to the log, so the log's order is the order in which
// the engine called them. The tag can be set after creation to tell several probes apart. The
// onDraw override only logs, so a probe's sprite serves for animation and hit tests and issues no
// drawing.
class Probe : public rt::Instance {
  RT_OBJECT(Probe, rt::Instance, "probe")
 public:
  std::string tag = "p";
  void onBeginStep() override { gLog.push_back(tag + ":begin"); }
  void onAlarm(int n) override { gLog.push_back(tag + ":alarm" + std::to_string(n)); }
  void onKeyPress(rt::Key k) override { gLog.push_back(tag + ":keypress"); }
  void onGlobalPress() override { gLog.push_back(tag + ":press"); }
  void onStep() override { gLog.push_back(tag + ":step"); }
  void onAnimationEnd() override { gLog.push_back(tag + ":animend"); }
  void onEndStep() override { gLog.push_back(tag + ":endstep"); }
  void onDraw() override { gLog.push_back(tag + ":draw"); }
  void onPostDraw() override { gLog.push_back(tag + ":postdraw"); }
  void onRoomStart() override { gLog.push_back(tag + ":roomstart"); }
  void onRoomEnd() override { gLog.push_back(tag + ":roomend"); }
};

// Calls the parent's handler first, so one step logs "step" and then "childstep" under the same
// tag.
class ChildProbe : public Probe {
  RT_OBJECT(ChildProbe, Probe, "childProbe")
 public:
  void onStep() override {
    Probe::onStep();
    gLog.push_back(tag + ":childstep");
  }
};

// Draws its tag as text, which lets a test recognise the instance in the recorded draw commands or
// change the picture by changing the tag.
class Drawer : public rt::Instance {
  RT_OBJECT(Drawer, rt::Instance, "drawer")
 public:
  void onDraw() override { rt::drawText(x, y, tag); }
  std::string tag;
};

// A headless engine with a tiny manifest.
struct EngineFixture : ::testing::Test {
  testsupport::TempDir dir;
  // The engine is given a plain pointer to this backend. Members are destroyed in reverse order,
  // so declaring the engine last makes it go first, while the backend and the folder still exist.
  rt::HeadlessBackend backend{1024, 768};
  std::unique_ptr<rt::Engine> engine;

  // Builds the engine but does not start it, so that a test can still install a hook that must run
  // during the start. The log is cleared because it outlives each fixture.
  void SetUp() override {
    gLog.clear();
    dir.write("manifest.txt",
              "sprite spr_box frames=4 w=20 h=10 ox=10 oy=10\n"
              "sound snd_beep group=effects len=10\n"
              "sound snd_tune group=music len=100\n"
              "font fnt_main file=fonts/x.ttf size=10\n");
    rt::Engine::Config cfg;
    // The asset root and the user root are the same temporary folder; the manifest written above
    // is found there, and files written by a test are too.
    cfg.storage = {dir.path(), dir.path()};
    cfg.backend = &backend;
    cfg.seed = 42;
    cfg.firstRoom = "rm_a";
    engine = std::make_unique<rt::Engine>(cfg);
    engine->registerRoom({"rm_a", 1024, 384, "", nullptr, nullptr});
    engine->registerRoom({"rm_b", 2048, 384, "", nullptr, nullptr});
  }
  void start() { ASSERT_TRUE(engine->start()); }
};

TEST_F(EngineFixture, OneFrameRunsItsEventsInOrder) {
  start();
  auto* p = engine->create<Probe>(0, 0);
  p->sprite_index = rt::sprite("spr_box");
  // The strip has 4 frames, so a speed of 4 takes the index from 0 to 4 in one step, past the end.
  p->image_speed = 4;  // wraps every frame
  p->setAlarm(0, 1);
  engine->keyDown(rt::Key::Escape);
  engine->pointerDownAt(5, 5);
  gLog.clear();
  engine->step();
  // The whole log is compared, so an additional or repeated event fails the test just as a wrong
  // order does.
  std::vector<std::string> want = {"p:begin", "p:alarm0",   "p:keypress", "p:press",
                                   "p:step",  "p:animend",  "p:endstep",  "p:draw",
                                   "p:postdraw"};
  EXPECT_EQ(gLog, want);
}

TEST_F(EngineFixture, ChildExtendsParentAndQueriesIncludeTheFamily) {
  start();
  engine->create<Probe>(0, 0)->tag = "a";
  auto* c = engine->create<ChildProbe>(0, 0);
  c->tag = "b";
  gLog.clear();
  engine->step();
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "b:step"), gLog.end());
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "b:childstep"), gLog.end());
  // Counting by class includes derived classes: the base query finds both instances, the child
  // query only the one.
  EXPECT_EQ(rt::instanceNumber<Probe>(), 2u);
  EXPECT_EQ(rt::instanceNumber<ChildProbe>(), 1u);
  EXPECT_TRUE(c->is<Probe>());
}

// Another family's object that carries the name "probe", as the tests'
// stand-ins carry the names of the game's objects.
class OtherProbe : public rt::Instance {
  RT_OBJECT(OtherProbe, rt::Instance, "probe")
};

TEST_F(EngineFixture, FindersByClassAndByNameKeepCreationOrderAndDropTheDestroyed) {
  start();
  EXPECT_TRUE(rt::instancesNamed("probe").empty());
  EXPECT_EQ(rt::instanceNamed("nothing"), nullptr);
  auto* a = engine->create<Probe>(0, 0);
  auto* d = engine->create<Drawer>(0, 0);
  auto* other = engine->create<OtherProbe>(0, 0);
  auto* c = engine->create<ChildProbe>(0, 0);
  auto* b = engine->create<Probe>(0, 0);
  // Being persistent, this one instance must survive the room change further down, but not the
  // restart at the end.
  b->persistent = true;
  using List = std::vector<rt::Instance*>;
  auto asList = [](const auto& v) { return List(v.begin(), v.end()); };
  EXPECT_EQ(asList(rt::instances<Probe>()), (List{a, c, b}));
  EXPECT_EQ(rt::instanceFirst<ChildProbe>(), c);
  // The lookup by name adds the unrelated class that shares the name, and keeps it at its place in
  // creation order; the lookup by class above leaves it out.
  EXPECT_EQ(rt::instancesNamed("probe"), (List{a, other, c, b}));
  EXPECT_EQ(rt::instancesNamed("childProbe"), (List{c}));
  EXPECT_EQ(rt::instanceNamed("drawer"), d);
  EXPECT_TRUE(rt::isNamed(*c, "probe"));
  EXPECT_TRUE(rt::isNamed(*other, "probe"));
  EXPECT_FALSE(rt::isNamed(*d, "probe"));
  EXPECT_FALSE(rt::isNamed(*a, "childProbe"));
  EXPECT_EQ(asList(rt::instances<rt::Instance>()), (List{a, d, other, c, b}));

  // Destroyed instances leave every query at once, not at the frame's end.
  const uint64_t before = rt::Engine::instancesVersion();
  rt::instanceDestroy(a);
  EXPECT_NE(rt::Engine::instancesVersion(), before);
  EXPECT_EQ(asList(rt::instances<Probe>()), (List{c, b}));
  EXPECT_EQ(rt::instanceNamed("probe"), other);
  EXPECT_EQ(rt::instanceNumber<Probe>(), 2u);
  // The step after a destroy must leave the result as it was: the instance was already out of the
  // lists before the frame ran.
  engine->step();
  EXPECT_EQ(asList(rt::instances<Probe>()), (List{c, b}));
  // Read only after the destroyed instance has been dealt with, so that the next, idle frame has
  // no reason to change the version.
  const uint64_t settled = rt::Engine::instancesVersion();
  engine->step();
  EXPECT_EQ(rt::Engine::instancesVersion(), settled) << "a frame that makes and destroys nothing";

  // Made after a destroy, an instance comes last; a room change takes the
  // room's instances out of every list.
  auto* e = engine->create<ChildProbe>(0, 0);
  EXPECT_EQ(asList(rt::instances<Probe>()), (List{c, b, e}));
  // Removes every instance of that name, c as well as the new e, which leaves only b.
  rt::instanceDestroyNamed("childProbe");
  EXPECT_EQ(asList(rt::instances<Probe>()), (List{b}));
  // Not persistent, so the room change has a probe to drop while b stays.
  engine->create<Probe>(0, 0);
  rt::gotoRoom("rm_b");
  engine->step();
  EXPECT_EQ(asList(rt::instances<Probe>()), (List{b}));
  EXPECT_EQ(rt::instancesNamed("probe"), (List{b}));
  EXPECT_EQ(rt::instanceNumber<Drawer>(), 0u);
  rt::restartGame();
  engine->step();
  EXPECT_FALSE(rt::instanceExists<Probe>());
  EXPECT_TRUE(rt::instancesNamed("probe").empty());
}

TEST_F(EngineFixture, TimersCountFramesReplaceAndCancel) {
  start();
  auto* p = engine->create<Probe>(0, 0);
  p->setAlarm(3, 5);
  engine->stepFrames(2);
  // Two of the five frames have passed. If the old count went on, it would fire on the third of
  // the next four frames; the new one fires on the fifth.
  p->setAlarm(3, 5);  // re-arming replaces the running count
  gLog.clear();
  engine->stepFrames(4);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "p:alarm3"), 0);
  engine->step();
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "p:alarm3"), 1);
  p->setAlarm(1, 3);
  // A negative count disarms the timer that was just set.
  p->setAlarm(1, -1);
  gLog.clear();
  engine->stepFrames(5);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "p:alarm1"), 0);
  // Runs the handler at once, with no timer armed and no frame stepped.
  p->runAlarm(7);
  EXPECT_EQ(gLog.back(), "p:alarm7");
}

// A timer armed from a timer event runs its full count, whether it belongs to
// the same instance or to one created before or after it.
class Chain : public rt::Instance {
  RT_OBJECT(Chain, rt::Instance, "chain")
 public:
  std::vector<rt::Instance*> others;
  // Frame numbers at which each timer fired, indexed by the timer's number; only timers 0 to 2 may
  // be used on this class.
  std::vector<uint64_t> fired[3];
  void onAlarm(int n) override {
    fired[n].push_back(rt::frameCount());
    if (n == 0) {
      setAlarm(1, 5);
      for (rt::Instance* o : others) o->setAlarm(2, 5);
    }
  }
};

TEST_F(EngineFixture, TimersArmedByTimerEventsRunTheirFullCount) {
  start();
  auto* early = engine->create<Chain>(0, 0);
  auto* a = engine->create<Chain>(0, 0);
  auto* late = engine->create<Chain>(0, 0);
  // The instance that arms the others stands between them in creation order, so one target comes
  // before it in the frame's timer pass and the other after it.
  a->others = {early, late};
  a->setAlarm(0, 1);
  engine->step();
  ASSERT_EQ(a->fired[0].size(), 1u);
  const uint64_t f0 = a->fired[0][0];
  // Five frames reach the due frame and the sixth shows that nothing fires again, since the whole
  // list of firings is compared.
  engine->stepFrames(6);
  for (Chain* c : {early, late}) ASSERT_EQ(c->fired[2], std::vector<uint64_t>{f0 + 5});
  ASSERT_EQ(a->fired[1], std::vector<uint64_t>{f0 + 5});

  // A timer due this frame that an earlier event of the frame re-arms does
  // not run now: it runs its new count.
  late->setAlarm(2, 1);
  // Both timers are due in the same frame, and this instance was created before the other, so its
  // handler re-arms the other's timer first. The count must still read 5 afterwards: the frame
  // that set it does not count it down.
  a->setAlarm(0, 1);
  engine->step();
  EXPECT_EQ(late->fired[2].size(), 1u);
  EXPECT_EQ(late->alarm[2], 5);
}

TEST_F(EngineFixture, RoomChangeAtFrameEndKeepsPersistentInstances) {
  start();
  auto* keep = engine->create<Probe>(0, 0);
  keep->tag = "keep";
  keep->persistent = true;
  auto* gone = engine->create<Probe>(0, 0);
  gone->tag = "gone";
  // Checked references are used because the plain pointer to the dropped instance must not be
  // followed once the step has run.
  rt::Ref<Probe> keepRef(keep), goneRef(gone);
  gLog.clear();
  rt::gotoRoom("rm_b");
  EXPECT_EQ(rt::roomName(), "rm_a");  // not before the frame ends
  engine->step();
  EXPECT_EQ(rt::roomName(), "rm_b");
  EXPECT_EQ(rt::roomWidth(), 2048);
  EXPECT_TRUE(keepRef);
  EXPECT_FALSE(goneRef);
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "gone:roomend"), gLog.end());
  EXPECT_NE(std::find(gLog.begin(), gLog.end(), "keep:roomstart"), gLog.end());
}

TEST_F(EngineFixture, RefsNeverReachADestroyedInstance) {
  start();
  auto* p = engine->create<Probe>(0, 0);
  rt::Ref<Probe> r(p);
  rt::Ref<> any(p);
  EXPECT_EQ(r.get(), p);
  rt::instanceDestroy(p);
  // The reference is already empty although the instance is not freed until the next step.
  EXPECT_EQ(r.get(), nullptr);
  EXPECT_FALSE(any);
  engine->step();  // freed now
  EXPECT_EQ(r.get(), nullptr);
  // A reference of the wrong type gives nothing.
  auto* d = engine->create<Drawer>(0, 0);
  // An untyped reference to a Drawer is turned into a typed one; the mismatch shows up as null
  // from get().
  rt::Ref<Probe> wrong{rt::Ref<>(d)};
  EXPECT_EQ(wrong.get(), nullptr);
}

TEST_F(EngineFixture, DrawOrderFollowsDepthAndVisibility) {
  start();
  auto* back = engine->create<Drawer>(0, 0);
  back->tag = "back";
  // A larger depth is drawn earlier and so lies further back: 10 comes before -5.
  back->depth = 10;
  auto* front = engine->create<Drawer>(0, 0);
  front->tag = "front";
  front->depth = -5;
  auto* hidden = engine->create<Drawer>(0, 0);
  hidden->tag = "hidden";
  hidden->visible = false;
  engine->step();
  std::vector<std::string> drawn;
  for (auto& c : engine->lastFrameCommands()) drawn.push_back(c.text);
  EXPECT_EQ(drawn, (std::vector<std::string>{"back", "front"}));
}

// The desktop backend renders a frame only when its picture is not the one
// the window already shows; the headless backend counts those frames.
class Box : public rt::Instance {
  RT_OBJECT(Box, rt::Instance, "box")
};

TEST_F(EngineFixture, OnlyAFrameWithAnotherPictureIsNew) {
  start();
  auto* box = engine->create<Box>(100, 100);
  box->sprite_index = rt::sprite("spr_box");
  box->image_speed = 0.25;  // the shown frame changes every fourth frame
  auto* label = engine->create<Drawer>(10, 10);
  label->tag = "hello";
  auto* other = engine->create<Drawer>(10, 30);
  other->tag = "x";
  gLog.clear();
  engine->stepFrames(3);
  // The one change counted is the first picture itself. After three frames the index is 0.75,
  // which still shows frame 0; the fourth frame brings it to 1.
  EXPECT_EQ(backend.framesChanged, 1) << "the frame index is still 0";
  engine->step();
  EXPECT_EQ(backend.framesChanged, 2) << "frame 1 of the strip";
  // Stops the animation, so that from here on only the cases can change the picture.
  box->image_speed = 0;

  struct Case {
    const char* what;
    std::function<void()> change;
    bool seen;
  };
  // The cases run in order on the same scene, and each starts from what the earlier ones left, so
  // moving one can alter what another tests.
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"a text", [&] { label->tag = "hullo"; }, true},
      {"a move by a pixel", [&] { box->x += 1; }, true},
      {"the view", [] { rt::view().x += 1; }, true},
      {"the alpha", [&] { box->image_alpha = 0.5; }, true},
      {"the colour", [&] { box->image_blend = rt::c_red; }, true},
      {"the scale's sign", [&] { box->image_xscale = -1; }, true},
      {"the window", [&] { backend.setWindowSize(800, 600); }, true},
      {"hidden", [&] { label->visible = false; }, true},
      {"a second drawing of the same", [&] { engine->create<Drawer>(10, 30)->tag = "x"; }, true},
      {"the depth alone, order kept", [&] { box->depth = 3; }, false},
      {"only the frame's fraction", [&] { box->image_index += 0.2; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = backend.framesChanged;
    c.change();
    // A visible change must count once, not three times: the second and third frames show the same
    // picture as the first.
    engine->stepFrames(3);
    EXPECT_EQ(backend.framesChanged - before, c.seen ? 1 : 0);
  }
  // The 4 frames before the loop plus 3 for each of the 12 cases make 40, whether or not the
  // picture changed.
  EXPECT_EQ(backend.framesRendered, 4 + 3 * static_cast<int>(std::size(cases))) << "every frame reaches the backend";
}

TEST_F(EngineFixture, PointerMapsWindowToRoomThroughTheView) {
  start();
  engine->view() = rt::View{100, 0, 512, 384, 512, 384};
  engine->step();
  engine->pointerDownAt(300, 200);
  engine->step();
  EXPECT_NEAR(rt::mouseX(), 300, 1e-6);
  EXPECT_NEAR(rt::mouseY(), 200, 1e-6);
  EXPECT_TRUE(rt::mousePressed());
  // The press lasts a single frame, while the held state stays on because the pointer was not
  // released.
  engine->step();
  EXPECT_FALSE(rt::mousePressed());
  EXPECT_TRUE(rt::mouseHeld());
  // An instance box at scale 2 with its origin.
  auto* p = engine->create<Probe>(300, 200);
  p->sprite_index = rt::sprite("spr_box");
  p->image_xscale = p->image_yscale = 2;
  // The box is 20 by 10 with its origin at 10, 10. At scale 2 around 300, 200 it spans x 280 to
  // 320 and y 180 to 200, so 281, 181 is inside and x 279 is outside.
  EXPECT_TRUE(p->containsPoint(281, 181));
  EXPECT_FALSE(p->containsPoint(279, 190));
  p->image_xscale = -2;  // mirrored: the box swings to the other side
  // With the origin in the middle of the width, the mirrored box covers x 280 to 320 again, but
  // its edges are computed in reverse order; a test that expected left before right would find no
  // point inside.
  EXPECT_TRUE(p->containsPoint(319, 190));
}

TEST_F(EngineFixture, AudioGainBelongsToTheAssetAndRamps) {
  start();
  rt::SoundId beep = rt::sound("snd_beep"), tune = rt::sound("snd_tune");
  // Set before the sound plays, the gain must still apply to the later playback, as the play log
  // shows.
  rt::audioSetGain(tune, 0.5, 0);
  rt::audioPlay(tune, 1, true);
  EXPECT_TRUE(rt::audioIsPlaying(tune));
  EXPECT_DOUBLE_EQ(engine->playLog().back().gain, 0.5);
  rt::audioSetGain(tune, 0, 1000);  // 30 frames
  engine->stepFrames(15);
  // Halfway through the ramp from 0.5 to 0 the gain is 0.25. The tolerance allows for one frame of
  // the ramp, about 0.017.
  EXPECT_NEAR(rt::audioGain(tune), 0.25, 0.02);
  engine->stepFrames(15);
  EXPECT_DOUBLE_EQ(rt::audioGain(tune), 0);
  EXPECT_TRUE(rt::audioIsPlaying(tune));  // silent, still playing
  rt::audioPlay(beep, 1, false);
  // The manifest gives this sound a length of 10 frames, so it still plays after nine and has
  // ended after the tenth.
  engine->stepFrames(9);
  EXPECT_TRUE(rt::audioIsPlaying(beep));
  engine->step();
  EXPECT_FALSE(rt::audioIsPlaying(beep));  // a one-shot ends after its length
  rt::audioPause(tune);
  // A paused sound counts as playing; code that needs to know whether it is heard must also ask
  // for the paused state.
  EXPECT_TRUE(rt::audioIsPlaying(tune));
  EXPECT_TRUE(rt::audioIsPaused(tune));
  rt::audioStopAll();
  EXPECT_FALSE(rt::audioIsPlaying(tune));
}

TEST_F(EngineFixture, MissingAssetsAreRememberedNotFatal) {
  start();
  rt::SpriteId s = rt::sprite("spr_nothing");
  EXPECT_FALSE(s.valid());
  // Drawing or playing an id that was not found must do no harm; the name is kept in the missing
  // set for a later check.
  rt::drawSprite(s, 0, 0, 0);
  rt::audioPlay(rt::sound("snd_nothing"), 1, false);
  EXPECT_EQ(engine->assets().missing().count("spr_nothing"), 1u);
  EXPECT_EQ(engine->assets().missing().count("snd_nothing"), 1u);
}

TEST_F(EngineFixture, RandomIsSeededAndInclusive) {
  start();
  rt::randomSeed(7);
  std::vector<int> a;
  for (int i = 0; i < 20; ++i) a.push_back(rt::irandomRange(2, 12));
  // The same seed must give the same 20 draws again.
  rt::randomSeed(7);
  std::vector<int> b;
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 20; ++i) b.push_back(rt::irandomRange(2, 12));
  EXPECT_EQ(a, b);
  // With 11 possible values, 2000 draws make missing either end practically impossible, and the
  // seed makes the outcome the same on every run.
  for (int i = 0; i < 2000; ++i) {
    int v = rt::irandomRange(2, 12);
    ASSERT_GE(v, 2);
    ASSERT_LE(v, 12);
    sawLow |= v == 2;
    sawHigh |= v == 12;
  }
  EXPECT_TRUE(sawLow && sawHigh);
}

TEST_F(EngineFixture, RestartRebuildsFromTheFirstRoom) {
  int starts = 0;
  // Installed before start(), because the first start already calls it; the restart makes the
  // second call.
  engine->setGameStartHook([&] { ++starts; });
  start();
  auto* p = engine->create<Probe>(0, 0);
  // Persistence carries an instance through a room change, but a restart removes it too.
  p->persistent = true;
  rt::gotoRoom("rm_b");
  engine->step();
  rt::restartGame();
  engine->step();
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(rt::roomName(), "rm_a");
  EXPECT_EQ(rt::instanceNumber<Probe>(), 0u);
}

TEST_F(EngineFixture, PathsMoveAndEnd) {
  start();
  // Counts the path's end, which must be reported exactly once, on the frame that reaches the last
  // point.
  struct Walker : Probe {
    int ended = 0;
    void onPathEnd() override { ++ended; }
  };
  auto* w = engine->create<Walker>(0, 0);
  rt::Path path;
  path.points = {{0, 0, 100}, {100, 0, 100}};
  // At 10 pixels a frame the 100-pixel path is half done after 5 frames, at x 50, and finished
  // after 10.
  rt::pathStart(w, path, 10);
  engine->stepFrames(5);
  EXPECT_NEAR(w->x, 50, 1e-6);
  engine->stepFrames(5);
  EXPECT_EQ(w->ended, 1);
  EXPECT_NEAR(w->x, 100, 1e-6);
  EXPECT_FALSE(rt::pathRunning(w));
}

// --- Files ----------------------------------------------------------------------------

TEST_F(EngineFixture, PathsStayInsideTheirRoots) {
  start();
  // A leading "assets/" is optional: both spellings give the same file under the asset root.
  EXPECT_EQ(rt::assetPath("assets/convs/a.gm"), dir.path() + "/convs/a.gm");
  EXPECT_EQ(rt::assetPath("convs/a.gm"), dir.path() + "/convs/a.gm");
  // A path that climbs out of the root, or is absolute, gives an empty string instead of a path.
  EXPECT_EQ(rt::assetPath("../etc/passwd"), "");
  EXPECT_EQ(rt::assetPath("/etc/passwd"), "");
  EXPECT_EQ(rt::userPath("settings.ini"), dir.path() + "/settings.ini");
  EXPECT_EQ(rt::userPath("../settings.ini"), "");
  // User files are bare names, so even a harmless subfolder is refused.
  EXPECT_EQ(rt::userPath("a/b"), "");
}

TEST_F(EngineFixture, TextReaderHandlesLineEnds) {
  start();
  dir.write("t.txt", "one\r\ntwo 2.5 x\nthree");
  rt::TextReader r;
  ASSERT_TRUE(r.open(dir.file("t.txt")));
  EXPECT_EQ(r.readLine(), "one");
  EXPECT_EQ(r.readString().substr(0, 3), "two");
  // readString stops at the line end without passing it; without this call the next readLine would
  // not return the third line.
  r.nextLine();
  EXPECT_EQ(r.readLine(), "three");
  // The last line has no line end, and reading it must still bring the reader to the end of the
  // file.
  EXPECT_TRUE(r.eof());
  dir.write("n.txt", "  42 rest\n");
  ASSERT_TRUE(r.open(dir.file("n.txt")));
  EXPECT_DOUBLE_EQ(r.readReal(), 42);
  // The number's leading blanks are skipped, but the blank after it stays and becomes part of the
  // string.
  EXPECT_EQ(r.readString(), " rest");
  EXPECT_FALSE(r.open(dir.file("missing.txt")));
}

TEST_F(EngineFixture, IniKeepsOtherSectionsAndSurvivesGarbage) {
  start();
  dir.write("s.ini", "[Settings]\nlanguage=\"PT\"\nmusicVolume=0.5\n[Axs]\nET=\"abcd\"\n");
  {
    rt::IniFile ini(dir.file("s.ini"));
    EXPECT_EQ(ini.readString("Settings", "language", "x"), "PT");
    EXPECT_DOUBLE_EQ(ini.readReal("Settings", "musicVolume", 1), 0.5);
    ini.writeReal("Settings", "soundsVolume", 0.3);
    // The file is read back through a second object below, so the new value must have reached the
    // disk here, along with the section that was not touched.
    ASSERT_TRUE(ini.close());
  }
  rt::IniFile again(dir.file("s.ini"));
  EXPECT_EQ(again.readString("Axs", "ET", ""), "abcd");
  EXPECT_DOUBLE_EQ(again.readReal("Settings", "soundsVolume", 1), 0.3);
  EXPECT_FALSE(rt::fileExists(dir.file("s.ini.tmp")));

  // Control bytes, a NUL, a broken header and a key with no name before the
  // real section, whose value is no number.
  const char garbage[] = "\x01\x02\0[Sett\nmusicVolume=abc\n=\n[Settings]\nmusicVolume=abc\n";
  // The length is passed explicitly because the text holds a NUL: built from the pointer alone,
  // the string would end after two bytes. The minus 1 drops only the literal's own terminator.
  dir.write("bad.ini", std::string(garbage, sizeof garbage - 1));
  rt::IniFile bad(dir.file("bad.ini"));
  ASSERT_TRUE(bad.keyExists("Settings", "musicVolume"));
  // Two different defaults show that an unreadable number yields the caller's default and not a
  // fixed value.
  EXPECT_DOUBLE_EQ(bad.readReal("Settings", "musicVolume", 1), 1);
  EXPECT_DOUBLE_EQ(bad.readReal("Settings", "musicVolume", 0.25), 0.25);
  EXPECT_EQ(bad.readString("Settings", "language", "def"), "def");
}

TEST(Md5, KnownDigests) {
  EXPECT_EQ(rt::md5String(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(rt::md5String("The quick brown fox jumps over the lazy dog"),
            "9e107d9d372bb6826bd81d3542a419d6");
  // 1000 bytes fill fifteen 64-byte blocks and part of another, so this covers carrying the state
  // from block to block as well as the padding.
  EXPECT_EQ(rt::md5String(std::string(1000, 'a')), "cabe45dcc9ae5b66ba86600cca6b8ba8");
}

TEST(Utf8, CountsCharactersNotBytes) {
  // Seven characters in eight bytes, since the accented letter takes two.
  EXPECT_EQ(rt::utf8Length("Polícia"), 7u);
  // The emoji lies beyond the 16-bit range, so the round trip fails if a character is cut to 16
  // bits.
  EXPECT_EQ(rt::fromU32(rt::toU32("ação €😀")), "ação €😀");
  // The start index counts characters from zero: index 1 is the second letter.
  EXPECT_EQ(rt::utf8Substr("ação", 1, 2), "çã");
}

}  // namespace
