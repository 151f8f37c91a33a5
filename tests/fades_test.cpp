// Room changes and fades: the black fade's timeline and the frame the room
// switches, the entrance table, what the switch does to the detective, the
// failure paths, the 404 corridor's flashes and Escape during a fade. (The
// conversation's flash handing the conversation back is in cues_test.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversation/uniconv.h"
#include "exploration/bot.h"
#include "exploration/doors.h"
#include "exploration/fades.h"
#include "exploration/verrin.h"
#include "shell/achievements.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/rooms.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

// A door of a room that records the timers armed on it.
template <const char* kName>
class StandInDoor : public rt::Instance {
 public:
  static const rt::ObjectType& staticType() {
    static const rt::ObjectType t{kName, &rt::Instance::staticType()};
    return t;
  }
  const rt::ObjectType& type() const override { return staticType(); }
  void onAlarm(int n) override { fired.push_back({n, rt::Engine::get().frame()}); }
  void onDraw() override {}
  std::vector<std::pair<int, uint64_t>> fired;
};

inline constexpr char kBrianDoor[] = "door_brianRoom_left";
inline constexpr char kDoor404Right[] = "door_404_right";

struct Fades : ::testing::Test {
  GameBoot game;
  Verrin* verrin = nullptr;
  Bot* bot = nullptr;

  void SetUp() override {
    ASSERT_TRUE(testsupport::toMainMenu(game));
    ASSERT_TRUE(testsupport::startNewGame(game));
    rt::instanceDestroyNamed("room_title");
    g.normalMode = 1;
    game.step(10);
    verrin = detective();
    bot = theBot();
    ASSERT_NE(verrin, nullptr);
    ASSERT_NE(bot, nullptr);
  }

  // The cover the fade drew in the last frame, or nullptr.
  const rt::DrawCmd* cover() const {
    for (const rt::DrawCmd& c : rt::Engine::get().lastFrameCommands())
      if (c.owner == "fade_out") return &c;
    return nullptr;
  }
};

TEST_F(Fades, TheBlackFadeThickensForTenFramesAndSwitchesOnTheEleventh) {
  const std::string from = rt::roomName();
  changeRoomTo("set03", 2);
  for (int i = 1; i <= 10; ++i) {
    game.step();
    ASSERT_EQ(rt::roomName(), from) << "frame " << i;
    ASSERT_TRUE(rt::instanceNamedExists("fade_out")) << "frame " << i;
    const rt::DrawCmd* c = cover();
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->alpha, 0.1 * i, 1e-9);
    EXPECT_EQ(c->colour, rt::c_black);
    EXPECT_EQ(c->x2, rt::roomWidth());
    EXPECT_EQ(c->y2, rt::roomHeight());
  }
  game.step();
  EXPECT_EQ(rt::roomName(), "set03");
  EXPECT_FALSE(rt::instanceNamedExists("fade_out"));
  EXPECT_EQ(cover(), nullptr);  // shown at once, without a fade-in
  EXPECT_EQ(verrin->x, 1813);
  EXPECT_EQ(verrin->y, g.verrinHeight);
}

// --- The entrance table -----------------------------------------------------------------

struct EntranceCase {
  const char* room;
  int entrance;
  int hasBot;
  double verrinX;  // the detective's x after the switch
  double botX;     // the robot's x after the switch (kStays: unchanged)
};
constexpr double kStays = -12345;
constexpr double kBotBefore = 77;
constexpr double kVerrinBefore = 500;

class Entrances : public Fades, public ::testing::WithParamInterface<EntranceCase> {};

