// The detective's story moves and presentation (the camera, his shadow, the
// double turn, the walk out of the office, the walk to a taxi, the corridor),
// the items' pick-ups, and Garcia's creation, hooks, walks and shadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "characters/garcia.h"
#include "characters/inventory.h"
#include "characters/items.h"
#include "characters/scenery.h"
#include "conversation/cues.h"
#include "conversation/uniconv.h"
#include "exploration/doors.h"
#include "exploration/fades.h"
#include "exploration/verrin.h"
#include "runtime/draw.h"
#include "shell/globals.h"
#include "support/conv_fixture.h"
#include "support/stand_ins.h"
#include "support/world_fixture.h"

using namespace velsor;
using worldtest::WorldFixture;

namespace {

// --- The camera ---------------------------------------------------------------------------------

TEST(Camera, FollowsOnlyWhileTheViewStaysInsideTheRoom) {
  // Locals are destroyed in reverse order, so the folder and the backend, which the engine is
  // given by path and by pointer, both outlive it.
  testsupport::TempDir dir;
  dir.write("manifest.txt", "");
  rt::HeadlessBackend backend{1024, 768};
  rt::Engine::Config cfg;
  cfg.storage = {dir.path(), dir.path()};
  cfg.backend = &backend;
  cfg.firstRoom = "wide";
  rt::Engine e(cfg);
  e.registerRoom({"wide", 1024, 384, "", nullptr, nullptr});
  e.registerRoom({"narrow", 512, 384, "", nullptr, nullptr});
  ASSERT_TRUE(e.start());
  struct Case {
    const char* room;
    // The wanted position is x minus half the view's width, and it is taken only when it lies
    // strictly between 0 and the room's width less the view's. In the wide room 600 - 256 = 344 is
    // taken. 256 gives 0 and 768 gives 512, which are the two limits, so the view keeps its 100.
    // In the narrow room both limits are 0 and nothing lies between them.
    double x, viewBefore, viewAfter;
  };
  for (const Case& c : {Case{"wide", 600, 0, 344}, Case{"wide", 256, 100, 100},  // at the left end: stays
                        Case{"wide", 768, 100, 100},                             // flush with the right end: stays
                        Case{"wide", 767, 100, 511},                             // one pixel short: follows
                        Case{"narrow", 256, 0, 0}, Case{"narrow", 300, 0, 0}}) {  // exactly as wide: never moves
    e.gotoRoom(c.room);
    e.step();
    // The view is set by hand after the step that enters the room, so each case starts from its
    // own viewBefore and not from where the last one ended.
    rt::View& v = e.view();
    v.w = 512;
    v.x = c.viewBefore;
    followCamera(v, c.x);
    EXPECT_DOUBLE_EQ(v.x, c.viewAfter) << c.room << " x " << c.x;
  }
}

TEST_F(WorldFixture, TheCameraFollowsTheDetectiveWhileAllowedAndShown) {
  makeActors(300, 240);
  engine->view().w = 512;
  engine->view().x = 0;
  verrin->x = 700;
  step();
  // 700 less half of the 512 wide view.
  EXPECT_DOUBLE_EQ(engine->view().x, 444);
  // Walking to the room's end, the view stops short of flush by less than a step.
  for (int i = 0; i < 400 && verrin->x < 2040; ++i) {
    // From 700 in steps of 4 he comes to exactly 1792, whose view of 1536 would be flush and is
    // refused. The last position taken is 1788, giving 1532, a full 4 pixels short, hence the
    // margin of 4.01 below.
    verrin->x += 4;
    step();
  }
  EXPECT_LE(engine->view().x, 2048 - 512);
  EXPECT_GT(engine->view().x, 2048 - 512 - 4.01);
  const double atTheEnd = engine->view().x;
  // Back at 700 the camera would go to 444 if it followed, so an unchanged view shows that it was
  // held. The same distance serves the check with him hidden.
  verrin->x = 700;
  g.view_allowed = 0;
  step();
  EXPECT_DOUBLE_EQ(engine->view().x, atTheEnd);
  g.view_allowed = 1;
  verrin->visible = false;
  step();
  EXPECT_DOUBLE_EQ(engine->view().x, atTheEnd);
}

// --- The shadow -----------------------------------------------------------------------------------

bool shadowAt(rt::Engine& e, double& x, double& y) {
  // Searches what the last frame drew, so a change to him shows only after another step. It stops
  // at the first match, and leaves x and y as they were when there is none, so they mean something
  // only after a true result.
  for (const rt::DrawCmd& d : e.lastFrameCommands())
    if (d.kind == rt::DrawCmd::Sprite && d.sprite == rt::sprite("spr_verrinShadow")) {
      x = d.x;
      y = d.y;
      return true;
    }
  return false;
}

TEST_F(WorldFixture, HisShadowLiesBehindHimUnlessHeLiesDownIsHiddenOrInAnInterview) {
  makeActors(300, 240);
  g.normalMode = 0;  // he stands as the test puts him
  verrin->y = 180;
  double x = 0, y = 0;
  verrin->image_xscale = 2;
  step();
  ASSERT_TRUE(shadowAt(*engine, x, y));
  // He stands at 300, 180: the shadow lies 20 pixels behind him, on the side he faces away from,
  // and 150 below his y. Mirrored, the same 20 pixels put it at 320.
  EXPECT_DOUBLE_EQ(x, 280);
  EXPECT_DOUBLE_EQ(y, 330);
  verrin->image_xscale = -2;
  step();
  ASSERT_TRUE(shadowAt(*engine, x, y));
  EXPECT_DOUBLE_EQ(x, 320);
  for (const char* lying : {"spr_verrinSleeping", "spr_verrinWaking", "spr_verrinRising", "spr_verrinThinking"}) {
    verrin->setSprite(rt::sprite(lying));
    step();
    EXPECT_FALSE(shadowAt(*engine, x, y)) << lying;
  }
  // Back to a strip that does cast a shadow, so that the next two misses come from the interview
  // and from his being hidden, not from his pose. The interview is likewise switched off before he
  // is hidden.
  verrin->setSprite(rt::sprite("spr_verrinIdle"));
  g.interviewMode = 1;
  step();
  EXPECT_FALSE(shadowAt(*engine, x, y));
  g.interviewMode = 0;
  verrin->visible = false;
  step();
  EXPECT_FALSE(shadowAt(*engine, x, y));
}

// --- Scripted moves on the conversation's cues --------------------------------------------------------

TEST_F(WorldFixture, TheDoubleTurnLooksRightThenLeftEveryTimeItIsCued) {
  // Both cues name the same animation. One plays between "Look around." and "Nothing, boss.", the
  // other between "Again?" and "Still nothing.", so the second pass of the loop finds out whether
  // the turn can run twice in one talk.
  writeActConversations(1, convtest::record("npc", 1, "2",
                                            {{"Look around.", "6"}, {"Nothing, boss.", "2"}, {"Again?", "6"},
                                             {"Still nothing.", "5"}},
                                            worldtest::animations({{"1", "anim_verrin_turns"},
                                                                   {"3", "anim_verrin_turns"}})));
  makeActors(400, 460);
  auto* partner = makeCharacter("npc", 200);  // on his left
  g.npcClicked = partner;
  startUniConv(0, -1);
  step(3);
  // Steps to an absolute frame and does nothing if it is already reached. The checks below can
  // thus all be given as distances from the cue.
  auto stepTo = [&](uint64_t frame) {
    while (engine->frame() < frame) step();
  };
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    if (turn == 1) engine->tapAt(400, 50);  // "Again?"
    engine->tapAt(400, 50);  // on to the cue
    // A tap runs two frames, the press and the release. The press is what moves the talk on, so
    // the cue belongs to the frame before the current one.
    const uint64_t cued = engine->frame() - 1;
    // Each change is checked on the last frame before it and on the first frame after it: he turns
    // right at 30, left at 30 + 75 = 105, and the next line comes at 105 + 60 = 165.
    stepTo(cued + 29);
    EXPECT_LT(verrin->image_xscale, 0);  // he faces his partner until the turn
    stepTo(cued + 30);
    EXPECT_GT(verrin->image_xscale, 0);  // then right, for 75 frames, whoever he talks to
    stepTo(cued + 104);
    EXPECT_GT(verrin->image_xscale, 0);
    stepTo(cued + 105);
    EXPECT_LT(verrin->image_xscale, 0);  // then left for 60
    stepTo(cued + 164);
    EXPECT_EQ(shown(), "");
    stepTo(cued + 165);
    EXPECT_EQ(shown(), turn == 0 ? "Nothing, boss." : "Still nothing.");
    // Both counters must be back at 0 when the line appears, or the next cue would meet a turn
    // still under way.
    EXPECT_EQ(verrin->turnRight, 0);
    EXPECT_EQ(verrin->turnLeft, 0);
    step(3);
  }
}

