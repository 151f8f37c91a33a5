// The camera view on any screen shape, the click margin, room set-up, and the
// screen scaler that follows the window.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/corner_button.h"
#include "shell/curtains.h"
#include "shell/globals.h"
#include "shell/view.h"
#include "support/game_boot.h"
#include "support/stand_ins.h"

using namespace velsor;
using testsupport::GameBoot;

// Each test boots its own GameBoot, sets up what it needs in the rooms and in the shared globals
// g, enters a room or steps frames, and then reads the results back from rt::view(), the surface
// size, the instances or the last frame's draw commands. The view keeps a height of 384 and takes
// its width from the window, so most expected numbers follow from 384 * width / height. Order
// matters: the detective goes into g.player before enterGameRoom, because room set-up places the
// view, the crowd and the curtains by his x.
TEST(View, WidthFollowsTheScreenShapeAtAFixedHeight) {
  struct Case {
    int w, h;
    double viewW;
  };
  // The width is not rounded: 16:9 gives 682.666...
  const Case cases[] = {
      {1280, 720, 682.6667},
      {1920, 1080, 682.6667},
      {1024, 768, 512},
      {2560, 1080, 910.2222},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    GameBoot game(testsupport::windowOf(c.w, c.h));
    const rt::View& v = rt::view();
    EXPECT_NEAR(v.w, c.viewW, 1e-4);
    EXPECT_DOUBLE_EQ(v.h, 384);
    EXPECT_DOUBLE_EQ(v.portW, v.w);
    // The surface has whole pixels while the view keeps its fraction: 682.6667 gives a surface 683
    // wide, 910.2222 one of 910.
    EXPECT_EQ(rt::surfaceWidth(), static_cast<int>(std::lround(c.viewW)));
    EXPECT_EQ(rt::surfaceHeight(), 384);
    // The menu room is seen centred.
    EXPECT_NEAR(v.x, 1024 / 2.0 - c.viewW / 2, 1e-4);
    EXPECT_EQ(game.engine().background(), rt::sprite("bg_rm_menu"));
    EXPECT_DOUBLE_EQ(game.engine().backgroundXScale(), 2);
  }
}

TEST(View, InsideFrameExcludesTheMarginAndItsBoundary) {
  GameBoot game(testsupport::windowOf(1024, 768));
  // A 4:3 window gives a view 512 wide. With its left edge forced to 0, the margin of 40 leaves 41
  // to 471 inside, since 512 - 40 = 472 is already out.
  rt::view().x = 0;
  EXPECT_FALSE(inside_frame(40));
  EXPECT_TRUE(inside_frame(41));
  EXPECT_TRUE(inside_frame(471));
  EXPECT_FALSE(inside_frame(472));
  // The margin moves with the view: with the left edge at 1000, the first x inside is 1041.
  rt::view().x = 1000;
  EXPECT_FALSE(inside_frame(1040));
  EXPECT_TRUE(inside_frame(1041));
}

TEST(View, GameRoomsCentreOnTheDetectiveInsideTheRoom) {
  struct Case {
    int windowW;
    const char* room;
    double detectiveX;
    double left;  // < 0: room width - view width
  };
  // About 682.67, so half a view is 341.33. A detective at 1000 puts the left edge at 658.67; at
  // 100 it would be -241.33 and is held at 0.
  const double w169 = 384.0 * 16 / 9;
  const Case cases[] = {
      {1280, "set03", 100, 0},                  // near the left edge
      {1280, "set03", 2048 - 100, -1},          // near the right edge
      {1280, "set03", 1000, 1000 - w169 / 2},   // in the middle
      {1280, "set01", 512, 512 - w169 / 2},
      {3000, "set01", 900, -1},                 // the widest view, near the right edge
      {3000, "set01", 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " at " + std::to_string(c.detectiveX));
    GameBoot game(testsupport::windowOf(c.windowW, 720));
    auto* v = rt::instanceCreate<testsupport::StandInDetective>(c.detectiveX, 180);
    g.player = v;
    game.enterGameRoom(c.room);
    // The right-hand limit is worked out only after the room is entered, because it needs that
    // room's width and the fitted view.
    double want = c.left >= 0 ? c.left : rt::roomWidth() - rt::view().w;
    EXPECT_NEAR(rt::view().x, want, 1e-9);
    EXPECT_GE(rt::view().x, 0);
  }
}

TEST(View, GameRoomSetUpStopsTheActorsAndResetsTheSelection) {
  GameBoot game;
  auto* v = rt::instanceCreate<testsupport::StandInDetective>(800, 180);
  auto* b = rt::instanceCreate<testsupport::StandInRobot>(740, 190);
  // Both actors start with a speed, so the zeros checked below can only come from the room change.
  v->speed = 4;
  b->speed = 4;
  g.player = v;
  g.bot = b;
  auto* crowd = rt::instanceCreate<testsupport::Named<testsupport::kCrowd>>(0, 0);
  // Persistent carries the crowd over the room change, so its x can still be read afterwards.
  crowd->persistent = true;
  g.crowd = crowd;
  auto* someone = rt::instanceCreate<testsupport::StandInCharacter>(0, 0);
  g.npcClicked = someone;
  g.objClicked = someone;
  g.playerMove = g.playerMoveObject = g.playerMoveNPC = g.keyboardPressed = 1;
  g.throughDoor = 1;
  // Counted just before the change, so that flushes made while booting don't enter the sum.
  const int flushes = rt::textureFlushCount();
  game.enterGameRoom("set03");
  // The room's end and the next room's start each release the textures.
  EXPECT_EQ(rt::textureFlushCount(), flushes + 2);

  EXPECT_EQ(v->speed, 0);
  EXPECT_EQ(b->speed, 0);
  EXPECT_EQ(v->idleCounter, 0);
  EXPECT_EQ(b->idleCounter, 0);
  EXPECT_TRUE(g.npcClicked.empty());
  EXPECT_TRUE(g.objClicked.empty());
  EXPECT_EQ(g.playerMove + g.playerMoveObject + g.playerMoveNPC + g.keyboardPressed, 0);
  EXPECT_EQ(g.throughDoor, 0);
  EXPECT_DOUBLE_EQ(crowd->x, v->x);
  EXPECT_EQ(game.engine().background(), rt::sprite("bg_set03"));
  EXPECT_DOUBLE_EQ(game.engine().backgroundXScale(), 2);
}