TEST_P(Entrances, PutTheDetectiveAndTheRobotInPlace) {
  const EntranceCase& c = GetParam();
  g.hasBot = c.hasBot;
  verrin->x = kVerrinBefore;
  bot->x = kBotBefore;
  bot->visible = true;  // a hidden robot stands on the detective
  changeRoomTo(c.room, c.entrance);
  game.step(11);
  EXPECT_EQ(rt::roomName(), c.room);
  EXPECT_EQ(verrin->x, c.verrinX);
  EXPECT_EQ(bot->x, c.botX == kStays ? kBotBefore : c.botX);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Entrances,
    ::testing::Values(
        EntranceCase{"set00", 0, 1, 298, 358}, EntranceCase{"set00", 0, 0, 298, kStays},
        EntranceCase{"set00", 3, 0, 396, 336}, EntranceCase{"set01", 0, 0, 280, 340},
        EntranceCase{"set01", 1, 1, 730, 670}, EntranceCase{"set01", 1, 0, 730, kStays},
        EntranceCase{"set01", 4, 0, 510, 450}, EntranceCase{"set02", 1, 0, 680, 620},
        EntranceCase{"set03", 1, 0, 1956, 1896}, EntranceCase{"set03", 4, 0, 1044, 984},
        EntranceCase{"rm_policeStreet", 2, 0, 414, 474},
        EntranceCase{"rm_arcadeStreet", 2, 0, 483, 543}, EntranceCase{"rm_arcade", 0, 0, 246, 306},
        EntranceCase{"rm_arcade", 3, 0, 246, 306}, EntranceCase{"rm_hotelStreet", 3, 0, 1670, 1730},
        EntranceCase{"rm_park", 1, 0, 1956, 1896}, EntranceCase{"rm_police", 1, 0, 741, 681},
        EntranceCase{"rm_jail", 0, 0, 590, 530}, EntranceCase{"rm_dlcAlley", 0, 0, 146, 206},
        EntranceCase{"rm_hotelLobby", 0, 0, 528, 468},
        // The lobby's own set-up then stands the robot behind the lift door
        // until the lift opens (722 after the arrival).
        EntranceCase{"rm_hotelLobby", 1, 0, 770, 842}, EntranceCase{"rm_level", 0, 0, 1024, 964},
        EntranceCase{"rm_level", 4, 0, 1627, 1567}, EntranceCase{"rm_hotelRoom", 0, 0, 290, 250},
        EntranceCase{"rm_bobRoom", 0, 0, 272, 332}, EntranceCase{"rm_gafBar", 1, 0, 632, 572},
        EntranceCase{"rm_gafWC", 0, 0, 380, 350}, EntranceCase{"rm_restaurant", 0, 0, 289, 349},
        EntranceCase{"rm_404", 0, 0, 346, 406},
        // An entrance the room does not list: both keep their x.
        EntranceCase{"rm_jail", 3, 0, kVerrinBefore, kStays}),
    [](const auto& info) {
      return std::string(info.param.room) + "_" + std::to_string(info.param.entrance) + "_bot" +
             std::to_string(info.param.hasBot);
    });

// The full-black step itself, run by hand on a fade at full cover (his own
// step would otherwise set his sprite first in that frame).
TEST_F(Fades, TheSwitchStopsTheDetectiveAndIdlesOnlyTheWalkingSprite) {
  for (const char* sprite : {"spr_verrinRight", "spr_verrinIdle_hatless"}) {
    SCOPED_TRACE(sprite);
    verrin->setSpriteByName(sprite);
    verrin->setAlarm(kVerrinFootstep, 15);
    verrin->speed = 4;
    verrin->image_xscale = -2;
    g.objClicked = verrin;
    g.npcClicked = bot;
    g.conversationMode = 1;
    g.interactAllowed = 0;
    FadeOut* f = changeRoomTo("set02", 0);
    f->alpha = 1;
    f->fadeOut_black();
    EXPECT_EQ(verrin->showsSprite("spr_verrinIdle"), std::string(sprite) == "spr_verrinRight");
    EXPECT_EQ(verrin->showsSprite(sprite), std::string(sprite) != "spr_verrinRight");
    EXPECT_EQ(verrin->speed, 0);
    EXPECT_EQ(verrin->alarm[kVerrinFootstep], -1);
    EXPECT_EQ(g.interactAllowed, 1);
    EXPECT_EQ(g.conversationMode, 0);
    EXPECT_EQ(g.objClicked.get(), nullptr);
    EXPECT_EQ(g.npcClicked.get(), nullptr);
    EXPECT_GT(verrin->image_xscale, 0);  // set02's first entrance faces right
    EXPECT_EQ(g.playerDir, 2);
    game.step();
    EXPECT_EQ(rt::roomName(), "set02");
    EXPECT_FALSE(rt::instanceNamedExists("fade_out"));
  }
}

TEST_F(Fades, AWalkOutKeepsHimWalkingUnderTheBlackUntilTheSwitch) {
  g.throughDoor = 1;
  g.playerMove = 1;
  verrin->image_xscale = 2;
  const double start = verrin->x;
  changeRoomTo("set03", 0);
  game.step(10);
  EXPECT_GT(verrin->x, start + 30);
  game.step();
  EXPECT_EQ(rt::roomName(), "set03");
  game.step(3);
  EXPECT_EQ(g.throughDoor, 0);  // the new room's set-up ends the walk-out
  EXPECT_EQ(verrin->x, 104);
}

TEST_F(Fades, ARoomNotInTheTableKeepsTheRoomAndEndsTheWalkOut) {
  const std::string from = rt::roomName();
  g.throughDoor = 1;
  g.playerMove = 1;
  verrin->image_xscale = -2;
  changeRoomTo("rm_nowhere", 0);
  game.step(11);
  EXPECT_FALSE(rt::instanceNamedExists("fade_out"));
  EXPECT_EQ(rt::roomName(), from);
  EXPECT_EQ(g.throughDoor, 0);
  EXPECT_EQ(g.playerMove, 0);
  const double x = verrin->x;
  game.step(5);
  EXPECT_EQ(verrin->x, x);
}

