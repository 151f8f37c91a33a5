// The detective on the floor, the character family and the item bar, on the
// headless runtime: a test room of its own with the real detective, real
// characters and interactables of the families, and stand-ins for the kinds
// other parts own (named as those objects are, so presses see them alike).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/inventory.h"
#include "characters/npc.h"
#include "characters/shadows.h"
#include "conversation/balloons.h"
#include "conversation/cues.h"
#include "conversation/interact.h"
#include "conversation/question_menu.h"
#include "conversation/rings.h"
#include "exploration/bot.h"
#include "exploration/verrin.h"
#include "runtime/engine.h"
#include "runtime/headless.h"
#include "shell/curtains.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"
#include "support/stand_ins.h"
#include "support/temp_dir.h"

namespace {

using velsor::g;
using velsor::Npc;
using velsor::Verrin;

// Log shared by Witness, Clue and TestBot: each hook appends a word, so a test can compare both
// which hooks ran and in what order. SetUp empties it for each test; a test that runs several
// cases must clear it between them, or the words of one case count in the next.
std::vector<std::string> gHooks;

// A character that records which of its timers ran.
class Witness : public Npc {
  RT_OBJECT(Witness, Npc, "witness")
 public:
  // Doesn't call the base version, so the name, picture and both animations are just what is set
  // here. The walk test relies on anim_walk showing while the character moves and anim_idle once
  // it stops.
  void onCreate() override {
    name = "garcia";
    sprite_index = rt::sprite("spr_verrinIdle");
    anim_idle = rt::sprite("spr_verrinIdle");
    anim_walk = rt::sprite("spr_verrinWalk");
  }
  void talk() override { gHooks.push_back("talk"); }
  // The base handling runs first, so by the time the word is logged the base has already done its
  // part.
  void afterTalk() override {
    Npc::afterTalk();
    gHooks.push_back("afterTalk");
  }
  void interviewTalk() override { gHooks.push_back("interview"); }
  void questTalk() override { gHooks.push_back("quest"); }
  // Logs timer 6 and then passes every timer on to the base, which is how talk, interviewTalk and
  // questTalk get called. An unexpected timer 6 would add a word and fail the tests that compare
  // the whole log.
  void onAlarm(int n) override {
    if (n == 6) gHooks.push_back("timer6");
    Npc::onAlarm(n);
  }
  void walkEnded() override { gHooks.push_back("walkEnded"); }
  bool useGuard = false;
  // With useGuard off the member part lets every release through, so only the family's own
  // conditions decide. Switched on, it asks memberGuard, which the release test checks with a
  // walking, a locked and an out-of-view character.
  bool releaseGuard() override { return !useGuard || memberGuard(true, true); }
};

// A scene object whose use records itself.
class Clue : public velsor::Interact {
  RT_OBJECT(Clue, velsor::Interact, "clue")
 public:
  void onCreate() override {
    Interact::onCreate();
    sprite_index = rt::sprite("spr_itemBox");
  }
  // The two words tell apart an ordinary use and timer 6, which the detective arms instead when
  // the object is named "tony". Both still go on to the base.
  void onAlarm(int n) override {
    if (n == velsor::kInteractUse) gHooks.push_back("use");
    if (n == 6) gHooks.push_back("timer6");
    Interact::onAlarm(n);
  }
};

// Kinds other parts own, present but doing nothing, with a box to press.
template <class T>
class Boxed : public testsupport::Inert<T> {
 public:
  void onCreate() override { this->sprite_index = rt::sprite("spr_itemBox"); }
};
using RingButton = Boxed<velsor::ButtonsInteract>;
using SpeechBalloon = Boxed<velsor::Baloon>;
using BalloonTail = Boxed<velsor::Arrow>;
using QuestionEntry = Boxed<velsor::ButtonQuestion>;
using CurtainLeft = Boxed<velsor::CurtainLeft>;
using Crowd = Boxed<velsor::Crowd>;
// Kinds with no class of their own yet, under their objects' names.
#define STAND_IN(Cls, objName)                       \
  class Cls : public rt::Instance {                  \
    RT_OBJECT(Cls, rt::Instance, objName)            \
   public:                                           \
    void onCreate() override { sprite_index = rt::sprite("spr_itemBox"); } \
  };
STAND_IN(Taxi, "taxi")
STAND_IN(Lens, "lupa")
#undef STAND_IN

// The robot, without its own steps, following and story.
class TestBot : public testsupport::Inert<velsor::Bot> {
 public:
  // The distance of 60 is what the arrival test measures: for a robot at x 150 the detective must
  // stop near 210. Characters in the same tests are expected to stop him at 70.
  void onCreate() override {
    name = "bot";
    npc_distance = 60;
    sprite_index = rt::sprite("spr_bot_idle");
  }
  // Records the timer's number, so timer 4 becomes "bot4". Nothing is passed on to the base, so an
  // armed timer has no effect beyond its entry in the log.
  void onAlarm(int n) override { gHooks.push_back("bot" + std::to_string(n)); }
};

// Fixture with a full engine on the headless backend. The member order matters: members are
// destroyed in reverse, so the engine goes before the backend it points to and before the
// temporary folder that holds its user files.
struct ActorsTest : ::testing::Test {
  testsupport::TempDir user;
  rt::HeadlessBackend backend{1024, 768};
  std::unique_ptr<rt::Engine> engine;
  Verrin* v = nullptr;
  int lensesMade = 0;

  // The globals are reset before the engine starts, and the rooms are registered before start()
  // because the first room is one of them. Free exploring is then set up by hand: no main menu,
  // normal mode on, interaction allowed and the hat worn.
  void SetUp() override {
    gHooks.clear();
    velsor::resetGlobals();
    rt::Engine::Config cfg;
    cfg.storage = {VELSOR_ASSET_ROOT, user.path()};
    cfg.backend = &backend;
    // A fixed seed gives every run the same random sequence.
    cfg.seed = 7;
    cfg.firstRoom = "rm_testRoom";
    engine = std::make_unique<rt::Engine>(cfg);
    engine->registerRoom({"rm_testRoom", 1024, 384, "", nullptr, nullptr});
    engine->registerRoom({"rm_otherRoom", 1024, 384, "", nullptr, nullptr});
    engine->registerRoom({"rm_park", 1024, 384, "", nullptr, nullptr});
    ASSERT_TRUE(engine->start());
    g.mainMenuMode = 0;
    g.normalMode = 1;
    g.interactAllowed = 1;
    g.hasHat = 1;
    g.act = 2;
    // Persistent, so that the sound manager survives the tests that change rooms.
    engine->create<velsor::SoundManager>(0, 0)->persistent = true;
    v = engine->create<Verrin>(250, 164);
    g.player = v;
    // The walking tests depend on these bounds. With steps of 4 and the strict comparison, the
    // keys can take him to 476 at most on the right and to 44 at least on the left.
    v->xMin = 40;
    v->xMax = 480;
    velsor::setLensMaker([this](double x, double y) {
      ++lensesMade;
      engine->create<Lens>(x, y);
    });
    // One frame has already run when a test body begins. Counters such as _idleCounter may
    // therefore have moved on from their starting value, and tests that count frames exactly set
    // them back to 0 first.
    engine->step();
  }
  void TearDown() override {
    // The lens maker captures this fixture, so it has to be cleared before the fixture is gone.
    // The check below runs after every test; its message reads the first missing name only on
    // failure, when the set can't be empty.
    velsor::setLensMaker(nullptr);
    // Every asset the code named is in the manifest.
    EXPECT_TRUE(engine->assets().missing().empty())
        << "missing: " << *engine->assets().missing().begin();
  }