TEST_F(WorldFixture, TheExitWalkOpensTheOfficeDoorAndHidesHimThenTheTalkGoesOn) {
  writeActConversations(2, convtest::record("npc", 1, "2", {{"Off you go.", "6"}, {"He's gone.", "5"}},
                                            worldtest::animations({{"1", "verrinExits"}})));
  g.act = 2;
  makeActors(400, 460);
  auto* door = engine->create<DoorLeft>(200, 290);
  g.npcClicked = makeCharacter("npc", 600);
  startUniConv(0, -1);
  step(3);
  engine->tapAt(500, 50);
  // The camera is already held when the walk begins, so the view doesn't travel with him to the
  // door.
  EXPECT_EQ(g.view_allowed, 0);
  bool opened = false;
  for (int i = 0; i < 200 && verrin->visible; ++i) {
    step();
    // An opening door is recognised either by its pending timer, which is -1 when idle, or by its
    // open picture, image 2. Accepting both makes the check independent of the frame on which it
    // looks.
    if (door->alarm[kInteractOpen] >= 0 || door->image_index == 2) {
      opened = true;
      EXPECT_DOUBLE_EQ(door->depth, -2);
    }
  }
  EXPECT_TRUE(opened);
  EXPECT_FALSE(verrin->visible);
  // He is hidden within 32 pixels of the door's x of 200, and not before he gets there.
  EXPECT_LT(verrin->x, 232);
  EXPECT_DOUBLE_EQ(verrin->speed, 0);
  step(3);
  EXPECT_EQ(shown(), "He's gone.");
}

