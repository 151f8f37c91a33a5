// From launch to the main menu: the splash's stages, a tap that skips to the
// curtains, the title that comes 120 frames after them, and the tap or key on
// the waiting title.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/curtains.h"
#include "shell/globals.h"
#include "shell/main_obj.h"
#include "shell/menu_buttons.h"
#include "shell/startup.h"
#include "support/game_boot.h"
#include "support/stand_ins.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

int tenths(const SplashInit* s) { return static_cast<int>(std::lround(s->alpha * 10)); }

// Frame numbers (since start) at which each stage of the splash begins.
struct Timeline {
  int logoFull = -1, logoFadeOut = -1, logoGone = -1, cardIn = -1, cardFull = -1, cardFrozen = -1,
      curtains = -1, title = -1;
};

Timeline runSplash(GameBoot& game, int limit = 600) {
  Timeline t;
  for (int f = 1; f <= limit && t.title < 0; ++f) {
    game.step();
    const SplashInit* s = rt::instanceFirst<SplashInit>();
    if (s && s->seqImg == 0) {
      if (t.logoFull < 0 && tenths(s) == 11) t.logoFull = f;
      if (t.logoFull > 0 && t.logoFadeOut < 0 && tenths(s) < 11) t.logoFadeOut = f;
      if (t.logoFadeOut > 0 && t.logoGone < 0 && tenths(s) == 0) t.logoGone = f;
    }
    if (s && s->seqImg == 1) {
      if (t.cardIn < 0) t.cardIn = f;
      if (t.cardFull < 0 && tenths(s) == 11) t.cardFull = f;
      if (t.cardFrozen < 0 && s->stop) t.cardFrozen = f;
    }
    if (t.curtains < 0 && rt::instanceExists<CurtainLeft>()) t.curtains = f;
    if (rt::instanceExists<Title>()) t.title = f;
  }
  return t;
}

}  // namespace

TEST(Splash, StagesRunTheirLengthsThenCurtainsThenTitle) {
  GameBoot game;
  ASSERT_TRUE(game.started());
  const SplashInit* s = rt::instanceFirst<SplashInit>();
  ASSERT_NE(s, nullptr);
  EXPECT_DOUBLE_EQ(s->x, rt::view().x + rt::view().w / 2);
  EXPECT_DOUBLE_EQ(s->y, 384 / 2.0 - 106);

  Timeline t = runSplash(game);
  EXPECT_EQ(t.logoFull, 11);                       // fades in over 11 drawn frames
  EXPECT_EQ(t.logoFadeOut - t.logoFull, 55);       // holds
  EXPECT_EQ(t.logoGone - t.logoFadeOut + 1, 11);   // fades out over 11 frames
  EXPECT_EQ(t.cardIn - t.logoGone, 45);            // the gap
  EXPECT_EQ(t.cardFull - t.cardIn + 1, 11);        // the card fades in
  EXPECT_EQ(t.cardFrozen - t.cardFull, 55);        // and holds
  EXPECT_EQ(t.curtains - t.cardFrozen, 45);        // then stays
  EXPECT_EQ(t.title - t.curtains, 120);

  // The card stays fully shown behind the closing curtains.
  s = rt::instanceFirst<SplashInit>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(tenths(s), 11);
  EXPECT_EQ(s->sprite_index, rt::sprite("spr_presents_EN"));
}

TEST(Splash, ATapAtAnyStageSkipsToTheCurtains) {
  struct Case {
    int pressAt;
    int tenthsAfter;  // where the picture's fade ends and stays
    int seqImg;
  };
  const Case cases[] = {
      {5, 11, 0},    // fading in: finishes fading in and stays
      {30, 11, 0},   // holding
      {70, 0, 0},    // fading out: finishes fading out and stays gone
      {100, 0, 0},   // the gap: nothing comes back
      {150, 11, 1},  // the card
      {200, 11, 1},  // the frozen card
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("press at frame " + std::to_string(c.pressAt));
    GameBoot game;
    game.step(c.pressAt - 1);
    game.engine().pointerDownAt(300, 300);
    game.step();
    EXPECT_TRUE(rt::instanceExists<CurtainLeft>());
    EXPECT_TRUE(rt::instanceExists<CurtainRight>());
    game.engine().pointerUpAt(300, 300);
    game.step(60);
    const SplashInit* s = rt::instanceFirst<SplashInit>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->clicked, 1);
    EXPECT_EQ(tenths(s), c.tenthsAfter);
    EXPECT_EQ(s->seqImg, c.seqImg);
    // A second tap starts nothing more.
    game.engine().tapAt(300, 300);
    EXPECT_EQ(rt::instanceNumber<Curtain>(), 2u);
    // The title comes 120 frames after the first press.
    game.step(120 - 63);
    EXPECT_FALSE(rt::instanceExists<Title>());
    game.step();
    EXPECT_TRUE(rt::instanceExists<Title>());
  }
}

TEST(Splash, CurtainsCloseFromTheViewEdgesAndStayClosed) {
  GameBoot game;
  game.engine().tapAt(300, 300);
  const rt::View& v = rt::view();
  CurtainLeft* l = rt::instanceFirst<CurtainLeft>();
  CurtainRight* r = rt::instanceFirst<CurtainRight>();
  ASSERT_TRUE(l && r);
  EXPECT_TRUE(l->persistent && r->persistent);
  EXPECT_DOUBLE_EQ(l->curtainSpeed, 4.22);
  EXPECT_DOUBLE_EQ(l->image_xscale, 2);
  EXPECT_DOUBLE_EQ(r->image_xscale, -2);
  // Created at the view's edges on the press; two steps in by now.
  EXPECT_NEAR(l->x, v.x + 2 * 4.22, 1e-9);
  EXPECT_NEAR(r->x, v.x + v.w - 2 * 4.22, 1e-9);
  game.step(200);
  EXPECT_EQ(l->closing, 0);
  EXPECT_NEAR(l->x, v.x + v.w / 2 + 156, 1e-9);
  EXPECT_NEAR(r->x, v.x + v.w / 2 - 156, 1e-9);
  EXPECT_EQ(g.curtainMode, 0);
}