  // Includes one frame, so a floor press already moves him one step: from x 250 he stands at 254
  // when this returns. Tests that need an exact count of held frames call pointerDownAt
  // themselves.
  void pressAt(double x, double y) {
    engine->pointerDownAt(x, y);
    engine->step();
  }
  // Runs a frame of its own too, so a press and release together cost two frames, or 8 pixels of a
  // walk under way.
  void releaseAt(double x, double y) {
    engine->pointerUpAt(x, y);
    engine->step();
  }
  // Steps until `done` holds, at most `limit` frames; the frames taken.
  int stepUntil(const std::function<bool()>& done, int limit = 400) {
    // Steps before it asks, so a condition that already holds still costs one frame and the result
    // is at least 1. Running out of frames gives -1, which is why callers assert that the result
    // is above 0.
    for (int i = 1; i <= limit; ++i) {
      engine->step();
      if (done()) return i;
    }
    return -1;
  }
  int countNamed(const char* objName) {
    int n = 0;
    for (rt::Instance* i : engine->allInstances())
      if (rt::isNamed(*i, objName)) ++n;
    return n;
  }
  // Frame numbers of the footsteps in the play log. The log keeps growing until clearPlayLog, so a
  // test that compares the whole list clears it before the walk.
  std::vector<uint64_t> stepFrames() {
    std::vector<uint64_t> out;
    for (const rt::PlayRecord& p : engine->playLog())
      if (p.sound == "snd_step") out.push_back(p.frame);
    return out;
  }
  // Starts a walk to a target without opening a ring, by setting the selection and the walk flags
  // directly. Exactly one of playerMoveNPC and playerMoveObject ends up 1. The detective only
  // begins to move on the next step, and flags on the target such as toQuest must be set by the
  // caller.
  void startWalkTo(rt::Instance* target, bool character) {
    if (character)
      g.npcClicked = target;
    else
      g.objClicked = target;
    g.playerMoveNPC = character ? 1 : 0;
    g.playerMoveObject = character ? 0 : 1;
    g.playerMoveFree = 0;
    g.playerMove = 1;
    g.playerAllowMove = 1;
  }
};

// --- Press classification -----------------------------------------------------------------

TEST_F(ActorsTest, APressOnAnyKindThatTakesPressesIsNoFloorPress) {
  struct Case {
    const char* what;
    std::function<rt::Instance*()> make;
    bool floor;
  };
  // The two hidden entries show that visibility plays no part here: a press on a hidden character
  // or item still isn't a press on the floor.
  const std::vector<Case> cases = {
      {"empty floor", [] { return nullptr; }, true},
      {"character", [this] { return engine->create<Witness>(300, 340); }, false},
      {"hidden character", [this] {
         auto* w = engine->create<Witness>(300, 340);
         w->visible = false;
         return w;
       }, false},
      {"object", [this] { return engine->create<Clue>(300, 300); }, false},
      {"hidden item", [this] {
         auto* c = engine->create<Clue>(300, 300);
         c->visible = false;
         return c;
       }, false},
      {"robot", [this] { return engine->create<TestBot>(300, 320); }, false},
      {"ring button", [this] { return engine->create<RingButton>(300, 300); }, false},
      {"balloon", [this] { return engine->create<SpeechBalloon>(300, 300); }, false},
      {"question entry", [this] { return engine->create<QuestionEntry>(300, 300); }, false},
      {"item box", [this] { return engine->create<velsor::ItemBox>(300, 300); }, false},
      {"paging arrow", [this] { return engine->create<velsor::ItemNext>(300, 300); }, false},
      {"taxi", [this] { return engine->create<Taxi>(300, 300); }, false},
      {"curtain", [this] { return engine->create<CurtainLeft>(300, 300); }, false},
      {"audience", [this] { return engine->create<Crowd>(300, 300); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g.playerMove = g.playerMoveFree = 0;
    g.playerAllowMove = 1;
    // Held through a reference because the press or release may itself remove the instance. In
    // that case get() gives null below and nothing is destroyed twice.
    rt::Ref<> made(c.make());
    pressAt(300, 300);
    EXPECT_EQ(g.playerMoveFree == 1, c.floor);
    EXPECT_EQ(g.mouseXpos == 300, c.floor);
    releaseAt(300, 300);
    if (rt::Instance* m = made.get()) engine->destroy(m);
    // Puts back what a case may have changed. mouseXpos must not keep the 300 of a floor press, or
    // the next case would seem to be one too, and the detective returns to 250 because the floor
    // case walks him.
    g.mouseXpos = 0;
    v->x = 250;
    g.npcClicked.reset();
    g.objClicked.reset();
    engine->step();
  }
}

TEST_F(ActorsTest, AFloorPressByModeWalksClosesOrDoesNothing) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    bool walks;
  };
  const std::vector<Case> cases = {
      {"exploring", [] {}, true},
      {"not exploring", [] { g.normalMode = 0; }, false},
      {"in a conversation", [] { g.conversationMode = 1; }, false},
      {"in the lift", [] { g.elevatorMode = 1; }, false},
      {"paused", [] { g.pauseMode = 1; }, false},
      {"ring open", [this] {
         auto* w = engine->create<Witness>(100, 250);
         engine->create<RingButton>(60, 250);
         w->clicked = 1;
         g.npcClicked = w;
         g.playerAllowMove = 0;
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from fresh globals. The reset also drops g.player and the mode flags, so
    // these are set again, and arrange() has to come after that or its changes would be wiped out.
    velsor::resetGlobals();
    g.mainMenuMode = 0;
    g.normalMode = 1;
    g.player = v;
    v->x = 250;
    c.arrange();
    pressAt(400, 340);
    EXPECT_EQ(g.playerMove == 1, c.walks);
    releaseAt(400, 340);
    // Only the ring case makes these two. Left alive, they would still be standing there for any
    // case added after it.
    rt::instanceDestroyAll<Witness>();
    rt::instanceDestroyAll<RingButton>();
    engine->step();
  }
}

TEST_F(ActorsTest, AFloorPressWithARingOpenClosesItAndEndsTheSelection) {
  auto* w = engine->create<Witness>(100, 250);
  engine->create<RingButton>(60, 250);
  auto* clue = engine->create<Clue>(150, 250);
  w->clicked = 1;
  clue->clicked = 1;
  g.npcClicked = w;
  g.playerAllowMove = 0;
  g.interactAllowed = 0;
  const double x0 = v->x;
  pressAt(400, 340);
  releaseAt(400, 340);
  // Five frames have run by now, one each in pressAt and releaseAt and three here. That is time
  // enough to show that the closing press doesn't turn into a walk later on.
  engine->stepFrames(3);
  EXPECT_EQ(w->clicked, 0);
  EXPECT_EQ(clue->clicked, 0);
  EXPECT_FALSE(g.npcClicked);
  EXPECT_EQ(g.playerAllowMove, 1);
  EXPECT_EQ(g.interactAllowed, 1);
  EXPECT_EQ(v->x, x0);
  // The next floor press walks.
  pressAt(400, 340);
  EXPECT_EQ(g.playerMove, 1);
}

TEST_F(ActorsTest, ALookMessageGoesWithAPressAnywhereButTheItemBar) {
  auto* box = engine->create<velsor::ItemBox>(100, 310);
  engine->create<SpeechBalloon>(300, 100);
  engine->create<BalloonTail>(300, 120);
  // Puts together the state of an open look message by hand: a balloon with its tail, conversation
  // mode on, and normal mode and interaction off. The item bar counts as closed, so the first
  // press tests the box itself and not an open bar.
  g.lookStringMode = 1;
  g.normalMode = 0;
  g.conversationMode = 1;
  g.interactAllowed = 0;
  g.itemsMenuMode = 0;
  pressAt(box->x, box->y);  // on the item bar: the message stays
  releaseAt(box->x, box->y);
  EXPECT_EQ(g.lookStringMode, 1);
  EXPECT_EQ(countNamed("baloon"), 1);

  const double x0 = v->x;
  pressAt(400, 340);
  EXPECT_EQ(g.lookStringMode, 0);
  EXPECT_EQ(g.normalMode, 1);
  EXPECT_EQ(g.conversationMode, 0);
  EXPECT_EQ(countNamed("baloon"), 0);
  EXPECT_EQ(countNamed("arrow"), 0);
  EXPECT_EQ(g.playerMove, 0) << "the dismissing press does not walk";
  releaseAt(400, 340);
  // Brackets the delay before interaction is allowed again. The release was the first frame after
  // the press and these two make three, when it must still be off; the next two make five, when it
  // must be on.
  engine->stepFrames(2);
  EXPECT_EQ(g.interactAllowed, 0);
  engine->stepFrames(2);
  EXPECT_EQ(g.interactAllowed, 1) << "5 frames after the press";
  EXPECT_EQ(v->x, x0);
}

// --- Walking by taps ------------------------------------------------------------------------

TEST_F(ActorsTest, ATapWalksFourPixelsAFrameAndArrivesWithinTheMargin) {
  engine->clearPlayLog();
  pressAt(400, 340);
  const uint64_t start = engine->frame();
  EXPECT_EQ(v->x, 254);
  EXPECT_EQ(v->sprite_index, rt::sprite("spr_verrinWalk"));
  EXPECT_EQ(v->image_xscale, 2);
  releaseAt(400, 340);
  EXPECT_EQ(v->x, 258);
  // He covers the distance in steps of 4 from 250: after 36 steps he is at 394, still 6 away, and
  // after 37 at 398, which is 2 away and within 4.22. The walk is over before a third footstep,
  // due at start + 50, could sound.
  const int frames = stepUntil([] { return g.playerMove == 0; });
  ASSERT_GT(frames, 0);
  EXPECT_EQ(v->x, 398) << "within 4.22 of the point, not moved onto it";
  engine->stepFrames(2);
  EXPECT_EQ(v->x, 398);
  EXPECT_EQ(v->sprite_index, rt::sprite("spr_verrinIdle"));
  // The first footstep 10 frames after the walk started, then every 20, until
  // the arrival stops them.
  EXPECT_EQ(stepFrames(), (std::vector<uint64_t>{start + 10, start + 30}));
  // Within 4.22 of the point he has arrived already: no step at all.
  pressAt(398 + 4.1, 340);
  // The target is 402.1 and he stands at 398, so the distance of 4.1 is already inside the margin.
  releaseAt(398 + 4.1, 340);
  EXPECT_EQ(g.playerMove, 0);
  EXPECT_EQ(v->x, 398);
  for (const rt::PlayRecord& p : engine->playLog())
    if (p.sound == "snd_step") {
      EXPECT_EQ(p.priority, 2);
    }
}

TEST_F(ActorsTest, AFloorWalkStopsAtTheRoomsBounds) {
  for (double bound : {480.0, 40.0}) {
    SCOPED_TRACE(bound);
    // Both points lie well outside the bounds, 25 and 30 pixels past them. Stopping within 4.22 of
    // the bound therefore can't be mistaken for reaching the point pressed. The second walk starts
    // where the first one ended.
    const double pressX = bound == 480 ? 505 : 10;
    pressAt(pressX, 340);
    releaseAt(pressX, 340);
    ASSERT_GT(stepUntil([] { return g.playerMove == 0; }), 0);
    EXPECT_LE(std::abs(v->x - bound), 4.22);
    EXPECT_EQ(v->image_xscale, bound == 480 ? 2 : -2);
  }
}

TEST_F(ActorsTest, ARoomWithoutBoundsLetsHimWalkInsideTheRoom) {
  // A bound of -1 means that the room has set none. Without that exception the walk would be held
  // at -1 instead of going to 400.
  v->xMin = v->xMax = -1;
  pressAt(400, 340);
  releaseAt(400, 340);
  ASSERT_GT(stepUntil([] { return g.playerMove == 0; }), 0);
  EXPECT_LE(std::abs(v->x - 400), 4.22);
}

TEST_F(ActorsTest, ANewFloorPressKeepsTheFootstepLoopAndArrivalStopsIt) {
  pressAt(450, 340);
  releaseAt(450, 340);
  // Together with the press and release this makes 14 frames, past the first footstep at 10 and
  // short of the next at 30, so exactly one has sounded.
  engine->stepFrames(12);
  ASSERT_EQ(stepFrames().size(), 1u);
  // A new floor press mid-walk keeps the running loop.
  pressAt(120, 340);
  releaseAt(120, 340);
  EXPECT_EQ(v->image_xscale, -2);
  ASSERT_GT(stepUntil([] { return g.playerMove == 0; }), 0);
  // Arrival has to end the loop in both places: the sound manager's flag and the detective's own
  // timer, where -1 means not running.
  EXPECT_EQ(velsor::soundManager()->_stepsPlaying, 0);
  EXPECT_EQ(v->alarm[velsor::kVerrinFootstep], -1);
}

// --- Walking keys ---------------------------------------------------------------------------

TEST_F(ActorsTest, HeldWalkingKeysStepFourPixelsAndStopShortOfTheBounds) {
  for (rt::Key k : {rt::Key::D, rt::Key::Right}) {
    SCOPED_TRACE(rt::keyName(k));
    v->x = 400;
    engine->keyDown(k);
    engine->step();
    EXPECT_EQ(v->x, 404);
    EXPECT_EQ(g.keyboardPressed, 1);
    EXPECT_EQ(g.playerMove, 1);
    EXPECT_EQ(v->sprite_index, rt::sprite("spr_verrinWalk"));
    // Only 18 of these 30 frames move him, from 404 to 476. The other 12 show that the bound holds
    // while the key stays down.
    engine->stepFrames(30);
    // x + 4 must stay below xMax: 472 + 4 = 476 < 480, 476 + 4 = 480 is not.
    EXPECT_EQ(v->x, 476);
    EXPECT_EQ(g.playerMove, 1) << "at the bound he keeps walking in place";
    EXPECT_EQ(v->sprite_index, rt::sprite("spr_verrinWalk"));
    engine->keyUp(k);
    engine->step();
    EXPECT_EQ(g.playerMove, 0);
    EXPECT_EQ(g.keyboardPressed, 0);
  }
  for (rt::Key k : {rt::Key::A, rt::Key::Left}) {
    SCOPED_TRACE(rt::keyName(k));
    v->x = 60;
    engine->keyDown(k);
    // Four of the ten frames move him, 60 to 56, 52, 48 and 44. Another step would land on 40,
    // which is not above xMin.
    engine->stepFrames(10);
    EXPECT_EQ(v->x, 44) << "x - 4 must stay above xMin";
    EXPECT_EQ(v->image_xscale, -2);
    EXPECT_EQ(g.playerDir, -2);
    engine->keyUp(k);
    engine->step();
  }
}

TEST_F(ActorsTest, TwoWalkingKeysTogetherDoNothing) {
  engine->keyDown(rt::Key::D);
  engine->keyDown(rt::Key::A);
  engine->stepFrames(5);
  EXPECT_EQ(v->x, 250);
  EXPECT_EQ(g.playerMove, 0);
  // With one key let go, the other, still held, takes effect without being pressed again: two
  // frames, 250 to 258.
  engine->keyUp(rt::Key::A);
  engine->stepFrames(2);
  EXPECT_EQ(v->x, 258);
}

TEST_F(ActorsTest, AWalkingKeyFirstCancelsAWalkUnderWay) {
  pressAt(450, 340);
  releaseAt(450, 340);
  // Taken after the press and release, when the floor walk is already two steps along. The key
  // then needs one frame to cancel that walk and moves him only from the second frame on.
  const double before = v->x;
  engine->keyDown(rt::Key::A);
  engine->step();
  EXPECT_EQ(g.playerMoveFree, 0);
  EXPECT_EQ(g.playerMove, 0);
  EXPECT_EQ(v->x, before) << "no step in the cancelling frame";
  engine->step();
  EXPECT_EQ(v->x, before - 4);
  EXPECT_EQ(g.keyboardPressed, 1);
}

TEST_F(ActorsTest, AWalkingKeyRemovesAnOpenRing) {
  auto* w = engine->create<Witness>(100, 250);
  engine->create<RingButton>(60, 250);
  w->clicked = 1;
  g.npcClicked = w;
  engine->keyDown(rt::Key::D);
  engine->step();
  EXPECT_FALSE(g.npcClicked);
  EXPECT_EQ(w->clicked, 0);
}

// --- Arrival --------------------------------------------------------------------------------

TEST_F(ActorsTest, ArrivalAtACharacterArmsTheTimerItsButtonAsked) {
  struct Case {
    int toInterview, toQuest;
    const char* hook;
  };
  // The last case sets both flags and expects the interview, so toInterview takes precedence over
  // toQuest.
  for (const Case& c : {Case{0, 0, "talk"}, Case{1, 0, "interview"}, Case{0, 1, "quest"},
                        Case{1, 1, "interview"}}) {
    SCOPED_TRACE(c.hook);
    gHooks.clear();
    // Starts him to the right of the character, so he comes to a stop on that side, at about 150 +
    // 70 = 220.
    v->x = 400;
    auto* w = engine->create<Witness>(150, 250);
    w->toInterview = c.toInterview;
    w->toQuest = c.toQuest;
    w->clicked = 1;
    startWalkTo(w, true);
    ASSERT_GT(stepUntil([] { return !gHooks.empty(); }), 0);
    // Comparing the whole list also proves that no second hook ran along with the expected one.
    EXPECT_EQ(gHooks, std::vector<std::string>{c.hook});
    // Stopped npc_distance right of the character, still facing left.
    EXPECT_LE(std::abs(v->x - (150 + 70)), 4.22);
    EXPECT_EQ(v->image_xscale, -2);
    EXPECT_EQ(g.previousDirection, -2);
    EXPECT_EQ(g.playerMoveNPC, 0);
    EXPECT_EQ(w->clicked, 0);
    engine->destroy(w);
  }
}

TEST_F(ActorsTest, ArrivalAtAnObjectOrTheRobotArmsTheirTimers) {
  auto* clue = engine->create<Clue>(420, 250);
  clue->clicked = 1;
  startWalkTo(clue, false);
  ASSERT_GT(stepUntil([] { return !gHooks.empty(); }), 0);
  EXPECT_EQ(gHooks, std::vector<std::string>{"use"});
  // Coming from the left he stops 50 short of the object, near 370.
  EXPECT_LE(std::abs(v->x - (420 - 50)), 4.22);
  EXPECT_EQ(clue->clicked, 0);

  gHooks.clear();
  clue->name = "tony";  // the shoe-shiner is used as an object too
  startWalkTo(clue, false);
  // He is already standing at the object from the walk before, so the arrival and its timer fit
  // into two frames.
  engine->stepFrames(2);
  EXPECT_EQ(gHooks, std::vector<std::string>{"timer6"});

  gHooks.clear();
  auto* bot = engine->create<TestBot>(150, 250);
  bot->toQuest = 1;
  startWalkTo(bot, true);
  ASSERT_GT(stepUntil([] { return !gHooks.empty(); }), 0);
  EXPECT_EQ(gHooks, std::vector<std::string>{"bot4"});
  EXPECT_LE(std::abs(v->x - (150 + 60)), 4.22);
}

TEST_F(ActorsTest, AWalkWhoseTargetIsDeselectedStopsWithoutDispatch) {
  auto* w = engine->create<Witness>(100, 250);
  startWalkTo(w, true);
  engine->stepFrames(3);
  // Drops the selection in mid-walk, as happens when the target goes away. The walk has to stop by
  // itself, and the ten further frames would reveal a timer that had been armed after all.
  g.npcClicked.reset();
  engine->stepFrames(3);
  EXPECT_EQ(g.playerMove, 0);
  EXPECT_EQ(v->speed, 0);
  engine->stepFrames(10);
  EXPECT_TRUE(gHooks.empty());
}

// --- Idle, long idle and the lens ----------------------------------------------------------------

TEST_F(ActorsTest, TheLongIdleComesEvery600IdleFramesOnlyWithTheHat) {
  // Cleared so that the count starts with this test. The 600 frames fill it and the strip changes
  // on the next one. Played once, 24 pictures at 0.264 a frame take about 91 frames, well within
  // the limit of the wait below.
  v->_idleCounter = 0;
  engine->stepFrames(600);
  EXPECT_NE(v->sprite_index, rt::sprite("spr_verrinLongIdle"));
  engine->step();
  EXPECT_EQ(v->sprite_index, rt::sprite("spr_verrinLongIdle"));
  // It plays once (24 frames at 0.264), then the idle strip and the count anew.
  ASSERT_GT(stepUntil([this] { return v->sprite_index == rt::sprite("spr_verrinIdle"); }), 0);
  EXPECT_LE(v->_idleCounter, 1);

  g.hasHat = 0;
  v->_idleCounter = 0;
  // Long enough for two long idles if the hat were on. Without it the count stops at 600 instead
  // of running on, and the hatless strip stays.
  engine->stepFrames(1500);
  EXPECT_EQ(v->sprite_index, rt::sprite("spr_verrinIdle_hatless"));
  EXPECT_EQ(v->_idleCounter, 600);
}

TEST_F(ActorsTest, HoldingOnTheFloorOpensTheLensOnThe31stFrameIndoorsOnly) {
  // The pointer goes down without a step, so the frames that follow are exactly the held ones;
  // pressAt would add one and shift the count.
  engine->pointerDownAt(300, 340);
  engine->stepFrames(30);
  EXPECT_EQ(lensesMade, 0);
  engine->step();
  EXPECT_EQ(lensesMade, 1);
  // More than another full hold, so a second lens would have opened by now if the first didn't
  // prevent it.
  engine->stepFrames(40);
  EXPECT_EQ(lensesMade, 1) << "never while a lens exists";
  releaseAt(300, 340);
  rt::instanceDestroyAll<Lens>();

  // Short presses never add up.
  for (int i = 0; i < 4; ++i) {
    engine->pointerDownAt(300, 340);
    // Four presses of 20 frames come to 80, far more than the 31 needed, so a count that lasted
    // from one press to the next would open a lens here.
    engine->stepFrames(20);
    releaseAt(300, 340);
  }
  EXPECT_EQ(lensesMade, 1);

  // Frames over something that takes presses do not count but keep the hold.
  auto* clue = engine->create<Clue>(200, 340);
  engine->pointerDownAt(300, 340);
  engine->stepFrames(20);
  engine->pointerMoveTo(clue->x, clue->y);
  engine->stepFrames(15);
  engine->pointerMoveTo(300, 340);
  // The 20 floor frames before and these 10 make 30, one short. The 15 over the object aren't
  // counted, and the next frame is the 31st.
  engine->stepFrames(10);
  EXPECT_EQ(lensesMade, 1);
  engine->stepFrames(1);
  EXPECT_EQ(lensesMade, 2);
  releaseAt(300, 340);
}

TEST_F(ActorsTest, TheLensNeverOpensInTheStreets) {
  rt::gotoRoom("rm_park");
  engine->step();
  engine->pointerDownAt(300, 340);
  // Well past the 31 frames that open the lens in the test room, so here only the room can be
  // holding it back.
  engine->stepFrames(80);
  EXPECT_EQ(lensesMade, 0);
  releaseAt(300, 340);
}

// --- The character family ----------------------------------------------------------------------

TEST_F(ActorsTest, ReleaseOnACharacterSelectsThenDeselects) {
  auto* w = engine->create<Witness>(300, 250);
  // Below the ring's look button, which opens at (300, 200).
  engine->tapAt(300, 240);
  EXPECT_EQ(g.npcClicked.get(), w);
  EXPECT_EQ(w->clicked, 1);
  EXPECT_EQ(g.playerAllowMove, 0);
  EXPECT_EQ(g.interactAllowed, 0);
  engine->tapAt(300, 240);
  EXPECT_FALSE(g.npcClicked);
  EXPECT_EQ(w->clicked, 0);
  EXPECT_EQ(g.playerAllowMove, 0) << "the ring stays hidden; the next floor press only clears";
  pressAt(420, 340);
  EXPECT_EQ(g.playerMove, 0);
  EXPECT_EQ(g.playerAllowMove, 1);
}

TEST_F(ActorsTest, ReleaseGuardsOfTheCharacterFamily) {
  struct Case {
    const char* what;
    std::function<void(Witness&)> arrange;
    bool selects;
  };
  const std::vector<Case> cases = {
      {"free exploring", [](Witness&) {}, true},
      {"hidden", [](Witness& w) { w.visible = false; }, false},
      {"paused", [](Witness&) { g.pauseMode = 1; }, false},
      {"not exploring", [](Witness&) { g.normalMode = 0; }, false},
      {"in a conversation", [](Witness&) { g.conversationMode = 1; }, false},
      {"item bar open", [](Witness&) { g.itemsMenuMode = 1; }, false},
      {"walking to an object", [](Witness&) { g.playerMoveObject = 1; }, false},
      {"walking to a character", [](Witness&) { g.playerMoveNPC = 1; }, false},
      {"member guard: walking", [](Witness& w) { w.useGuard = true; w.moving = 1; }, false},
      {"member guard: locked", [](Witness& w) { w.useGuard = true; w.locked = 1; }, false},
      {"member guard: out of view", [](Witness& w) { w.useGuard = true; w.x = 20; }, false},
      {"member guard: all clear", [](Witness& w) { w.useGuard = true; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    velsor::resetGlobals();
    g.mainMenuMode = 0;
    g.normalMode = 1;
    g.player = v;
    auto* w = engine->create<Witness>(300, 250);
    c.arrange(*w);
    double tx, ty;
    // Worked out after arrange(), so the tap follows a character that the case has moved, such as
    // the one put at x 20.
    testsupport::middleOf(w, tx, ty);
    engine->tapAt(tx, ty);
    EXPECT_EQ(g.npcClicked.get() == w, c.selects);
    EXPECT_EQ(w->clicked == 1, c.selects);
    engine->destroy(w);
    // Lifts the pause before the next frame, so that the clean-up step after the destroyed
    // character runs in an unpaused game.
    g.pauseMode = 0;
    engine->step();
  }
}

TEST_F(ActorsTest, ReleaseOnACharacterWhileAnObjectIsSelectedOnlyDeselectsTheObject) {
  auto* clue = engine->create<Clue>(100, 250);
  auto* w = engine->create<Witness>(300, 250);
  engine->create<RingButton>(100, 200);
  clue->clicked = 1;
  g.objClicked = clue;
  double tx, ty;
  testsupport::middleOf(w, tx, ty);
  engine->tapAt(tx, ty);
  EXPECT_FALSE(g.objClicked);
  EXPECT_EQ(clue->clicked, 0);
  EXPECT_FALSE(g.npcClicked);
  EXPECT_EQ(w->clicked, 0);
  // The first tap was spent on dropping the object. Only a second one on the same spot selects the
  // character.
  engine->tapAt(tx, ty);
  EXPECT_EQ(g.npcClicked.get(), w);
}

TEST_F(ActorsTest, TheBaseTimersHoldTheInterviewAndRestoreTheSuspect) {
  class Suspect : public Npc {
    RT_OBJECT(Suspect, Npc, "suspect")
   public:
    int interviewConversation() const override { return 7; }
  };
  auto* s = engine->create<Suspect>(300, 250);
  s->name = "manuel";
  s->interviewed = 1;
  // A timer set to 1 runs in the next step. It has to block walking and interaction, clear the
  // interviewed mark and enter the suspect's conversation, 7, under its name in convsInds.
  s->setAlarm(velsor::kInterviewOnArrival, 1);
  engine->step();
  EXPECT_EQ(g.playerAllowMove, 0);
  EXPECT_EQ(g.interactAllowed, 0);
  EXPECT_EQ(s->interviewed, 0);
  EXPECT_EQ(g.convsInds.get("manuel"), 7);

  // Hidden and persistent is how a suspect gets through the interview in another room. The
  // after-interview timer must undo both, or he would stay invisible and follow the player from
  // room to room.
  s->visible = false;
  s->persistent = true;
  s->setAlarm(velsor::kAfterInterview, 1);
  engine->step();
  EXPECT_TRUE(s->visible);
  EXPECT_FALSE(s->persistent);

  g.npcClicked = s;
  s->toQuest = 1;
  // The two timers are set one frame apart so that each step shows the effect of just one: first
  // the quest flag is cleared, then the selection.
  s->setAlarm(velsor::kQuestOnArrival, 1);
  s->setAlarm(velsor::kAfterTalk, 2);
  engine->step();
  EXPECT_EQ(s->toQuest, 0);
  engine->step();
  EXPECT_FALSE(g.npcClicked) << "the after-talk hook deselects by rule";
}

TEST_F(ActorsTest, ACharacterLeavesWithTheRoomAndTakesItsShadow) {
  auto* stays = engine->create<Witness>(300, 250);
  stays->persistent = true;
  auto* goes = engine->create<Witness>(350, 250);
  auto* shadow = engine->create<BalloonTail>(350, 260);
  goes->shadow = shadow;
  // References are taken before the room change because the raw pointers can't be asked
  // afterwards; a reference turns false once its instance is gone.
  rt::Ref<> staysRef(stays), goesRef(goes), shadowRef(shadow);
  shadow->persistent = true;  // even a lasting shadow goes with its owner
  rt::gotoRoom("rm_otherRoom");
  engine->step();
  EXPECT_TRUE(staysRef);
  EXPECT_FALSE(goesRef);
  EXPECT_FALSE(shadowRef);
  EXPECT_TRUE(g.player) << "the detective survives room changes";
}

TEST_F(ActorsTest, ShadowsKeepToTheirOwnersByTheirRules) {
  auto* love = engine->create<Witness>(300, 172);
  auto* ls = velsor::makeShadow<velsor::LoveShadow>(*love);
  EXPECT_EQ(ls->y, 172 + 160);
  EXPECT_EQ(ls->depth, love->depth + 1);
  love->x = 320;
  engine->step();
  EXPECT_FALSE(ls->visible) << "hidden until vilaLobosSpoken1, also while Love shows";
  // This shadow keeps 5 pixels to the left of its owner, 320 - 5 = 315, and it follows even while
  // it is hidden.
  EXPECT_EQ(ls->x, 315);
  g.vilaLobosSpoken1 = 1;
  engine->step();
  EXPECT_TRUE(ls->visible);
  love->visible = false;
  engine->step();
  EXPECT_FALSE(ls->visible);

  auto* maria = engine->create<Witness>(400, 210);
  auto* ms = velsor::makeShadow<velsor::MariaShadow>(*maria);
  EXPECT_EQ(ms->x, 378);
  // Turning the owner round mirrors the offset of 22: 400 - 22 = 378 becomes 400 + 22 = 422.
  maria->image_xscale = -1;
  engine->step();
  EXPECT_EQ(ms->x, 422);

  auto* kid = engine->create<Witness>(200, 247);
  auto* ks = velsor::makeShadow<velsor::KidShadow>(*kid);
  kid->visible = false;
  kid->x = 150;
  engine->step();
  EXPECT_FALSE(ks->visible);
  EXPECT_EQ(ks->x, 200) << "a hidden kid leaves his shadow where it was";
}

TEST_F(ActorsTest, AnInterviewedSuspectsShadowComesBackWithIt) {
  auto* manuel = engine->create<Witness>(300, 212);
  auto* ms = velsor::makeShadow<velsor::ManuelShadow>(*manuel);
  auto* stuart = engine->create<Witness>(500, 195);
  auto* ss = velsor::makeShadow<velsor::StuartShadow>(*stuart);
  rt::Ref<> manuelShadow(ms), stuartShadow(ss);
  manuel->persistent = true;  // on his way to the interview room
  manuel->visible = false;
  // The owners differ only in persistence. Manuel travels on and his shadow stays with him, hidden
  // like he is; Stuart belongs to the room and goes with it, taking his shadow along.
  rt::gotoRoom("rm_otherRoom");
  engine->step();
  EXPECT_TRUE(manuelShadow);
  EXPECT_FALSE(ms->visible);
  EXPECT_FALSE(stuartShadow);
  manuel->setAlarm(velsor::kAfterInterview, 1);
  engine->step();
  EXPECT_TRUE(ms->visible);
  EXPECT_FALSE(manuel->persistent);
  rt::gotoRoom("rm_testRoom");
  engine->step();
  EXPECT_FALSE(manuelShadow) << "gone with its owner once the owner belongs to a room again";
}

TEST_F(ActorsTest, AScriptedWalkEndsWithinTheMarginOfItsEndPoint) {
  auto* w = engine->create<Witness>(100, 250);
  // Heading for x 120 sets the direction; the walk goes on past it to its end.
  w->walkTo(120, 146.7);
  EXPECT_EQ(w->moving, 1);
  EXPECT_EQ(w->sprite_index, rt::sprite("spr_verrinWalk"));
  const int frames = stepUntil([] { return !gHooks.empty(); });
  // After 10 frames it is 4.5 short of the end, not yet within 4.22; the
  // 11th move brings it to 146.42 and the next step ends the walk.
  EXPECT_EQ(frames, 12);
  // He stays where the last move brought him, 146.42, and isn't pulled onto the end point at
  // 146.7.
  EXPECT_NEAR(w->x, 100 + 11 * 4.22, 1e-9);
  EXPECT_EQ(w->moving, 0);
  EXPECT_EQ(w->speed, 0);
  EXPECT_EQ(w->sprite_index, rt::sprite("spr_verrinIdle"));
  EXPECT_EQ(gHooks, std::vector<std::string>{"walkEnded"});
}

// --- The inventory ------------------------------------------------------------------------------

TEST_F(ActorsTest, AHandOverHappensOnceAndTheItemLivesHiddenAcrossRooms) {
  rt::Instance* badge = velsor::handOverItem("badge");
  ASSERT_NE(badge, nullptr);
  // Handing over the same key again gives null and adds nothing. Callers who use the result must
  // allow for that.
  EXPECT_EQ(velsor::handOverItem("badge"), nullptr);
  ASSERT_EQ(g.itemsList.size(), 1u);
  EXPECT_EQ(g.itemsList[0].get(), badge);
  EXPECT_FALSE(badge->visible);
  EXPECT_TRUE(badge->persistent);
  EXPECT_EQ(badge->x, 0);
  EXPECT_EQ(badge->y, 0);
  EXPECT_EQ(static_cast<velsor::Interact*>(badge)->isNew, 1);
  rt::gotoRoom("rm_otherRoom");
  engine->step();
  EXPECT_TRUE(g.itemsList[0]);
  EXPECT_EQ(velsor::search_for_item("badge"), 1);
}

TEST_F(ActorsTest, SearchAndRemoveTakeTheFirstMatchAndLeaveTheItemAlive) {
  // Fills the list directly, because handOverItem refuses a key it has already given and this test
  // needs "doorKey" twice.
  auto add = [this](const char* key) {
    auto* o = engine->create<velsor::Interact>(0, 0);
    o->name = key;
    o->persistent = true;
    g.itemsList.emplace_back(o);
    return o;
  };
  auto* key1 = add("doorKey");
  add("knife");
  auto* key2 = add("doorKey");
  EXPECT_EQ(velsor::search_for_item("doorKey"), 1);
  // Keys are compared with their case: "doorkey" doesn't find "doorKey".
  EXPECT_EQ(velsor::search_for_item("doorkey"), 0);
  EXPECT_EQ(velsor::search_for_item("oil"), 0);
  velsor::inventory_remove("doorKey");
  ASSERT_EQ(g.itemsList.size(), 2u);
  EXPECT_EQ(velsor::itemKey(g.itemsList[0].get()), "knife");
  EXPECT_EQ(g.itemsList[1].get(), key2);
  EXPECT_TRUE(key1->alive());
  EXPECT_EQ(velsor::search_for_item("doorKey"), 1);
  velsor::inventory_remove("oil");
  EXPECT_EQ(g.itemsList.size(), 2u);
}

// --- The item bar --------------------------------------------------------------------------------

TEST(ItemBarPageSize, ByTheDisplaysShapeAndNeverPastTheView) {
  struct Case {
    int w, h;
    double view;
    int boxes;
  };
  // Both the display's shape and the view set a limit, and the smaller one wins. 1280x1024 gives 5
  // even with a view of 682. 1920x1080 allows 7 there but only 6 in a view of 512, where seven
  // boxes and an arrow would reach to 20 + 7 * 74 + 32 = 570.
  for (const Case& c : {Case{1024, 768, 512, 6}, Case{2048, 1536, 512, 6}, Case{1920, 1080, 682, 7},
                        Case{1280, 1024, 480, 5}, Case{1280, 1024, 682, 5}, Case{800, 600, 512, 6}, Case{2400, 1080, 853, 7},
                        Case{1920, 1080, 512, 6},  // a 4:3 window on a wide display
                        Case{1366, 1024, 512, 6}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(velsor::screenLimitFor(c.w, c.h, c.view), c.boxes);
  }
}

struct ItemBarTest : ActorsTest {
  TestBot* bot = nullptr;
  void SetUp() override {
    ActorsTest::SetUp();
    bot = engine->create<TestBot>(190, 164);
    g.bot = bot;
    // A 1920x1080 display with a view of 682 holds seven boxes to a page, and the page contents
    // expected in the tests below follow from that.
    backend.setDisplaySize(1920, 1080);
    engine->view().w = 682;
  }
  // Runs on across calls, so that a second give() makes new keys. Starting again at item0 would
  // make handOverItem return null.
  int given = 0;
  void give(int n) {
    for (int i = 0; i < n; ++i, ++given) {
      rt::Instance* it = velsor::handOverItem("item" + std::to_string(given));
      ASSERT_NE(it, nullptr);
      static_cast<velsor::Interact*>(it)->item_string = "about item " + std::to_string(given);
    }
  }
  // A drawer that has risen already.
  velsor::Hask* restingDrawer() {
    // Placed at its resting height with its movement switched off, so a test can call for the page
    // itself without waiting for the drawer to rise.
    auto* h = engine->create<velsor::Hask>(0, 10);
    h->speed = 0;
    h->moving = 0;
    return h;
  }
  // Boxes by slot: the entry each shows, -1 for the previous arrow, -2 for the next.
  std::vector<int> page() {
    // Arrows and boxes go into one list and are sorted by x, so the result reads as the player
    // sees the page. Each slot is also checked to be 74 pixels after the last, starting 20 from
    // the view's left edge; a gap or a doubled slot fails here.
    std::vector<std::pair<double, int>> slots;
    for (auto* b : rt::instances<velsor::ItemBox>()) slots.emplace_back(b->x, b->index_obj);
    for (auto* p : rt::instances<velsor::ItemPrevious>()) slots.emplace_back(p->x, -1);
    for (auto* n : rt::instances<velsor::ItemNext>()) slots.emplace_back(n->x, -2);
    std::sort(slots.begin(), slots.end());
    std::vector<int> out;
    for (size_t i = 0; i < slots.size(); ++i) {
      EXPECT_DOUBLE_EQ(slots[i].first, rt::view().x + 20 + 74.0 * static_cast<double>(i)) << "slot " << i;
      out.push_back(slots[i].second);
    }
    return out;
  }
};

TEST_F(ItemBarTest, ANewViewLaysTheOpenPageOutAgainFromItsFirstEntry) {
  give(9);
  restingDrawer();
  velsor::show_itemsMenu();
  ASSERT_EQ(page(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, -2}));
  // A narrower view holds a box less: the page ends one sooner.
  rt::View before = rt::view();
  // A view of 512 holds six boxes, so entry 6 moves behind the arrow. The old view is saved
  // beforehand because notifyViewChange is given it after the change.
  engine->view().w = 512;
  engine->view().x = 100;
  rt::notifyViewChange(before);
  EXPECT_EQ(page(), (std::vector<int>{0, 1, 2, 3, 4, 5, -2}));
  EXPECT_EQ(g.lastItem, 6);
  for (auto* b : rt::instances<velsor::ItemBox>()) EXPECT_LE(b->x + 32, rt::view().x + rt::view().w);
  EXPECT_DOUBLE_EQ(rt::instanceFirst<velsor::Hask>()->x, 100);
  // The next page, and a wider view again: it still starts where it did.
  rt::instanceDestroyAll<velsor::ItemBox>();
  rt::instanceDestroyAll<velsor::ItemNext>();
  // Carries on from g.lastItem, which is 6 here. The boxes and the arrow are removed by hand so
  // that page() doesn't count the old page as well.
  velsor::next_items();
  ASSERT_EQ(page(), (std::vector<int>{-1, 6, 7, 8}));
  before = rt::view();
  // Page one would now hold entries 0 to 6, but the open page keeps entry 6 as its first, so what
  // the player is looking at doesn't shift.
  engine->view().w = 682;
  rt::notifyViewChange(before);
  EXPECT_EQ(page(), (std::vector<int>{-1, 6, 7, 8}));
  EXPECT_EQ(g.itemsMenuMode, 1);
}

TEST_F(ItemBarTest, TheDrawerRisesThenShowsPageOne) {
  give(8);
  velsor::openItemDrawer(rt::view().x, 192);
  g.itemsMenuMode = 1;
  auto* hask = rt::instanceFirst<velsor::Hask>();
  ASSERT_NE(hask, nullptr);
  engine->step();
  // One frame takes it from 192 to 182, so it rises 10 a frame. The boxes must not appear before
  // it has come to 20 or less.
  EXPECT_EQ(hask->y, 182);
  ASSERT_GT(stepUntil([] { return rt::instanceExists<velsor::ItemBox>(); }), 0);
  EXPECT_LE(hask->y, 20);
  EXPECT_EQ(hask->moving, 0);
  const double rest = hask->y;
  engine->stepFrames(3);
  EXPECT_EQ(hask->y, rest);
  EXPECT_EQ(page(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, -2}));
  // While the bar is open, lastItem is the index of the first entry not yet shown, and so where
  // the next page begins. Once it is closed the value goes back to -1.
  EXPECT_EQ(g.lastItem, 7);
  EXPECT_EQ(g.itemsMenuMode, 1);
  EXPECT_EQ(g.playerAllowMove, 0);

  // A press on the floor closes the whole bar and does not walk.
  pressAt(420, 200);
  EXPECT_FALSE(rt::instanceExists<velsor::Hask>());
  EXPECT_FALSE(rt::instanceExists<velsor::ItemBox>());
  EXPECT_EQ(g.itemsMenuMode, 0);
  EXPECT_EQ(g.playerAllowMove, 1);
  EXPECT_EQ(g.lastItem, -1);
  EXPECT_EQ(g.playerMove, 0);
}

TEST_F(ItemBarTest, PagesHoldSevenThenSixWithArrowsOnlyWhenMoreIsLeft) {
  give(7);
  velsor::show_itemsMenu();
  EXPECT_EQ(page(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6})) << "exactly S entries: no arrow";
  velsor::clearItems();

  // Fourteen entries make three pages. The first has seven boxes and an arrow; the second loses a
  // slot to the previous arrow and shows six, 7 to 12; the third is left with entry 13.
  give(7);  // 14 entries
  velsor::show_itemsMenu();
  EXPECT_EQ(page(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, -2}));
  EXPECT_EQ(g.lastItem, 7);
  auto* next = rt::instanceFirst<velsor::ItemNext>();
  pressAt(next->x, next->y);
  EXPECT_TRUE(rt::instanceExists<velsor::ItemNext>()) << "the next arrow acts on release";
  releaseAt(next->x, next->y);
  EXPECT_EQ(page(), (std::vector<int>{-1, 7, 8, 9, 10, 11, 12, -2}));
  EXPECT_EQ(g.lastItem, 13);
  next = rt::instanceFirst<velsor::ItemNext>();
  pressAt(next->x, next->y);
  releaseAt(next->x, next->y);
  EXPECT_EQ(page(), (std::vector<int>{-1, 13}));
  // From page 3 the previous arrow goes back to page 1, on its press.
  auto* prev = rt::instanceFirst<velsor::ItemPrevious>();
  const double px = prev->x, py = prev->y;  // the arrow goes with its page
  pressAt(px, py);
  EXPECT_EQ(page(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, -2}));
  // The first box of page one now has the slot where the arrow was. The release that belongs to
  // the arrow's press must not choose it, so the page stays the same and the robot stays idle.
  releaseAt(px, py);
  EXPECT_EQ(page(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, -2}));
  EXPECT_EQ(bot->sprite_index, rt::sprite("spr_bot_idle"));
}