// A taxi standing in the street, recording when its timer 0 runs.
class WaitingTaxi : public rt::Instance {
  RT_OBJECT(WaitingTaxi, rt::Instance, "taxi")
 public:
  int arrived = 0;
  // Counts the runs instead of setting a flag, so that a timer run twice in the same step would
  // show as 2.
  void onAlarm(int n) override {
    if (n == 0) ++arrived;
  }
  void onDraw() override {}
};

TEST_F(WorldFixture, TheWalkToAWaitingTaxiGoesOnUnderThePauseMenu) {
  makeActors(300, 240);
  auto* taxi = engine->create<WaitingTaxi>(500, 250);
  g.normalMode = 0;
  verrin->walkToTaxi = 1;
  // Direction 0 is to the right, towards the taxi.
  verrin->setSpeedDirection(4.22, 0);
  step(5);
  g.pauseMode = 1;
  verrin->speed = 0;  // the pause stops him; the walk aims him at the taxi again
  // 200 pixels at 4.22 a frame take about 48 frames, so 100 are plenty. If the pause really held
  // him, the loop would run out with arrived still 0.
  for (int i = 0; i < 100 && taxi->arrived == 0; ++i) step();
  EXPECT_EQ(taxi->arrived, 1);
  EXPECT_EQ(verrin->walkToTaxi, 0);
  // He stops on the frame that brings him near enough, so the tolerance is just under two steps of
  // 4.22.
  EXPECT_NEAR(verrin->x, 500, 8);
}

TEST_F(WorldFixture, TheCorridorsFarEndStopsHimOncePerVisit) {
  engine->gotoRoom("rm_404");
  step();
  makeActors(3390, 3330);
  auto* door = engine->create<Door404Right>(3480, 290);
  g.playerMove = 1;
  verrin->x = 3402;
  step();
  EXPECT_EQ(g.flag404, 1);
  EXPECT_EQ(g.playerMove, 0);
  EXPECT_TRUE(g.objClicked == door || g.conversationMode == 1 || !rt::instanceExists<UniConv>());
  // Clears what the first stop left behind, but not flag404. An empty objClicked after the second
  // crossing then shows that nothing was triggered, and not merely that an old value was reset.
  endConv();
  g.conversationMode = 0;
  g.objClicked.reset();
  verrin->x = 3420;
  step();
  EXPECT_TRUE(g.objClicked.empty());  // not again in this visit
}

