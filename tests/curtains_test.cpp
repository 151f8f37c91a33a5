// The stage curtains' moves and what their opening and closing ends leave
// behind, and the table of rooms.
#include <gtest/gtest.h>

#include <functional>

#include "shell/curtains.h"
#include "conversation/balloons.h"
#include "shell/globals.h"
#include "shell/main_obj.h"
#include "shell/rooms.h"
#include "support/game_boot.h"
#include "support/stand_ins.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {


// Checks the flags and instances that curtain moves leave behind, and how the room table is read
// and registered. The curtain tests boot a game, enter a room and call this helper, which starts a
// closing pair, waits up to 200 frames for the left half to finish and steps once more so the
// effects of the end are in place. Its ASSERT returns only from the helper, so the calling test
// carries on after a failure here. The mode flags live in the shared globals, so tests set them
// after the closing and read them after the next move.
void closeCurtains(GameBoot& game, double speed) {
  createClosingCurtains(speed);
  ASSERT_GT(game.stepUntil([] { return rt::instanceFirst<CurtainLeft>()->closing == 0; }, 200), 0);
  game.step();
}

}  // namespace

TEST(Curtains, ClosedCurtainsFollowTheView) {
  GameBoot game;
  game.enterGameRoom("set03");
  closeCurtains(game, kPauseCurtainSpeed);
  rt::view().x = 700;
  game.step();
  // The view is read after the step, so the curtains are compared with where it really is, even if
  // the step moved it from 700. For a view at 700 that is 512 wide, the centre is 956 and the
  // curtains belong at 1112 and 800.
  const rt::View& v = rt::view();
  EXPECT_DOUBLE_EQ(rt::instanceFirst<CurtainLeft>()->x, v.x + v.w / 2 + 156);
  EXPECT_DOUBLE_EQ(rt::instanceFirst<CurtainRight>()->x, v.x + v.w / 2 - 156);
  // They stay through a room change.
  game.engine().gotoRoom("set01");
  game.step();
  // Exactly one pair: the room change neither drops a half nor adds another.
  EXPECT_EQ(rt::instanceNumber<Curtain>(), 2u);
}

