// Input however fast: a press and its release that come within one frame
// (a touchpad tap, a quick click, a key tapped and let go at once) click
// once, on the title, on the menu's buttons, on the credit roll and on the
// floor; the runtime's queue shows such a pair over two frames.
#include <gtest/gtest.h>

#include "exploration/verrin.h"
#include "runtime/engine.h"
#include "runtime/headless.h"
#include "shell/globals.h"
#include "shell/options.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"
#include "support/temp_dir.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

// --- The runtime's queue ----------------------------------------------------------------

struct Seen : rt::Instance {
  RT_OBJECT(Seen, rt::Instance, "seen")
 public:
  // One bar per frame, so "Ph|R|" reads as a press already held in the first frame and a release
  // alone in the second.
  std::string log;
  // The order of these checks fixes the order of letters within a frame, mouse before key, and the
  // expected strings below depend on it.
  void onStep() override {
    log += rt::mousePressed() ? "P" : "";
    log += rt::mouseHeld() ? "h" : "";
    log += rt::mouseReleased() ? "R" : "";
    log += rt::keyPressed(rt::Key::Space) ? "k" : "";
    log += rt::keyHeld(rt::Key::Space) ? "s" : "";
    log += rt::keyReleased(rt::Key::Space) ? "K" : "";
    log += "|";
  }
};

struct Queue : ::testing::Test {
  testsupport::TempDir dir;
  // Declared before the engine so that it is destroyed after it: the engine is handed a raw
  // pointer to this backend.
  rt::HeadlessBackend backend{1024, 768};
  std::unique_ptr<rt::Engine> engine;
  Seen* seen = nullptr;
  void SetUp() override {
    rt::Engine::Config cfg;
    cfg.storage = {dir.path(), dir.path()};
    cfg.backend = &backend;
    cfg.firstRoom = "rm";
    engine = std::make_unique<rt::Engine>(cfg);
    engine->registerRoom({"rm", 1024, 384, "", nullptr, nullptr});
    ASSERT_TRUE(engine->start());
    seen = engine->create<Seen>(0, 0);
  }
  // Injecting only queues the event. The log shows nothing of it until frames are stepped, which
  // lets a case put several events before one frame.
  void down() { engine->injectEvent({rt::InputEvent::PointerDown, 10, 10, rt::Key::None}); }
  void up() { engine->injectEvent({rt::InputEvent::PointerUp, 10, 10, rt::Key::None}); }
  void move(double x) { engine->injectEvent({rt::InputEvent::PointerMove, x, 10, rt::Key::None}); }
};

TEST_F(Queue, APressAndReleaseInOneFrameShowOverTwoFrames) {
  struct Case {
    const char* name;
    std::function<void(Queue&)> events;
    const char* frames;
  } cases[] = {
      {"a quick click", [](Queue& q) { q.down(); q.up(); }, "Ph|R|"},
      {"two quick clicks", [](Queue& q) { q.down(); q.up(); q.down(); q.up(); }, "Ph|R|Ph|R|"},
      {"a key tapped", [](Queue& q) { q.engine->keyDown(rt::Key::Space); q.engine->keyUp(rt::Key::Space); }, "ks|K|"},
      {"a click and a key tap", [](Queue& q) {
         // The key goes down between the button's press and release, yet both presses show in the
         // first frame and both releases in the second.
         q.down(); q.engine->keyDown(rt::Key::Space); q.up(); q.engine->keyUp(rt::Key::Space); }, "Phks|RK|"},
      {"a click dragged", [](Queue& q) { q.down(); q.move(50); q.move(60); q.up(); }, "Ph|R|"},
      {"a release with no press", [](Queue& q) { q.up(); }, "|"},
  };
  // The engine and the logging instance live on through all the cases, so each case must leave the
  // queue empty and nothing held for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen->log.clear();
    c.events(*this);
    engine->stepFrames(4);
    // Pads the expectation to the four frames stepped: "Ph|R|" has two bars and becomes "Ph|R|||",
    // so a late or repeated click would show as extra letters. A case may name four frames at
    // most, or the padding count would turn negative.
    EXPECT_EQ(seen->log, std::string(c.frames) + std::string(4 - std::count(c.frames, c.frames + strlen(c.frames), '|'), '|'));
  }
}

TEST_F(Queue, AFloodIsBoundedAndLeavesNoButtonHeld) {
  for (int i = 0; i < 5000; ++i) {
    down();
    move(i);
    up();
  }
  // 15000 events went in without a frame between them. The limit is the cap plus one event for
  // each of the 5000 rounds, so the queue may pass the cap itself.
  EXPECT_LE(engine->queuedEvents(), rt::Engine::kMaxQueuedEvents + 5000);
  // Two frames for each event of the cap, since a press and its release may need a frame each.
  engine->stepFrames(2 * static_cast<int>(rt::Engine::kMaxQueuedEvents));
  EXPECT_EQ(engine->queuedEvents(), 0u);
  // The last event injected was a release, so a drained queue must end with the button up.
  EXPECT_FALSE(rt::mouseHeld());
}