TEST_F(WorldFixture, InATalkHeFacesHisPartnerAndTheRobotInActFiveWhereverItStands) {
  makeActors(400, 300);
  g.conversationMode = 1;
  g.normalMode = 0;
  g.npcClicked = makeCharacter("npc", 200);
  step();
  EXPECT_LT(verrin->image_xscale, 0);
  g.npcClicked = makeCharacter("npc2", 600);
  step();
  EXPECT_GT(verrin->image_xscale, 0);
  g.act = 5;
  // The robot stands at 300 and he at 400. By position alone he would look left, as he did for the
  // partner at 200, so a positive scale can only come from the act's exception.
  g.npcClicked = bot;  // on his left
  step();
  EXPECT_GT(verrin->image_xscale, 0);
  EXPECT_DOUBLE_EQ(verrin->speed, 0);
}

// --- Picking items up --------------------------------------------------------------------------------

struct PickUps : WorldFixture {
  void SetUp() override {
    WorldFixture::SetUp();
    // Each item gets a block whose only line carries the item's own key, so the text on screen
    // tells which block was chosen. The base set-up has to run first, because the file goes into
    // its folder.
    std::string act2 = "<act2>\n";
    for (const char* k : {"knife", "barPhoto", "ticket", "ticketSolo", "hat"})
      act2 += std::string("\t<") + k + ">\n\t<lines>\n\t\t0\n\t\t0\n\t\tabout:" + k + "\n\t\t3\n\t</>\n";
    dir.write("convs/itmsCvs_EN_us.qvd.gm", act2);
    g.act = 2;
    makeActors(300, 240);
    g.hasBot = 1;
  }
  // Looks an item up by key, not by pointer, and gives null when it isn't held. The cast relies on
  // the entries of the list being Interact objects.
  Interact* entry(const std::string& key) {
    for (const rt::Ref<>& r : g.itemsList)
      if (itemKey(r.get()) == key) return static_cast<Interact*>(r.get());
    return nullptr;
  }
};

TEST_F(PickUps, TheRobotCatchesAClueAndTalksAboutItAsThePartner) {
  auto* knife = engine->create<Knife>(380, 250);
  // The reference empties when the knife on the floor is destroyed, so it can still be asked after
  // the step, when the plain pointer may no longer be used.
  const rt::Ref<Knife> lying(knife);
  g.objClicked = knife;
  knife->runAlarm(kInteractUse);
  EXPECT_EQ(plays("snd_catch"), 1);
  Interact* held = entry("knife");
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(held->is<Knife>());
  EXPECT_FALSE(held->visible);
  EXPECT_TRUE(held->persistent);
  EXPECT_EQ(held->isNew, 1);
  EXPECT_TRUE(g.npcClicked == bot);
  EXPECT_EQ(spriteOf(bot), "anim_bot_catch");
  EXPECT_EQ(bot->spriteChange, 1);
  step();
  EXPECT_FALSE(lying.get());
  step(2);
  EXPECT_EQ(shown(), "about:knife");
  // Its end restores exploring, though the clue on the floor is gone.
  engine->tapAt(300, 50);
  step(8);
  EXPECT_EQ(mainObj->fired.empty(), false);
}

TEST_F(PickUps, WithoutTheRobotAsPartnerTheDetectiveTalksAndTheTicketHasItsSoloBlock) {
  auto* photo = engine->create<BarPhoto>(380, 250);
  g.objClicked = photo;
  photo->runAlarm(kInteractUse);
  // The robot is with him here, since the set-up leaves hasBot at 1, so it is the photo that makes
  // the detective the speaker. Only the ticket below is tried without the robot, where
  // "ticketSolo" replaces "ticket".
  EXPECT_TRUE(g.npcClicked.empty());
  step(3);
  EXPECT_EQ(shown(), "about:barPhoto");
  endConv();
  g.hasBot = 0;
  auto* ticket = engine->create<Ticket>(380, 250);
  g.objClicked = ticket;
  ticket->runAlarm(kInteractUse);
  step(3);
  EXPECT_EQ(shown(), "about:ticketSolo");
}