TEST(View, CurtainsCloseRoundTheDetectiveAtRoomSetUp) {
  GameBoot game;
  auto* v = rt::instanceCreate<testsupport::StandInDetective>(700, 180);
  g.player = v;
  game.enterGameRoom("set03");
  createClosingCurtains(kCurtainSpeed);
  g.curtainMode = 1;
  // Room set-up is run a second time by hand, now that the curtains exist and curtainMode is 1;
  // the first run had no curtains to place.
  init_room();
  // CurtainLeft stands on the higher x: with the detective at 700, the left one is at 856 and the
  // right one at 544.
  EXPECT_DOUBLE_EQ(rt::instanceFirst<CurtainLeft>()->x, 700 + 156);
  EXPECT_DOUBLE_EQ(rt::instanceFirst<CurtainRight>()->x, 700 - 156);
}

TEST(View, CornerPauseButtonOnlyWhileTheRobotIsAway) {
  GameBoot game;
  g.player = rt::instanceCreate<testsupport::StandInDetective>(500, 180);
  g.hasBot = 0;
  game.enterGameRoom("set01");
  ButtonVerrinEsc* button = rt::instanceFirst<ButtonVerrinEsc>();
  ASSERT_NE(button, nullptr);
  rt::SpriteId s = rt::sprite("spr_button_esc");
  EXPECT_DOUBLE_EQ(button->y, 2 * rt::spriteHeight(s) + 5);
  g.hasBot = 1;
  // gotoRoom is followed by a step before the check, so that the new room has been set up with the
  // changed hasBot.
  game.engine().gotoRoom("set00");
  game.step();
  EXPECT_FALSE(rt::instanceExists<ButtonVerrinEsc>());
  // The menu room never has one.
  g.hasBot = 0;
  game.engine().gotoRoom("rm_menu");
  game.step();
  EXPECT_FALSE(rt::instanceExists<ButtonVerrinEsc>());
}

namespace {
// The last frame's stretch of the game surface to the window.
const rt::DrawCmd* stretchOf(GameBoot& game) {
  // Ends as the last matching command, or null if the frame stretched nothing. The pointer leads
  // into the last frame's commands, so fetch it again after each step.
  const rt::DrawCmd* found = nullptr;
  for (const rt::DrawCmd& c : game.engine().lastFrameCommands())
    if (c.kind == rt::DrawCmd::SurfaceStretched) found = &c;
  return found;
}
}  // namespace

TEST(Control, RefitsOnlyWhenTheWindowChangesSize) {
  GameBoot game(testsupport::windowOf(1280, 720));
  // The display differs from the window: that alone must not re-fit.
  game.backend().setDisplaySize(1920, 1200);
  game.step();
  rt::view().portW = 1;  // a re-fit would reset the port
  // The window keeps its size over these frames, so the marker value 1 has to survive them.
  game.step(5);
  EXPECT_DOUBLE_EQ(rt::view().portW, 1);
  EXPECT_FALSE(game.engine().surfaceAutoDraw());
  const rt::DrawCmd* stretch = stretchOf(game);
  ASSERT_NE(stretch, nullptr);
  EXPECT_EQ(stretch->x, 0);
  EXPECT_EQ(stretch->y, 0);
  EXPECT_EQ(stretch->x2, 1280);
  EXPECT_EQ(stretch->y2, 720);

  game.backend().setWindowSize(1024, 768);
  game.step();
  // 384 * 1024 / 768 = 512. The port returning from the marker 1 to 512 shows that the re-fit ran.
  EXPECT_DOUBLE_EQ(rt::view().w, 512);
  EXPECT_DOUBLE_EQ(rt::view().portW, 512);
  EXPECT_EQ(rt::surfaceWidth(), 512);
  EXPECT_EQ(g.cur_width, 1024);
  EXPECT_EQ(g.cur_height, 768);
  stretch = stretchOf(game);
  ASSERT_NE(stretch, nullptr);
  EXPECT_EQ(stretch->x2, 1024);
  EXPECT_EQ(stretch->y2, 768);

  // A window squeezed to nothing still fits a view, the narrowest.
  game.backend().setWindowSize(0, 0);
  game.step();
  // A width of 0 is stored as 1, and the view stops at 512, the width a 4:3 window gets.
  EXPECT_EQ(g.cur_width, 1);
  EXPECT_DOUBLE_EQ(rt::view().w, 512);
}