// --- In the game ---------------------------------------------------------------------

bool titleUp(GameBoot& game) {
  game.step();
  game.engine().tapAt(5, 5);  // past the splash
  // A result of 0 or more counts as success here. The title must exist and also accept clicks, as
  // a click sent earlier would not test the menu opening.
  return game.stepUntil([] {
    auto* t = rt::instanceFirst<Title>();
    return t && t->clickAllowed == 1;
  }, 600) >= 0;
}

TEST(QuickInput, AQuickClickOrKeyTapOpensTheMenuFromTheTitle) {
  // Each pass boots its own game, so the second input also starts from the title and not from the
  // menu the first one opened.
  for (bool key : {false, true}) {
    SCOPED_TRACE(key ? "key" : "click");
    GameBoot game;
    ASSERT_TRUE(titleUp(game));
    if (key) {
      game.engine().keyDown(rt::Key::Enter);
      game.engine().keyUp(rt::Key::Enter);
      game.step();
    } else {
      // The view's left edge is added because the click is given in room coordinates.
      testsupport::quickClickAt(game, rt::view().x + 300, 200);
    }
    EXPECT_GE(game.stepUntil([] { return rt::instanceNamedExists("button_newGame"); }, 30), 0);
  }
}

TEST(QuickInput, AQuickClickOnAMenuButtonActsOnce) {
  GameBoot game;
  ASSERT_TRUE(testsupport::toMainMenu(game));
  game.step(30);
  testsupport::quickClickOn(game, rt::instanceFirst<ButtonOptionsMenu>());
  ASSERT_GE(game.stepUntil([] { return rt::instanceExists<VolumeMusicDown>(); }, 20), 0);
  EXPECT_EQ(rt::instanceNumber<OptionsTitles>(), 2u);  // one screen, not two
  // Two quick clicks on minus before one frame: two steps down.
  double l, t, r, b;
  ASSERT_TRUE(rt::instanceFirst<VolumeMusicDown>()->bbox(l, t, r, b));
  for (int i = 0; i < 2; ++i) {
    game.engine().pointerDownAt((l + r) / 2, (t + b) / 2);
    game.engine().pointerUpAt((l + r) / 2, (t + b) / 2);
  }
  // The two pairs take four frames to play out, as "Ph|R|Ph|R|" does in the queue test, so five
  // frames cover both.
  game.step(5);
  EXPECT_NEAR(soundManager()->_musicVolume, 0.8, 1e-9);
  // Back, by a quick click too, brings the menu back.
  testsupport::quickClickOn(game, rt::instanceNamed("button_backSounds"));
  // The menu button must be visible, not merely exist, and the volume control must be gone, before
  // the return to the menu counts as done.
  EXPECT_GE(game.stepUntil([] {
    auto* b = rt::instanceFirst<ButtonOptionsMenu>();
    return b && b->visible && !rt::instanceExists<VolumeMusicDown>();
  }, 20), 0);
}

TEST(QuickInput, AQuickClickSkipsTheCreditRoll) {
  GameBoot game;
  ASSERT_TRUE(testsupport::toMainMenu(game));
  game.step(30);
  // The roll is opened by an ordinary tap, which leaves the skip as the only quick click under
  // test.
  testsupport::tapOn(game, rt::instanceNamed("button_credits"));
  ASSERT_GE(game.stepUntil([] { return rt::instanceNamedExists("credits"); }, 10), 0);
  game.step(10);  // past the roll's first frames, when nothing skips it
  testsupport::quickClickAt(game, rt::view().x + 100, 100);
  game.step(2);
  EXPECT_FALSE(rt::instanceNamedExists("credits"));
}

TEST(QuickInput, AQuickClickOnTheFloorWalksTheDetective) {
  GameBoot game;
  ASSERT_TRUE(testsupport::startExploring(game, "savefile1"));
  game.step(10);
  Verrin* v = rt::instanceFirst<Verrin>();
  ASSERT_NE(v, nullptr);
  // Taken before the click, since the detective's x changes as he walks.
  const double target = v->x + 150;
  testsupport::quickClickAt(game, target, 330);
  // Both conditions are needed: being within 5 pixels could be a moment in passing, while a
  // cleared move flag alone could mean he never set off.
  EXPECT_GE(game.stepUntil([&] { return std::abs(v->x - target) < 5 && g.playerMove == 0; }, 120), 0);
}

}  // namespace