TEST_F(PickUps, TheTutorialsCluesNeedNoTalkAndExploringComesBackAFrameLater) {
  auto* dossier = engine->create<Dossier>(380, 250);
  // Starts at 0 so that a pick-up which switched interaction back on by itself would be noticed.
  // That is left to the main object's timer 0.
  g.interactAllowed = 0;
  dossier->runAlarm(kInteractUse);
  // No frame has run since the call, so 1 is the value just set: the timer is due on the next
  // frame.
  EXPECT_EQ(mainObj->alarm[0], 1);
  EXPECT_EQ(g.interactAllowed, 0);  // left alone
  EXPECT_FALSE(rt::instanceExists<UniConv>());
  EXPECT_NE(entry("dossier"), nullptr);
}

TEST_F(PickUps, TheDoorKeyStopsExploringUntilTheRobotHasHadItsSay) {
  writeActConversations(1, convtest::record("bot", 2, "1", {{"Caught it!", "3"}}));
  g.act = 1;
  // Puts the robot to the right of the detective, who stands at 300, so that facing each other
  // means a positive scale for him and a negative one for the robot.
  bot->x = 360;
  auto* key = engine->create<DoorKeyItem>(380, 250);
  key->runAlarm(kInteractUse);
  EXPECT_EQ(g.catchKey, 1);
  EXPECT_EQ(g.normalMode, 0);
  EXPECT_GT(verrin->image_xscale, 0);  // he stands left of the robot: they face each other
  EXPECT_LT(bot->image_xscale, 0);
  // Number 2 is the only record written for the robot above. It has to be set before the talk
  // starts, which the loop then waits for.
  g.convsInds.set("bot", 2);
  for (int i = 0; i < 300 && !rt::instanceExists<UniConv>(); ++i) step();
  EXPECT_EQ(g.catchKey, 0);
  EXPECT_TRUE(g.npcClicked == bot);
  step(3);
  EXPECT_EQ(shown(), "Caught it!");
}

TEST_F(PickUps, TheDetectiveWalksRightUpToTheHairTheGlassesAndTheKey) {
  for (auto* i : std::vector<Interact*>{engine->create<Hair>(0, 0), engine->create<Glasses>(0, 0),
                                        engine->create<DoorKeyItem>(0, 0)})
    EXPECT_DOUBLE_EQ(i->obj_distance, 0) << i->name;
  for (auto* i : std::vector<Interact*>{engine->create<Knife>(0, 0), engine->create<Dossier>(0, 0)})
    EXPECT_DOUBLE_EQ(i->obj_distance, 50) << i->name;
}

TEST_F(PickUps, AHandedOverItemTakesNoPressInTheRoomsCorner) {
  rt::Instance* badge = handOverItem("badge");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->is<Badge>());
  // Without a sprite the item has no picture that a press could hit, although it exists in the
  // room.
  EXPECT_FALSE(badge->sprite_index.valid());
  // With the view held at 0 the tap lands in the corner of the room itself.
  engine->view().x = 0;
  g.view_allowed = 0;
  engine->tapAt(3, 3);
  EXPECT_EQ(g.playerMoveFree, 1);  // a floor press: he walks
}

TEST_F(PickUps, TheHatGoesOnHisHeadAndExploringComesBackAfterItsLine) {
  auto* hat = engine->create<Hat>(380, 216);
  g.objClicked = hat;
  hat->runAlarm(kInteractUse);
  EXPECT_EQ(g.hasHat, 1);
  // The hat is remembered by hasHat alone and takes no place among the items.
  EXPECT_TRUE(g.itemsList.empty());
  step(3);
  EXPECT_EQ(shown(), "about:hat");
  // Forgets the timers that ran during the pick-up, so a 0 found below was fired after the line
  // was tapped away.
  mainObj->fired.clear();
  engine->tapAt(300, 50);
  step(8);
  EXPECT_NE(std::find(mainObj->fired.begin(), mainObj->fired.end(), 0), mainObj->fired.end());
}

// --- Garcia --------------------------------------------------------------------------------------------------