TEST_F(ItemBarTest, ANewItemKeepsItsMarkUntilPressedAndTheRobotDescribesIt) {
  give(2);
  static_cast<velsor::Interact*>(g.itemsList[1].get())->isNew = 0;
  velsor::show_itemsMenu();
  auto boxes = rt::instances<velsor::ItemBox>();
  ASSERT_EQ(boxes.size(), 2u);
  // The order in which instances() lists the boxes isn't relied on; the entry each box shows tells
  // which is which.
  velsor::ItemBox* fresh = boxes[0]->index_obj == 0 ? boxes[0] : boxes[1];
  velsor::ItemBox* old = fresh == boxes[0] ? boxes[1] : boxes[0];
  EXPECT_EQ(fresh->image_index, velsor::kBoxNew);
  EXPECT_EQ(old->image_index, velsor::kBoxIdle);

  // Hover: the old box lights, the new one keeps its mark.
  engine->pointerMoveTo(old->x, old->y);
  engine->step();
  EXPECT_EQ(old->image_index, velsor::kBoxHover);
  engine->pointerMoveTo(fresh->x, fresh->y);
  engine->step();
  EXPECT_EQ(old->image_index, velsor::kBoxIdle);
  EXPECT_EQ(fresh->image_index, velsor::kBoxNew);
  engine->pointerMoveTo(400, 200);
  engine->step();
  EXPECT_EQ(fresh->image_index, velsor::kBoxNew) << "a new item keeps its mark when left";

  // A press: no longer new, chosen, and the robot describes it.
  pressAt(fresh->x, fresh->y);
  EXPECT_EQ(fresh->image_index, velsor::kBoxChosen);
  EXPECT_EQ(static_cast<velsor::Interact*>(g.itemsList[0].get())->isNew, 0);
  EXPECT_EQ(g.lookStringMode, 1);
  EXPECT_EQ(g.conversationMode, 1);
  EXPECT_EQ(bot->sprite_index, rt::sprite("spr_bot_talk"));
  EXPECT_EQ(countNamed("baloon"), 1);
  releaseAt(fresh->x, fresh->y);
  EXPECT_EQ(g.lookStringMode, 1) << "a press on the bar leaves the description up";

  // A second box reuses the balloon.
  pressAt(old->x, old->y);
  releaseAt(old->x, old->y);
  EXPECT_EQ(countNamed("baloon"), 1);
  EXPECT_EQ(fresh->image_index, velsor::kBoxIdle) << "a chosen box goes back once left";

  // The page built again shows the first item without its mark.
  velsor::clearItems();
  velsor::show_itemsMenu();
  ASSERT_FALSE(rt::instances<velsor::ItemBox>().empty());
  for (auto* b : rt::instances<velsor::ItemBox>()) EXPECT_NE(b->image_index, velsor::kBoxNew);

  // A press elsewhere closes the description and the bar.
  restingDrawer();
  pressAt(420, 200);
  EXPECT_EQ(g.lookStringMode, 0);
  EXPECT_EQ(countNamed("baloon"), 0);
  EXPECT_FALSE(rt::instanceExists<velsor::ItemBox>());
  EXPECT_FALSE(rt::instanceExists<velsor::Hask>());
}