TEST(Curtains, OpeningEndsLeaveTheRightState) {
  struct Case {
    const char* what;
    std::function<void()> before;
    std::function<void()> check;  // one frame after the curtains have gone
  };
  const Case cases[] = {
      {"leaving the pause changes only the pause flags",
       [] {
         g.pauseMode = g.curtainPauseMode = 1;
         g.conversationMode = g.itemsMenuMode = g.lookStringMode = 1;
       },
       [] {
         EXPECT_EQ(g.pauseMode + g.curtainPauseMode, 0);
         // A sum of 3 means that all three flags set beforehand are still 1, so leaving the pause
         // returns to whatever was on underneath it.
         EXPECT_EQ(g.conversationMode + g.itemsMenuMode + g.lookStringMode, 3);
         EXPECT_EQ(g.normalMode, 0);
       }},
      {"a loaded game opens into exploring",
       [] {
         g.curtainMode = 1;
         g.mainMenuMode = 1;
       },
       [] {
         EXPECT_EQ(g.curtainMode, 0);
         EXPECT_EQ(g.normalMode, 1);
         EXPECT_EQ(g.mainMenuMode, 0);
       }},
      {"a loaded game opens on a running conversation",
       [] {
         g.curtainMode = 1;
         g.mainMenuMode = 1;
         g.pauseMode = 1;
         // Besides the pause flag, this balloon is the only difference from the case before, and
         // it turns the outcome from exploring into conversation.
         rt::instanceCreate<testsupport::Inert<velsor::Baloon>>(0, 0)->persistent = true;
       },
       [] {
         EXPECT_EQ(g.conversationMode, 1);
         EXPECT_EQ(g.pauseMode + g.mainMenuMode + g.normalMode, 0);
       }},
      {"act 1 opens without a step of its own",
       [] {
         // With openingAct set, the same curtain and menu flags end with normalMode at 0, where a
         // loaded game ends with 1.
         g.openingAct = 1;
         g.curtainMode = 1;
         g.mainMenuMode = 1;
       },
       [] {
         EXPECT_EQ(g.openingAct + g.curtainMode + g.mainMenuMode + g.normalMode, 0);
       }},
      {"act 5 opens on the robot's conversation",
       [] {
         g.openingAct = 1;
         g.act = 5;
         g.bot = rt::instanceCreate<testsupport::StandInRobot>(0, 0);
       },
       [] {
         EXPECT_EQ(g.openingAct + g.mainMenuMode, 0);
         EXPECT_EQ(g.conversationMode, 1);  // the robot's conversation has begun
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameBoot game;
    game.enterGameRoom("set01");
    closeCurtains(game, kCurtainSpeed);
    // Cleared after the closing, so that a 1 found by a check was set by the opening and is not
    // left over from entering the room. For the same reason each case sets its flags only now.
    g.normalMode = 0;
    c.before();
    openCurtainsIn(1);
    ASSERT_GT(game.stepUntil([] { return !rt::instanceExists<Curtain>(); }, 200), 0);
    game.step();
    c.check();
  }
}

TEST(Curtains, ClosingInTheStandUpRoomEndsItsCurtainFlag) {
  GameBoot game;
  game.enterGameRoom("rm_standupBot");
  // closeCurtains watches the first CurtainLeft it finds, so with the room's own pair still there
  // it could wait on the wrong one.
  rt::instanceDestroyAll<Curtain>();  // the room hangs its own closed pair
  game.step();
  g.curtainsMode = 1;
  closeCurtains(game, kCurtainSpeed);
  EXPECT_EQ(g.curtainsMode, 0);
}

TEST(Rooms, TheRoomTableFileOverridesSizesAndSkipsBadLines) {
  testsupport::TempDir dir;
  dir.write("rooms.txt",
            "# sizes\n"
            "room set01 w=1500 h=400 background=bg_other\n"
            "room set00 w=abc h=384\n"
            "room set02 w=-5 h=384\n"
            "room rm_jail h=384\n"
            "nonsense here\n"
            "room rm_extra w=640 h=384 # a comment\n");
  // An unknown name gives a default RoomInfo, so the lookup itself never fails and only the field
  // checks can tell that a room is absent.
  auto find = [](const std::vector<RoomInfo>& t, const std::string& n) {
    for (const RoomInfo& r : t)
      if (r.name == n) return r;
    return RoomInfo{};
  };
  std::vector<RoomInfo> t = loadRoomTable(dir.file("rooms.txt"));
  EXPECT_EQ(find(t, "set01").width, 1500);
  EXPECT_EQ(find(t, "set01").height, 400);
  EXPECT_EQ(find(t, "set01").background, "bg_other");
  // A width that is not a number, a negative one and a missing one all end at 1024, so none of
  // these lines changes the width.
  EXPECT_EQ(find(t, "set00").width, 1024);
  EXPECT_EQ(find(t, "set02").width, 1024);
  EXPECT_EQ(find(t, "rm_jail").width, 1024);
  EXPECT_EQ(find(t, "rm_extra").width, 640);
  // A room new to the table is added, and without a background of its own it gets "bg_" plus its
  // name.
  EXPECT_EQ(find(t, "rm_extra").background, "bg_rm_extra");
  // Without a file, the built-in table.
  std::vector<RoomInfo> none = loadRoomTable(dir.file("missing.txt"));
  EXPECT_EQ(none.size(), builtInRooms().size());
  EXPECT_EQ(find(none, "set03").width, 2048);
}

TEST(Rooms, EveryRoomOfTheGameIsRegistered) {
  GameBoot game;
  for (const char* r :
       {"rm_menu", "rm_interview", "rm_standupBot", "set00", "set01", "set02", "set03",
        "rm_police", "rm_jail", "rm_policeStreet", "rm_hotelStreet", "rm_arcadeStreet", "rm_park",
        "rm_arcade", "rm_restaurant", "rm_gafBar", "rm_gafWC", "rm_hotelLobby", "rm_hotelRoom",
        "rm_level", "rm_bobRoom", "rm_brianRoom", "rm_estrelaRoom", "rm_dlcAlley", "rm_404"}) {
    SCOPED_TRACE(r);
    const rt::RoomDef* d = game.engine().findRoom(r);
    // Fatal because the next lines read through the pointer; the trace names the room that is
    // missing.
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->background, std::string("bg_") + r);
    EXPECT_EQ(d->height, 384);
    EXPECT_TRUE(rt::sprite(d->background).valid());
  }
}
