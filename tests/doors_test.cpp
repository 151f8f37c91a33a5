// The doors: what each does when used, by act and story flag, in one table;
// the special doors' own behaviour; and the doors' refusal texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/garcia.h"
#include "characters/inventory.h"
#include "characters/scenery.h"
#include "characters/vhs.h"
#include "conversation/balloons.h"
#include "conversation/rings.h"
#include "exploration/doors.h"
#include "exploration/fades.h"
#include "shell/curtains.h"
#include "shell/globals.h"
#include "support/world_fixture.h"

using namespace velsor;

namespace {

// Every key a door may refuse with, as a one-line record saying its block and key.
std::string refusalRecords(const std::string& block) {
  // For "act4" and the key door_gafBar this gives a record whose spoken text is
  // "act4:door_gafBar". What appears on screen therefore shows both the key a door asked for and
  // the block in which it was found.
  std::string s = "<" + block + ">\n";
  for (const char* key : {"door_arcade_left", "gafBarWCDoor", "door_gafBar", "door_brianRoom_left",
                          "door_police_right", "office_door_left1", "room_door_noExit", "officeDoorRightSolo",
                          "door_estrelaRoom_corr", "door_estrelaRoom_corr_open", "door_estrelaRoom_corr_closed",
                          "door_hotel_corr", "door_404_right_2"})
    s += std::string("\t<") + key + ">\n\t<lines>\n\t\t0\n\t\t0\n\t\t" + block + ":" + key + "\n\t\t5\n\t</>\n";
  return s;
}

struct Doors : worldtest::WorldFixture {
  // Counts how often the lift panel was asked for. It adds up over a whole test, so compare it
  // with a value taken just before the use.
  int panels = 0;
  void SetUp() override {
    WorldFixture::SetUp();
    std::string acts;
    // The same keys are written under act1 to act6, so a door that looks in the wrong act still
    // finds a record, but one whose text starts with the wrong act.
    for (int a = 1; a <= 6; ++a) acts += refusalRecords("act" + std::to_string(a));
    dir.write("convs/itmsCvs_EN_us.qvd.gm", acts);
    // The shared block repeats the same keys with the prefix "all:". This lets the table tell a
    // door that speaks from the shared texts from one that speaks from its act's texts.
    dir.write("convs/itmsCvs_EN_us_all.qvd.gm", refusalRecords("all"));
    // Rooms are 1024 wide except rm_level and set03, which are 2048. The names are wrapped in
    // std::string because comparing the const char* values would compare addresses, not letters.
    for (const char* r : {"set01", "set02", "set03", "rm_arcade", "rm_gafBar", "rm_police", "rm_level",
                          "rm_hotelLobby", "rm_hotelStreet", "rm_jail", "rm_restaurant", "rm_bobRoom",
                          "rm_policeStreet", "rm_arcadeStreet", "rm_hotelRoom"})
      engine->registerRoom({r, std::string(r) == "rm_level" || std::string(r) == "set03" ? 2048 : 1024, 384, "",
                            nullptr, nullptr});
    // The hook stands in for the real panel and captures this fixture, so it must not outlive it;
    // TearDown clears it before the base class takes the world down.
    setLiftPanel([this] { ++panels; });
  }
  void TearDown() override {
    setLiftPanel(nullptr);
    WorldFixture::TearDown();
  }
  // The step runs a frame after the room change. Tests call this before they create actors or
  // doors, so that those are made in the new room.
  void enter(const std::string& room) {
    engine->gotoRoom(room);
    step();
  }
};

// What a use can lead to. LeadsOn starts a fade to a room; Message shows a line at once; Talks
// plays a conversation record some frames later; Nothing leaves neither fade nor text.
enum class Does { LeadsOn, Message, Talks, Nothing };

// One row of the table. The test sets the act, enters the room and makes the actors, then runs
// state, then door, so state may touch the actors but cannot reach the door.
struct GateCase {
  const char* name;
  const char* room;
  int act;
  std::function<void(Doors&)> state;
  std::function<RoomChangeDoor*(Doors&)> door;
  Does does;
  const char* target = "";  // LeadsOn: the room; Talks: the record's text
  // The entrance number expected in g.entranceDir, checked for LeadsOn rows. It tells apart doors
  // into the same room: set03 is entered at 2 from the waiting room, 3 from the bar and 4 from the
  // restaurant.
  int entrance = 0;
};

// Returns a maker and not a door, because the table's rows are built before a fixture and its
// engine exist. The x is captured by value, since the maker runs long after this call has
// returned.
template <class D>
std::function<RoomChangeDoor*(Doors&)> make(double x = 400) {
  return [x](Doors& t) { return t.engine->create<D>(x, 250); };
}
// For rows whose outcome follows from the room and act alone.
const auto nothing = [](Doors&) {};

class DoorGates : public Doors, public ::testing::WithParamInterface<GateCase> {};

// Runs one row. The use timer is run directly, so neither the tap nor the walk to the door takes
// part; the tap's own effect, the door in g.objClicked, is set by hand.
TEST_P(DoorGates, RefuseOrLeadOnByActAndFlag) {
  const GateCase& c = GetParam();
  g.act = c.act;
  enter(c.room);
  makeActors(500, 440);
  // The robot is along by default. This comes before the row's state so that a row could still
  // change it.
  g.hasBot = 1;
  c.state(*this);
  RoomChangeDoor* door = c.door(*this);
  // A known refusal line, so that a Message row has some text to show and the check for non-empty
  // text means something.
  door->bad_string = "refused";
  // The office door swaps in bad_string1 once the robot is along, as it is here, so both strings
  // need a text. For other door classes the cast gives null and the line is skipped.
  if (auto* office = dynamic_cast<DoorLeft*>(door)) office->bad_string1 = "refused";
  g.objClicked = door;
  door->runAlarm(kInteractUse);
  switch (c.does) {
    case Does::LeadsOn:
      EXPECT_TRUE(rt::instanceExists<FadeOut>());
      EXPECT_EQ(g.changeRoom, c.target);
      EXPECT_EQ(g.entranceDir, c.entrance);
      break;
    // No step is taken before these checks: a plain message must be up as soon as the timer has
    // run.
    case Does::Message:
      EXPECT_FALSE(rt::instanceExists<FadeOut>());
      EXPECT_EQ(g.conversationMode, 1);
      EXPECT_FALSE(shown().empty());
      break;
    // A conversation needs a few frames before its first line is shown, hence the steps. The text
    // must match in full, which checks the block as well as the key.
    case Does::Talks:
      EXPECT_FALSE(rt::instanceExists<FadeOut>());
      step(3);
      EXPECT_EQ(shown(), c.target);
      break;
    // Neither a fade nor a conversation may start. Checking the fade alone would not tell this
    // from a refusal.
    case Does::Nothing:
      EXPECT_FALSE(rt::instanceExists<FadeOut>());
      EXPECT_EQ(g.conversationMode, 0);
      EXPECT_EQ(shown(), "");
      break;
  }
}

void loveHere(Doors& t) { t.makeCharacter("love", 300); }

// Many rows come in pairs that differ in one flag, to pin the point where a door changes its mind:
// the bar's toilet door talks with love's index at 2 and leads on at 3. The last argument makes
// each row's name part of the test's name, so names must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, DoorGates,
    ::testing::Values(
        GateCase{"ArcadeLeftWhileLoveIsIn", "rm_arcade", 4, loveHere, make<DoorArcadeLeft>(), Does::Talks,
                 "act4:door_arcade_left"},
        GateCase{"ArcadeLeftOnceLoveHasGone", "rm_arcade", 4, nothing, make<DoorArcadeLeft>(), Does::LeadsOn,
                 "rm_arcadeStreet", 2},
        GateCase{"ArcadeLeftInAct2WithLove", "rm_arcade", 2, loveHere, make<DoorArcadeLeft>(), Does::LeadsOn,
                 "rm_arcadeStreet", 2},
        GateCase{"ToiletsWhileTheRobotStays", "rm_gafWC", 4, [](Doors& t) { t.bot->stay = 1; }, make<DoorWc>(),
                 Does::Message},
        GateCase{"ToiletsWithTheRobot", "rm_gafWC", 4, nothing, make<DoorWc>(), Does::LeadsOn, "rm_gafBar", 1},
        GateCase{"BarToToiletsBeforeLovesTalk", "rm_gafBar", 4, [](Doors&) { g.convsInds.set("love", 2); },
                 make<DoorGafWc>(), Does::Talks, "act4:gafBarWCDoor"},
        GateCase{"BarToToiletsAfterLovesTalk", "rm_gafBar", 4, [](Doors&) { g.convsInds.set("love", 3); },
                 make<DoorGafWc>(), Does::LeadsOn, "rm_gafWC", 0},
        GateCase{"BarToToiletsWithGarciaReady", "rm_gafBar", 4, [](Doors&) { g.garciaReady = 1; },
                 make<DoorGafWc>(), Does::LeadsOn, "rm_gafWC", 0},
        GateCase{"BarToStreetInAct4", "rm_gafBar", 4, nothing, make<DoorGafBar>(), Does::Talks, "act4:door_gafBar"},
        GateCase{"BarToStreetOnceGarciaIsReady", "rm_gafBar", 4, [](Doors&) { g.garciaReady = 1; },
                 make<DoorGafBar>(), Does::LeadsOn, "set03", 3},
        GateCase{"BarToStreetInAct2", "rm_gafBar", 2, nothing, make<DoorGafBar>(), Does::LeadsOn, "set03", 3},
        GateCase{"BriansRoomBeforeHisArrest", "rm_brianRoom", 4, nothing, make<DoorBrianRoomLeft>(), Does::Talks,
                 "act4:door_brianRoom_left"},
        GateCase{"BriansRoomAfterHisArrest", "rm_brianRoom", 4, [](Doors&) { g.brianJailed = 1; },
                 make<DoorBrianRoomLeft>(), Does::LeadsOn, "rm_level", 1},
        GateCase{"LiftBeforeGarciasFirstTalk", "rm_hotelLobby", 2, nothing, make<DoorElevator>(), Does::Message},
        GateCase{"PoliceDoorInAct1", "rm_police", 1, nothing, make<PoliceDoor>(), Does::Nothing},
        GateCase{"PoliceDoorInAct2", "rm_police", 2, nothing, make<PoliceDoor>(), Does::LeadsOn, "rm_policeStreet", 2},
        GateCase{"PoliceDoorInAct2WithVilaLobosJailedEarly", "rm_police", 2,
                 [](Doors&) {
                   // The flag alone is not enough to hold him back: with the index at 10 the door
                   // still leads on. At 11 Garcia steps in, as the police door's own test below
                   // shows.
                   g.vilaLobosJailed = 1;
                   g.convsInds.set("vilaLobos", 10);
                 },
                 make<PoliceDoor>(), Does::LeadsOn, "rm_policeStreet", 2},
        GateCase{"PoliceDoorInAct3", "rm_police", 3, nothing, make<PoliceDoor>(), Does::Talks, "act3:door_police_right"},
        GateCase{"PoliceDoorInAct4", "rm_police", 4, nothing, make<PoliceDoor>(), Does::Talks, "act4:door_police_right"},
        GateCase{"PoliceDoorInAct4WithLoveReady", "rm_police", 4, [](Doors&) { g.loveReady = 1; }, make<PoliceDoor>(),
                 Does::LeadsOn, "rm_policeStreet", 2},
        GateCase{"PoliceDoorInAct5", "rm_police", 5, nothing, make<PoliceDoor>(), Does::LeadsOn, "rm_policeStreet", 2},
        GateCase{"PoliceDoorInAct6", "rm_police", 6, nothing, make<PoliceDoor>(), Does::Nothing},
        GateCase{"WaitingRoomDuringTheTutorial", "set02", 1, nothing, make<WtRoomDoorLeft>(), Does::Message},
        GateCase{"WaitingRoomInAct2", "set02", 2, nothing, make<WtRoomDoorLeft>(), Does::LeadsOn, "set03", 2},
        GateCase{"WaitingRoomToOffice", "set02", 1, nothing, make<WtRoomDoorRight>(), Does::LeadsOn, "set01", 0},
        GateCase{"OfficeLeftWithoutKeyOrTalk", "set01", 1, nothing, make<DoorLeft>(), Does::Message},
        GateCase{"OfficeLeftWithTheKey", "set01", 1, [](Doors&) { handOverItem("doorKey"); }, make<DoorLeft>(),
                 Does::LeadsOn, "set02", 1},
        GateCase{"OfficeLeftAfterGarciasTalk", "set01", 1, [](Doors&) { g.garciaTutorial = 1; }, make<DoorLeft>(),
                 Does::LeadsOn, "set02", 1},
        GateCase{"OfficeLeftInAct2", "set01", 2, nothing, make<DoorLeft>(), Does::LeadsOn, "set02", 1},
        GateCase{"OfficeLeftInAct3", "set01", 3, nothing, make<DoorLeft>(), Does::Talks, "act3:office_door_left1"},
        GateCase{"OfficeLeftInAct3AfterTheRobotsInterview", "set01", 3, [](Doors&) { g.botInterviewed = 1; },
                 make<DoorLeft>(), Does::Nothing},
        GateCase{"OfficeLeftInAct5", "set01", 5, [](Doors&) { g.garciaTutorial = 1; }, make<DoorLeft>(),
                 Does::LeadsOn, "set02", 1},
        GateCase{"OfficeRightInAct1", "set01", 1, nothing, make<DoorRight>(), Does::LeadsOn, "set00", 0},
        GateCase{"OfficeRightInAct3", "set01", 3, nothing, make<DoorRight>(), Does::Talks, "all:officeDoorRightSolo"},
        GateCase{"BedroomWithTheHatStillThere", "set00", 1, [](Doors& t) { t.engine->create<Hat>(600, 216); },
                 make<RoomDoor>(), Does::Message},
        GateCase{"BedroomWithTheHatOn", "set00", 1, nothing, make<RoomDoor>(), Does::LeadsOn, "set01", 1},
        GateCase{"BedroomInAct5WithAllTheTapes", "set00", 5, [](Doors&) { g.vhsNumber = 9; }, make<RoomDoor>(),
                 Does::Talks, "act5:room_door_noExit"},
        GateCase{"BedroomInAct5", "set00", 5, [](Doors& t) { t.engine->create<Hat>(600, 216); }, make<RoomDoor>(),
                 Does::LeadsOn, "set01", 1},
        GateCase{"EstrelasDoorBeforeTheQuest", "rm_level", 2, nothing, make<DoorEstrelaRoomCorr>(), Does::Talks,
                 "all:door_estrelaRoom_corr"},
        GateCase{"EstrelasDoorDuringTheQuest", "rm_level", 2, [](Doors&) { g.quest01Active = 1; },
                 make<DoorEstrelaRoomCorr>(), Does::Talks, "all:door_estrelaRoom_corr_closed"},
        GateCase{"EstrelasDoorAfterGarciasConfession", "rm_level", 2,
                 [](Doors&) {
                   // The first flag alone gives the "_closed" text, as in the row above; adding
                   // the interview moves the door to "_open". The door still does not lead on,
                   // which takes quest01Completed.
                   g.quest01Active = 1;
                   g.garciaQ1Interviewed = 1;
                 },
                 make<DoorEstrelaRoomCorr>(), Does::Talks, "all:door_estrelaRoom_corr_open"},
        GateCase{"EstrelasDoorAfterTheQuest", "rm_level", 5, [](Doors&) { g.quest01Completed = 1; },
                 make<DoorEstrelaRoomCorr>(), Does::LeadsOn, "rm_estrelaRoom", 0},
        GateCase{"DoubleHToWaitingRoom", "set03", 2, nothing, make<DoorDhsOffice>(), Does::LeadsOn, "set02", 0},
        GateCase{"DoubleHToBar", "set03", 2, nothing, make<DoorDhsGaf>(), Does::LeadsOn, "rm_gafBar", 0},
        GateCase{"DoubleHToRestaurant", "set03", 2, nothing, make<OutDoorRest>(), Does::LeadsOn, "rm_restaurant", 0},
        GateCase{"RestaurantToDoubleH", "rm_restaurant", 2, nothing, make<DoorRestaurantLeft>(), Does::LeadsOn, "set03", 4},
        GateCase{"HotelFromTheStreet", "rm_hotelStreet", 2, nothing, make<DoorHotelEntrance>(), Does::LeadsOn,
                 "rm_hotelLobby", 0},
        GateCase{"HotelToTheStreet", "rm_hotelLobby", 2, nothing, make<DoorHotelEntrance>(), Does::LeadsOn,
                 "rm_hotelStreet", 2},
        GateCase{"AlleyFromTheHotelStreet", "rm_hotelStreet", 2, nothing, make<DoorDlcAlley>(), Does::LeadsOn,
                 "rm_dlcAlley", 0},
        GateCase{"PoliceFromTheStreet", "rm_policeStreet", 2, nothing, make<OutDoorPolice>(), Does::LeadsOn,
                 "rm_police", 1},
        GateCase{"ArcadeFromTheStreet", "rm_arcadeStreet", 2, nothing, make<DoorArcadeOut>(), Does::LeadsOn,
                 "rm_arcade", 1},
        GateCase{"Cells", "rm_police", 2, nothing, make<DoorPoliceLeft>(), Does::LeadsOn, "rm_jail", 0},
        GateCase{"OutOfTheCells", "rm_jail", 2, nothing, make<DoorPoliceJail>(), Does::LeadsOn, "rm_police", 0},
        GateCase{"CrimeScene", "rm_level", 2, nothing, make<DoorHotelCrime>(), Does::LeadsOn, "rm_hotelRoom", 0},
        GateCase{"OutOfTheCrimeScene", "rm_hotelRoom", 2, nothing, make<DoorHotelRoom>(), Does::LeadsOn, "rm_level", 2},
        GateCase{"BobsRoom", "rm_level", 5, nothing, make<DoorBobRoomCorr>(), Does::LeadsOn, "rm_bobRoom", 0},
        GateCase{"Corridor404", "rm_level", 2, nothing, make<Door404Corr>(), Does::LeadsOn, "rm_404", 0},
        GateCase{"KnockingLeadsNowhere", "rm_level", 2, nothing, make<DoorHotelCorr>(), Does::Talks,
                 "all:door_hotel_corr"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The special doors -------------------------------------------------------------------------

TEST_F(Doors, TheLiftDoorOpensThePanelInEveryActButBeforeGarciasFirstActTwoTalk) {
  // All five acts share one world, so the room, actors and door are made anew on each pass.
  for (int act : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(act);
    g.act = act;
    // Needed for act 2, where the table's LiftBeforeGarciasFirstTalk row gets a message instead of
    // the panel.
    g.garciaSpoken = 1;
    enter("rm_hotelLobby");
    makeActors(500, 440);
    auto* lift = engine->create<DoorElevator>(782, 186);
    const int before = panels;
    lift->runAlarm(kInteractUse);
    EXPECT_EQ(panels, before + 1);
    EXPECT_EQ(g.playerMove, 0);
  }
}

// The floors share the room rm_level, so g.changeRoom cannot say which one is meant; the floor
// travels in g.currentRoom. Act 2 is used because in act 4 this door refuses until brianJailed is
// set.
TEST_F(Doors, AHotelFloorDoorPutsTheFloorInCurrentRoom) {
  enter("rm_brianRoom");
  makeActors(300, 240);
  g.act = 2;
  engine->create<DoorBrianRoomLeft>(140, 186)->runAlarm(kInteractUse);
  EXPECT_EQ(g.changeRoom, "rm_level");
  EXPECT_EQ(g.currentRoom, "rm_level5");
}

TEST_F(Doors, TheWaitingRoomDoorEndsActOneOnceTheTutorialIsWon) {
  enter("set02");
  makeActors(300, 240);
  g.hasBot = 1;
  // With the tutorial over and the key in hand the door closes the act; the table's row for the
  // same door during the tutorial gets a message.
  g.tutorial = 0;
  handOverItem("doorKey");
  auto* door = engine->create<WtRoomDoorLeft>(104, 290);
  door->runAlarm(kInteractUse);
  EXPECT_EQ(search_for_item("doorKey"), 0);
  EXPECT_EQ(g.openingAct, 1);          // the act closes
  EXPECT_TRUE(rt::instanceExists<Curtain>());
  EXPECT_FALSE(rt::instanceExists<FadeOut>());  // the act change takes the place of a fade
  EXPECT_EQ(g.throughDoor, 1);
  // The door at 104 lies left of both actors, at 300 and 240, so walking out means a negative
  // speed.
  EXPECT_LT(verrin->hspeed(), 0);     // both walk out through it
  EXPECT_LT(bot->hspeed(), 0);
  step();
  EXPECT_EQ(door->image_index, 2);
  step(40);
  EXPECT_EQ(door->image_index, 2);    // held open for 60 frames in act 1
  // The earlier steps make 41 frames, still short of 60; these 30 bring it to 71, by which time
  // the door must have shut.
  step(30);
  EXPECT_EQ(door->image_index, 0);
}

TEST_F(Doors, TheOfficeDoorSaysWhatItIsOnceTheRobotIsAlong) {
  enter("set01");
  makeActors(300, 240);
  g.act = 1;
  auto* door = engine->create<DoorLeft>(132, 290);
  door->bad_string = "locked";
  door->bad_string1 = "the robot's view";
  g.hasBot = 0;
  door->runAlarm(kInteractUse);
  EXPECT_EQ(shown(), "locked");
  // Clears the first refusal away, so that the text read after the second use can only come from
  // that use.
  destroyBalloons();
  g.conversationMode = 0;
  g.hasBot = 1;
  door->runAlarm(kInteractUse);
  EXPECT_EQ(shown(), "the robot's view");
  // The replacement stays for the room's life.
  g.hasBot = 0;
  EXPECT_EQ(door->bad_string, "the robot's view");
}

TEST_F(Doors, TheOfficesLeftDoorElsewhereIsADoorInTheGamesLanguage) {
  // Not among the rooms the fixture registers, so it is added here before it is entered.
  engine->registerRoom({"rm_estrelaRoom", 1024, 384, "", nullptr, nullptr});
  enter("rm_estrelaRoom");
  for (const char* lang : {"EN_us", "PT"}) {
    // Set before the door is created, because its texts are read straight after creation and must
    // already be in this language.
    g.language = lang;
    auto* door = engine->create<DoorLeft>(132, 290);
    EXPECT_EQ(door->name, "hotelRoomDoor");
    EXPECT_EQ(door->look_string, std::string(lang) == "PT" ? "É uma porta." : "It's a door.");
    EXPECT_EQ(door->bad_string, "");
    door->runAlarm(kInteractUse);
    EXPECT_FALSE(rt::instanceExists<FadeOut>());
  }
}

TEST_F(Doors, ThePoliceDoorSendsGarciaOrStartsHisTalkOnceTheThreeAreJailed) {
  g.act = 2;
  enter("rm_police");
  makeActors(700, 640);
  g.vilaLobosJailed = 1;
  // One above the table's early-jailing row, which uses 10 and still leads on to the street.
  g.convsInds.set("vilaLobos", 11);
  g.view_allowed = 0;
  // With the view at 0, Garcia's x is also his distance from its left edge: 100 counts as near the
  // edge, 400 as further in.
  rt::view().x = 0;
  // Garcia by the view's left edge walks off to stand by the door.
  auto* near = engine->create<Garcia>(100, g.garciaHeight);
  auto* door = engine->create<PoliceDoor>(812, 290);
  door->runAlarm(kInteractUse);
  EXPECT_EQ(near->policePositioning, 1);
  EXPECT_EQ(near->moving, 1);
  EXPECT_FALSE(rt::instanceExists<FadeOut>());
  // Removed so that the door's next use finds the second Garcia and not this one.
  rt::instanceDestroy(near);
  step();
  // Further in, he talks at once: 21 while the knife or the oil is missing.
  auto* far = engine->create<Garcia>(400, g.garciaHeight);
  handOverItem("knife");
  door->runAlarm(kInteractUse);
  EXPECT_EQ(far->moving, 0);
  EXPECT_EQ(g.convsInds.get("garcia"), 21);
  // With the knife already handed over, the oil completes the pair, and the same use now picks
  // talk 19 instead of 21.
  handOverItem("oil");
  door->runAlarm(kInteractUse);
  EXPECT_EQ(g.convsInds.get("garcia"), 19);
}

TEST_F(Doors, TheLockedBarDoorsIgnoreEveryRelease) {
  g.act = 4;
  enter("rm_gafBar");
  makeActors(500, 440);
  g.view_allowed = 0;
  rt::view().x = 0;
  // The casts give both pointers one type, which the braced list needs to be looped over.
  for (RoomChangeDoor* d : {static_cast<RoomChangeDoor*>(engine->create<DoorGafWc>(200, 290)),
                            static_cast<RoomChangeDoor*>(engine->create<DoorGafBar>(300, 290))}) {
    d->sprite_index = rt::sprite("spr_object");
    d->locked = 1;
    engine->tapAt(d->x, d->y - 5);
    EXPECT_EQ(g.playerMove, 0);  // not even a walk toward the pointer
    EXPECT_TRUE(g.objClicked.empty());
    // The same tap is repeated with the lock off. That it now selects the door proves the first
    // tap hit it and was turned away by the lock, not by a miss.
    d->locked = 0;
    engine->tapAt(d->x, d->y - 5);
    EXPECT_TRUE(g.objClicked == d);
    // Undoes what the accepted tap left behind, so the second door starts from the same state as
    // the first.
    clearButtons();
    g.objClicked.reset();
    d->clicked = 0;
    g.playerAllowMove = 1;
  }
}

TEST_F(Doors, TheCorridorsFarDoorRunsItsTwoFlashes) {
  engine->registerRoom({"rm_404", 3840, 384, "", nullptr, nullptr});
  enter("rm_404");
  makeActors(3300, 3240);
  auto* door = engine->create<Door404Right>(3480, 290);
  door->runAlarm(kInteractUse);
  EXPECT_EQ(door->flashes, 1);
  step(3);
  EXPECT_EQ(shown(), "all:door_404_right_2");
  // Run by hand in place of the conversation's end. The first run starts the fade with
  // roomFlashSecond 0 and notes in secondFlash that the next one is the second.
  door->runAlarm(kInteractAfterConv);
  EXPECT_EQ(door->secondFlash, 1);
  ASSERT_TRUE(rt::instanceExists<FadeOut>());
  EXPECT_EQ(rt::instanceFirst<FadeOut>()->roomFlashSecond, 0);
  // The first fade must go, or instanceFirst below could return it instead of the new one.
  rt::instanceDestroyAll<FadeOut>();
  door->runAlarm(kInteractAfterConv);
  ASSERT_TRUE(rt::instanceExists<FadeOut>());
  EXPECT_EQ(rt::instanceFirst<FadeOut>()->roomFlashSecond, 1);
}

TEST_F(Doors, ThePantryOpensAndShutsAndShowsItsTapeWhileNotFound) {
  g.act = 2;
  enter("rm_police");
  makeActors(500, 440);
  // Placed at the pantry's x and hidden, as it would be behind a shut door.
  auto* tape = engine->create<Vhs>(363, 79);
  tape->visible = false;
  auto* pantry = engine->create<DoorPolicePantry>(363, 290);
  pantry->runAlarm(kInteractUse);
  EXPECT_EQ(pantry->opened, 1);
  EXPECT_TRUE(tape->visible);
  step(2);
  // The tape is seen at once but its allowed flag is checked two frames later, and the same holds
  // in reverse when the pantry shuts.
  EXPECT_EQ(tape->allowed, 1);
  pantry->runAlarm(kInteractUse);
  EXPECT_EQ(pantry->opened, 0);
  EXPECT_FALSE(tape->visible);
  step(2);
  EXPECT_EQ(tape->allowed, 0);
  // Marks the tape as found. The pantry is shut at this point, so the next use opens it again, and
  // the tape must now stay hidden.
  g.vhsArray[3] = 1;
  pantry->runAlarm(kInteractUse);
  EXPECT_FALSE(tape->visible);
}

}  // namespace