TEST_F(ItemBarTest, PressesOnAPictureBoxOrWhilePausedDoNothing) {
  give(1);
  velsor::show_itemsMenu();
  auto* box = rt::instanceFirst<velsor::ItemBox>();
  // A box with allowed at 0 is only a picture. In both halves of the test the item must keep its
  // isNew mark, because a press that is ignored must not count as having looked at it.
  box->allowed = 0;
  pressAt(box->x, box->y);
  releaseAt(box->x, box->y);
  EXPECT_EQ(g.lookStringMode, 0);
  box->allowed = 1;
  g.pauseMode = 1;
  pressAt(box->x, box->y);
  releaseAt(box->x, box->y);
  EXPECT_EQ(g.lookStringMode, 0);
  EXPECT_EQ(static_cast<velsor::Interact*>(g.itemsList[0].get())->isNew, 1);
}

TEST_F(ItemBarTest, TheTapesBoxShowsHowManyTapesWereFound) {
  rt::Instance* tape = velsor::handOverItem("vhs");
  static_cast<velsor::Interact*>(tape)->itemMenu_sprite = rt::sprite("spr_itemNext");
  // Two tapes show picture 1, since the pictures count from 0. The item borrows the next arrow's
  // sprite, and with a single entry there is no real arrow that could be mistaken for it.
  g.vhsNumber = 2;
  velsor::show_itemsMenu();
  auto* box = rt::instanceFirst<velsor::ItemBox>();
  EXPECT_EQ(box->_vhs, 1);
  engine->step();
  // Guards against a loop that finds no matching draw command and so checks nothing.
  bool drawn = false;
  for (const rt::DrawCmd& d : engine->lastFrameCommands())
    if (d.kind == rt::DrawCmd::Sprite && d.sprite == rt::sprite("spr_itemNext") && d.x == box->x) {
      EXPECT_EQ(d.frame, 1);
      drawn = true;
    }
  EXPECT_TRUE(drawn);
}