struct GarciaCase {
  const char* name;
  const char* room;
  int act;
  // Runs after the act is set and before the room is entered, so whatever it changes is in place
  // when Garcia is created.
  std::function<void()> state;
  // Whether he gets a walking strip at all; where he gets none, anim_walk stays invalid.
  bool walks;
  bool onThePhone;
};

// Joins the world fixture to the table's parameter, so each row runs in a world of its own and no
// flag set by one row reaches the next.
class GarciaCreation : public WorldFixture, public ::testing::WithParamInterface<GarciaCase> {};

TEST_P(GarciaCreation, HisStripsByRoomAndAct) {
  const GarciaCase& c = GetParam();
  g.act = c.act;
  c.state();
  engine->gotoRoom(c.room);
  // Completes the change of room. Garcia picks his strips when he is created, so creating him
  // earlier would choose them for the wrong room.
  step();
  auto* gc = engine->create<Garcia>(400, g.garciaHeight);
  EXPECT_EQ(gc->anim_walk.valid(), c.walks);
  EXPECT_EQ(gc->phoning, c.onThePhone ? 1 : 0);
  EXPECT_EQ(spriteOf(gc), c.onThePhone ? "spr_garcia_phone" : "spr_garcia_idle");
  EXPECT_EQ(gc->name, "garcia");
  EXPECT_DOUBLE_EQ(gc->npc_distance, 70);
  EXPECT_EQ(gc->hasInterview, 1);
}