TEST_F(Fades, AGuestRoomOpensItsDoorTwoFramesAfterArrivalAndNoOtherRoomDoes) {
  StandInDoor<kBrianDoor>* door = nullptr;
  uint64_t started = 0;
  for (const char* room : {"rm_brianRoom", "rm_hotelRoom"})
    setRoomSetup(game.engine(), room, [&] {
      // In place of the room's own door, one that records its timers.
      rt::instanceDestroyAll<DoorBrianRoomLeft>();
      door = rt::instanceCreate<StandInDoor<kBrianDoor>>(100, 100);
      started = rt::Engine::get().frame();
    });
  changeRoomTo("rm_brianRoom", 0);
  game.step(16);
  ASSERT_NE(door, nullptr);
  ASSERT_EQ(door->fired.size(), 1u);
  EXPECT_EQ(door->fired[0].first, 4);
  EXPECT_EQ(door->fired[0].second, started + 2);

  door = nullptr;
  changeRoomTo("rm_hotelRoom", 0);
  game.step(16);
  ASSERT_NE(door, nullptr);
  EXPECT_TRUE(door->fired.empty());
}

TEST_F(Fades, EscapeIsRefusedWhileAFadeRuns) {
  changeRoomTo("set03", 0);
  game.tapKey(rt::Key::Escape);
  EXPECT_EQ(g.pauseMode, 0);
  EXPECT_FALSE(rt::instanceNamedExists("curtain"));
}

// --- The 404 corridor's flashes -----------------------------------------------------------

struct Corridor : Fades {
  StandInDoor<kDoor404Right>* door = nullptr;
  void SetUp() override {
    Fades::SetUp();
    setRoomSetup(game.engine(), "rm_404", [&] {
      rt::instanceDestroyAll<Door404Right>();
      door = rt::instanceCreate<StandInDoor<kDoor404Right>>(3500, 200);
    });
    changeRoomTo("rm_404", 0);
    game.step(12);
    ASSERT_EQ(rt::roomName(), "rm_404");
    ASSERT_NE(door, nullptr);
    bot->visible = true;
  }
};

TEST_F(Corridor, FlashAShowsTheFigureHidesTheDoorAndSelectsIt) {
  // A conversation's flash cue in the corridor is flash A too.
  for (bool conversationCue : {false, true}) {
    SCOPED_TRACE(conversationCue ? "conversation cue" : "flash A");
    rt::instanceDestroyNamed("spectrum");
    door->visible = true;
    if (conversationCue) makeWhiteFlash(1);
    else makeRoomFlash(0);
    game.step(5);
    ASSERT_TRUE(rt::instanceNamedExists("fade_out"));
    EXPECT_FALSE(rt::instanceNamedExists("spectrum"));
    game.step();
    EXPECT_FALSE(rt::instanceNamedExists("fade_out"));
    rt::Instance* figure = rt::instanceNamed("spectrum");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->x, verrin->x);
    EXPECT_EQ(figure->y, rt::roomHeight() / 2.0);
    EXPECT_FALSE(door->visible);
    EXPECT_EQ(rt::roomName(), "rm_404");
    // The door's conversation runs with the door selected: its end, a few
    // taps later, hands on to the door's timer 1.
    ASSERT_TRUE(rt::instanceExists<UniConv>());
    EXPECT_TRUE(g.objClicked == door);
    door->fired.clear();
    for (int i = 0; i < 10 && rt::instanceExists<UniConv>(); ++i) {
      game.step(20);
      game.engine().tapAt(verrin->x, 300);
    }
    game.step(8);
    ASSERT_FALSE(rt::instanceExists<UniConv>());
    ASSERT_EQ(door->fired.size(), 1u);
    EXPECT_EQ(door->fired[0].first, 1);
  }
}

TEST_F(Corridor, FlashBUnlocksTheAchievementAndReturnsToFloorFour) {
  makeRoomFlash(1);
  makeRoomFlash(1);  // a second one vanishes with the first
  game.step(6);
  EXPECT_FALSE(rt::instanceNamedExists("fade_out"));
  game.step();
  EXPECT_EQ(rt::roomName(), "rm_level");
  EXPECT_EQ(g.currentRoom, "rm_level4");
  EXPECT_EQ(g.changeRoom, "rm_level");
  EXPECT_EQ(g.entranceDir, 4);
  EXPECT_EQ(verrin->x, 1627);  // at the slot-3 door, not the lift
  EXPECT_EQ(bot->x, 1627 - g.bot_distance);
  EXPECT_EQ(getAchievement(achSlotOfCode("DF")), 1);
}

}  // namespace