TEST_F(ItemBarTest, AnEmptyInventoryGivesTheRobotsLine) {
  velsor::showEmptyMenu();
  EXPECT_EQ(g.conversationMode, 1);
  EXPECT_EQ(g.itemsMenuMode, 0);
  EXPECT_EQ(countNamed("baloon"), 1);
  EXPECT_EQ(bot->sprite_index, rt::sprite("spr_bot_talk"));
  EXPECT_EQ(v->sprite_index, rt::sprite("spr_verrinIdle"));
}

TEST_F(ItemBarTest, ClosingAPageKeepsTheDrawerAndTheHoverLabelInAnInterview) {
  give(2);
  restingDrawer();
  velsor::show_itemsMenu();
  auto* label = engine->create<SpeechBalloon>(100, 100);
  g.overBalloon = label;
  g.interviewMode = 1;
  // Outside an interview a press on the floor takes the drawer away with the page. Here clearItems
  // removes only the boxes; the label is hidden and not destroyed, so g.overBalloon still refers
  // to it for the next hover.
  velsor::clearItems();
  EXPECT_FALSE(rt::instanceExists<velsor::ItemBox>());
  EXPECT_TRUE(rt::instanceExists<velsor::Hask>());
  ASSERT_TRUE(g.overBalloon);
  EXPECT_FALSE(label->visible);
  EXPECT_EQ(g.itemsMenuMode, 0);
  EXPECT_EQ(g.playerAllowMove, 1);
}