// Several rows differ from a neighbour in a single piece of state: takeSerafim in act 2, his
// conversation number in act 4 at the station, brianJailed in the cells. A new condition on his
// strips is best added as such a pair.
INSTANTIATE_TEST_SUITE_P(
    Table, GarciaCreation,
    ::testing::Values(GarciaCase{"WaitingRoom", "set02", 1, [] {}, true, false},
                      GarciaCase{"StationAct2", "rm_police", 2, [] {}, false, false},
                      GarciaCase{"StationAct2WithSerafimTaken", "rm_police", 2, [] { g.takeSerafim = 1; }, true, false},
                      GarciaCase{"StationAct3", "rm_police", 3, [] {}, true, false},
                      GarciaCase{"StationAct4OnThePhone", "rm_police", 4, [] {}, false, true},
                      GarciaCase{"StationAct4AfterThePhone", "rm_police", 4, [] { g.convsInds.set("garcia", 2); },
                                 false, false},
                      GarciaCase{"CellsAct4", "rm_jail", 4, [] {}, false, false},
                      GarciaCase{"CellsAct4WithBrianJailed", "rm_jail", 4, [] { g.brianJailed = 1; }, true, false},
                      GarciaCase{"CrimeScene", "rm_hotelRoom", 2, [] {}, true, false},
                      GarciaCase{"Arcade", "rm_arcade", 4, [] {}, true, false},
                      GarciaCase{"Office", "set01", 4, [] {}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldFixture, GarciasEvidenceAndQuestButtonFollowTheStory) {
  auto* tutorial = engine->create<Garcia>(400, 171);
  EXPECT_EQ(tutorial->itemsList, (std::vector<std::string>{"badge", "glasses", "dossier"}));
  EXPECT_EQ(tutorial->hasQuest, 1);
  g.tutorial = 0;
  g.quest01Completed = 1;
  // A second Garcia is created after the story has moved on, because the list and the quest button
  // are compared as his creation leaves them.
  auto* later = engine->create<Garcia>(400, 171);
  EXPECT_EQ(later->itemsList, (std::vector<std::string>{"garciaBadge", "suicideLetter", "handcuffs"}));
  EXPECT_EQ(later->hasQuest, 0);
}

TEST_F(WorldFixture, GarciaHandsOverHisBadgeOnceAndLeavesOnceTheTutorialIsWon) {
  engine->gotoRoom("set02");
  step();
  makeActors(500, 560);
  auto* door = engine->create<WtRoomDoorLeft>(104, 290);
  auto* gc = engine->create<Garcia>(408, g.garciaHeight);
  gc->runAlarm(kAfterTalk);
  EXPECT_EQ(g.garciaTutorial, 1);
  EXPECT_EQ(g.garciaSpoken, 1);
  EXPECT_EQ(g.normalMode, 1);
  EXPECT_EQ(search_for_item("badge"), 1);
  // The same hook runs after every talk, so it must cope with a badge already handed over: the
  // list still holds one item.
  gc->runAlarm(kAfterTalk);
  EXPECT_EQ(g.itemsList.size(), 1u);  // once
  g.tutorial = 0;
  gc->runAlarm(kAfterTalk);
  EXPECT_EQ(gc->moving, 1);
  EXPECT_LT(gc->image_xscale, 0);
  bool opened = false;
  // He destroys himself on the way out, so the loop watches a reference and doesn't touch him
  // after that.
  const rt::Ref<Garcia> there(gc);
  for (int i = 0; i < 100 && there.get(); ++i) {
    step();
    opened = opened || door->alarm[kInteractOpen] >= 0 || door->image_index == 2;
  }
  EXPECT_TRUE(opened);
  EXPECT_FALSE(there.get());
}

TEST_F(WorldFixture, GarciasEntranceApplaudsOnceAndStopsPastTheTable) {
  engine->gotoRoom("set02");
  step();
  makeActors(680, 620);
  engine->view().x = 0;
  g.view_allowed = 0;
  auto* gc = engine->create<Garcia>(280, g.garciaHeight);
  gc->startTutorialEntrance();
  step();
  EXPECT_TRUE(rt::instanceExists<Crowd>());
  EXPECT_EQ(gc->entrance, 1);
  // Removes the first applause, so that a crowd found after the walk could only be a second one.
  rt::instanceDestroyAll<Crowd>();
  for (int i = 0; i < 60 && gc->moving == 1; ++i) step();
  EXPECT_EQ(gc->moving, 0);
  EXPECT_GT(gc->x, 390);
  EXPECT_LT(gc->x, 400);
  EXPECT_FALSE(rt::instanceExists<Crowd>());  // once
}

struct GarciaStation : WorldFixture {
  Garcia* gc = nullptr;
  void SetUp() override {
    WorldFixture::SetUp();
    g.act = 2;
    engine->gotoRoom("rm_police");
    // The actors and Garcia come after this step so that they are created in the station and not
    // in the room being left.
    step();
    makeActors(600, 540);
    gc = engine->create<Garcia>(420, g.garciaHeight);
  }
  // Sets the number the hook reads and runs the hook directly, without playing a talk. What
  // earlier calls in the same test changed stays in force.
  void hookAt(int number) {
    g.convsInds.set("garcia", number);
    gc->runAlarm(kAfterTalk);
  }
};

TEST_F(GarciaStation, TheRestaurantPhotoComesAfterManelsInterviewOutsideSevenToTenAndOnce) {
  g.manuelInterviewed = 1;
  for (int n : {7, 8, 9, 10}) {
    hookAt(n);
    EXPECT_EQ(search_for_item("restaurantPhoto"), 0) << n;
  }
  hookAt(11);
  EXPECT_EQ(search_for_item("restaurantPhoto"), 1);
  EXPECT_EQ(g.loveReady, 1);
  // 5 is outside the refused range too, so here it is the photo already held that keeps the list
  // at one item.
  hookAt(5);
  EXPECT_EQ(g.itemsList.size(), 1u);
  g.loveInterviewed1 = 1;
  // With the photo gone from the inventory, holding it can no longer be the reason for the
  // refusal. After the interview it has to stay away all the same.
  inventory_remove("restaurantPhoto");
  hookAt(5);
  EXPECT_EQ(search_for_item("restaurantPhoto"), 0);
}

TEST_F(GarciaStation, TwentyOneHandsOverTheOilAndTheKnifeBeforeTheWayOutNineteenNothing) {
  hookAt(19);
  EXPECT_TRUE(g.itemsList.empty());
  EXPECT_EQ(g.changeRoom, "rm_policeStreet");
  EXPECT_EQ(g.entranceDir, 2);
  // Number 19 has already begun a way out. Its fade is removed so that the one found at the end
  // belongs to 21.
  rt::instanceDestroyAll<FadeOut>();
  // The knife is already held when 21 hands things over, so only the oil is added: two items, not
  // three.
  handOverItem("knife");
  hookAt(21);
  EXPECT_EQ(search_for_item("oil"), 1);
  EXPECT_EQ(g.itemsList.size(), 2u);
  EXPECT_TRUE(rt::instanceExists<FadeOut>());
}

TEST_F(GarciaStation, TheFirstTalkCallsTheTaxiAndLaterNumbersUnlockTheStory) {
  hookAt(1);
  EXPECT_EQ(g.taxiCalled, 1);
  EXPECT_EQ(g.garciaSpoken, 1);
  hookAt(13);
  EXPECT_EQ(g.garciaSpoken1, 1);
  for (int n : {14, 16, 18}) {
    // Set again before every number, so that each has to clear it by itself and can't profit from
    // the one before.
    g.cantSave = 1;
    hookAt(n);
    EXPECT_EQ(g.cantSave, 0) << n;
  }
}

TEST_F(WorldFixture, AtTheCrimeSceneGarciaGivesTheLetterShowsHisBadgeAndLeaves) {
  g.act = 2;
  engine->gotoRoom("rm_hotelRoom");
  step();
  makeActors(600, 660);
  auto* door = engine->create<DoorHotelRoom>(140, 186);
  auto* badge = engine->create<GarciaBadge>(356, 194);
  badge->visible = false;
  auto* gc = engine->create<Garcia>(376, 176);
  gc->runAlarm(kAfterTalk);
  EXPECT_TRUE(badge->visible);
  EXPECT_EQ(search_for_item("suicideLetter"), 1);
  EXPECT_EQ(g.garciaHotelRoom, 1);
  EXPECT_EQ(g.quest01Available, 1);
  const rt::Ref<Garcia> there(gc);
  for (int i = 0; i < 200 && there.get(); ++i) step();
  EXPECT_FALSE(there.get());
  // A closed, idle door gives -1 + 0 = -1. An open one gives at least -1 + 2 = 1, and one about to
  // open has a running timer, so the sum tells both from a door never used.
  EXPECT_GE(door->alarm[kInteractOpen] + door->image_index, 1);
}

TEST_F(WorldFixture, GarciasFirstQuestTalkLeavesTwoAndTheRobotGoesOn) {
  makeActors(300, 240);
  auto* gc = engine->create<Garcia>(400, 171);
  g.quest01Active = 1;
  g.questsInds.set("garcia", 1);
  gc->runAlarm(kAfterQuest);
  EXPECT_EQ(g.questsInds.get("garcia"), 2);
  // Only the number 1 moves on to 2. Starting from 3 shows that the hook doesn't write 2 after
  // every quest talk.
  g.questsInds.set("garcia", 3);
  g.npcClicked.reset();
  gc->runAlarm(kAfterQuest);
  EXPECT_EQ(g.questsInds.get("garcia"), 3);
  g.quest03Active = 1;
  gc->runAlarm(kAfterQuest);
  EXPECT_EQ(g.tozeFather, 1);
}

TEST_F(WorldFixture, GarciasShadowLiesBehindHisWalk) {
  makeActors(600, 540);
  auto* gc = engine->create<Garcia>(400, 171);
  // Gives the shadow's distance from him and checks its height on the way. The -999 for a shadow
  // that wasn't drawn is far from any real distance, so the comparison fails instead of passing by
  // chance.
  auto shadowX = [&] {
    for (const rt::DrawCmd& d : engine->lastFrameCommands())
      if (d.kind == rt::DrawCmd::Sprite && d.sprite == rt::sprite("spr_garcia_shadow")) {
        EXPECT_DOUBLE_EQ(d.y, gc->y + 151);
        return d.x - gc->x;
      }
    return -999.0;
  };
  step();
  EXPECT_DOUBLE_EQ(shadowX(), 17);
  gc->startStationPositioning();
  step();
  EXPECT_DOUBLE_EQ(shadowX(), 17);  // walking right
  gc->moving = 1;
  gc->image_xscale = -2;
  // He stands still here, so it is moving and the mirrored scale that choose the offset. Walking
  // left it is -34, twice the 17 of the other side and not its mirror image.
  gc->speed = 0;
  step();
  EXPECT_DOUBLE_EQ(shadowX(), -34);  // walking left
}

}  // namespace