namespace {

// Runs start-up until the title waits for a press.
Title* waitingTitle(GameBoot& game) {
  game.engine().tapAt(300, 300);
  int n = game.stepUntil(
      [] {
        Title* t = rt::instanceFirst<Title>();
        return t && t->clickAllowed;
      },
      400);
  EXPECT_GT(n, 0);
  return rt::instanceFirst<Title>();
}

}  // namespace

TEST(Title, AnimatesThenWaitsOnItsLastFrameWithABlinkingPrompt) {
  GameBoot game;
  game.engine().tapAt(300, 300);
  ASSERT_GT(game.stepUntil([] { return rt::instanceExists<Title>(); }, 200), 0);
  Title* t = rt::instanceFirst<Title>();
  EXPECT_DOUBLE_EQ(t->x, rt::view().x + rt::view().w / 2);
  EXPECT_DOUBLE_EQ(t->image_speed, 0.52);
  // The front layer appears once the title shows frame 28.
  game.stepUntil([] { return rt::instanceExists<TitleFront>(); }, 200);
  EXPECT_NEAR(t->image_index, 28, 0.6);
  // Taps on the animating title do nothing.
  rt::Ref<Title> ref(t);
  game.engine().tapAt(300, 300);
  game.step(5);
  ASSERT_TRUE(ref);
  EXPECT_EQ(ref->alarm[0], -1);

  ASSERT_GT(game.stepUntil([&] { return ref->clickAllowed == 1; }, 200), 0);
  EXPECT_DOUBLE_EQ(ref->image_index, 41);
  EXPECT_FALSE(rt::instanceExists<SplashInit>());
  TitleFront* front = rt::instanceFirst<TitleFront>();
  ASSERT_NE(front, nullptr);
  EXPECT_FALSE(front->visible);
  EXPECT_DOUBLE_EQ(front->image_index, 2);
  ButtonStartMenu* prompt = rt::instanceFirst<ButtonStartMenu>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_DOUBLE_EQ(prompt->x, rt::view().x + rt::view().w / 2);
  EXPECT_DOUBLE_EQ(prompt->y, 340);

  // Shown 15 frames, hidden 15.
  std::string seen;
  for (int i = 0; i < 60; ++i) {
    seen += prompt->visible ? '1' : '0';
    game.step();
  }
  EXPECT_EQ(seen, std::string(15, '1') + std::string(15, '0') + std::string(15, '1') +
                      std::string(15, '0'));
  // The title stays on frame 41.
  EXPECT_DOUBLE_EQ(ref->image_index, 41);
}

TEST(Title, APressOpensTheMenuThreeFramesLater) {
  GameBoot game;
  rt::Ref<Title> title(waitingTitle(game));
  ASSERT_TRUE(title);
  // A stand-up button locked from an earlier visit of the menu.
  auto* standUp = rt::instanceCreate<testsupport::Inert<ButtonStandUp>>(0, 0);
  standUp->image_index = 2;
  rt::Ref<> standUpRef(standUp);
  g.buttonReleased = 1;

  game.engine().pointerDownAt(300, 300);
  game.step();
  EXPECT_EQ(g.buttonReleased, 0);
  game.engine().pointerUpAt(300, 300);
  game.step(2);
  ASSERT_TRUE(title);
  game.step();
  EXPECT_FALSE(title);  // 3 frames after the press
  EXPECT_FALSE(rt::instanceExists<ButtonStartMenu>());
  EXPECT_FALSE(rt::instanceExists<TitleFront>());
  EXPECT_EQ(g.mainMenuMode, 1);
  ASSERT_TRUE(standUpRef);
  EXPECT_DOUBLE_EQ(standUpRef->image_index, 0);
}

TEST(Title, AHeldKeyOpensTheMenuThreeFramesAfterItIsLetGo) {
  GameBoot game;
  rt::Ref<Title> title(waitingTitle(game));
  ASSERT_TRUE(title);
  game.engine().keyDown(rt::Key::Space);
  game.step(20);
  EXPECT_TRUE(title);
  game.engine().keyUp(rt::Key::Space);
  game.step(2);
  EXPECT_TRUE(title);
  game.step();
  EXPECT_FALSE(title);
}

TEST(Startup, NamesOnlyAssetsOfTheManifest) {
  GameBoot game;
  waitingTitle(game);
  game.engine().tapAt(300, 300);
  game.step(10);
  EXPECT_TRUE(game.engine().assets().missing().empty())
      << *game.engine().assets().missing().begin();
}

TEST(Startup, RunsAgainFromTheStartAfterARestart) {
  GameBoot game;
  waitingTitle(game);
  g.act = 4;
  rt::restartGame();
  game.step();
  EXPECT_EQ(g.act, 1);
  EXPECT_EQ(g.mainMenuMode, 1);
  EXPECT_EQ(rt::instanceNumber<MainObj>(), 1u);
  EXPECT_FALSE(rt::instanceExists<Title>());
  EXPECT_FALSE(rt::instanceExists<Curtain>());
  Timeline t = runSplash(game);
  EXPECT_EQ(t.logoFull, 11);
  EXPECT_EQ(t.title - t.curtains, 120);
}