TEST_F(ItemBarTest, AnEvidenceLabelSitsBesideItsBoxAndFurtherInForTheFirstItem) {
  give(2);
  static_cast<velsor::Interact*>(g.itemsList[0].get())->over_string = "Receipt";
  static_cast<velsor::Interact*>(g.itemsList[1].get())->over_string = "Hotel key";
  g.interviewMode = 1;
  velsor::show_item_over(1, 100, 200);  // no label yet: nothing happens
  auto* label = velsor::makeBalloon(0, 0);
  auto* tail = velsor::makeArrow(0, 0);
  // Starts from a value other than the expected 15, as changeString does from 0, so the first case
  // proves that the call sets both.
  tail->_distance = -25;
  label->changeString = 0;
  g.overBalloon = label;
  struct Case {
    int entry;
    double x, y;
    const char* text;
  };
  for (const Case& c : {Case{1, 100, 200, "Hotel key"}, Case{0, 100, 200, "Receipt"}}) {
    SCOPED_TRACE(c.entry);
    velsor::show_item_over(c.entry, c.x, c.y);
    EXPECT_EQ(label->str, c.text);
    // Entry 1 puts the label 16 to the right of the given point, 100 + 16 = 116. Entry 0 adds
    // another 50, giving 166. Both sit 18 higher, 200 - 18 = 182.
    EXPECT_EQ(label->x, c.entry == 0 ? 166 : 116);
    EXPECT_EQ(label->y, 182);
    EXPECT_TRUE(label->visible);
    EXPECT_EQ(label->changeString, 1);
    EXPECT_EQ(tail->_distance, 15);
  }
  give(1);
  velsor::show_itemsMenu();
  ASSERT_FALSE(rt::instances<velsor::ItemBox>().empty());
  // A smaller depth is nearer the viewer, just as a shadow lies one deeper than its owner, so the
  // label shows in front of the boxes.
  for (auto* box : rt::instances<velsor::ItemBox>()) EXPECT_LT(label->depth, box->depth);
}

// --- In the real game ----------------------------------------------------------------------------

TEST(ActorsInTheGame, TheDetectiveWalksByTapsAndKeysInAGameRoom) {
  testsupport::GameBoot boot(testsupport::windowOf(1280, 720));
  ASSERT_TRUE(boot.started());
  auto* v = boot.engine().create<Verrin>(560, 164);
  g.player = v;
  // An arbitrary count that is plainly not fresh. Finding 1 or less after the room change shows
  // that it was started again.
  v->_idleCounter = 321;
  boot.enterGameRoom("set01");
  ASSERT_EQ(g.player.get(), v) << "the detective survives the room change";
  EXPECT_LE(v->_idleCounter, 1) << "the room set-up restarts his idle count";
  g.normalMode = 1;
  v->xMin = 100;
  v->xMax = 900;
  const rt::View& view = rt::view();
  // Aims 120 pixels towards the half of the view he isn't in, so the tap can't fall outside the
  // view wherever the room has put him.
  const double target = v->x < view.x + view.w / 2 ? v->x + 120 : v->x - 120;
  boot.engine().tapAt(target, 340);
  ASSERT_GT(boot.stepUntil([] { return g.playerMove == 0; }, 200), 0);
  EXPECT_LE(std::abs(v->x - target), 4.22);
  const double x0 = v->x;
  boot.engine().keyDown(rt::Key::Left);
  boot.step(5);
  boot.engine().keyUp(rt::Key::Left);
  boot.step();
  // The floor walk's flag outlives its arrival, so the first key frame only
  // clears it; the four after it step.
  EXPECT_EQ(v->x, x0 - 16);
  EXPECT_EQ(g.playerMove, 0);
  EXPECT_TRUE(boot.engine().assets().missing().empty());
}

}  // namespace
