// The menu buttons' shared press pattern and latch, and the main menu.
#include <gtest/gtest.h>

#include "shell/credits.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/menu_buttons.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

// Menu boots with this text by default. With standUp=on the Stand-up button begins at frame 0; the
// locked test passes standUp=off instead and finds it at frame 2.
const char* kStandUpOn = "[Settings]\nstandUp=on\n";

// A main menu whose buttons have all faded in.
struct Menu {
  GameBoot game;
  explicit Menu(const char* settings = kStandUpOn)
      : game(testsupport::BootOptions{1280, 720, "en", std::string(settings)}) {}
  // False means the main menu was never reached, so callers wrap this in ASSERT_TRUE. The play log
  // is cleared last, after the fade, so later counts cover only sounds the test itself causes.
  bool ready() {
    if (!testsupport::toMainMenu(game)) return false;
    game.step(30);
    game.engine().clearPlayLog();
    return true;
  }
  rt::Instance* button(const char* name) { return rt::instanceNamed(name); }
};

enum class Gesture {
  Tap,                  // press and release on Stand-up
  // Press elsewhere, release on Stand-up. The title's dismissing press left
  // the latch at 0, so the first such gesture only sets it again.
  DragOnto,
  // The first release finds the latch at 0 and only sets it to 1. The second finds 1, acts and
  // puts it back to 0, which gives one action and a final latch of 0.
  DragOntoTwice,
  // The press counts for Stand-up. The release on Options meets a latch of 0, so it only sets it
  // to 1 and Options stays closed.
  PressThenReleaseOnOptions,
  // Credits does not use the latch, so the release rolls the credits on top of the Stand-up action
  // and the latch stays at 0.
  PressThenReleaseOnCredits,
};

struct GestureCase {
  const char* name;
  Gesture gesture;
  int standUpActions;  // each action starts the stand-up tune once
  // Expected g.buttonReleased at the end. With 1 the next bare release on a latched button acts;
  // with 0 it only sets the latch.
  int latchAfter;
  bool optionsOpened;
  bool creditsRolled;
};

class PressPattern : public ::testing::TestWithParam<GestureCase> {};

TEST_P(PressPattern, ActsOnceForEachRealPress) {
  const GestureCase& c = GetParam();
  Menu m;
  ASSERT_TRUE(m.ready());
  GameBoot& game = m.game;
  rt::Instance* standUp = m.button("button_standUp");
  ASSERT_NE(standUp, nullptr);
  switch (c.gesture) {
    case Gesture::Tap:
      testsupport::tapOn(game, standUp);
      break;
    case Gesture::DragOnto:
      // The row depends on this: had the latch been 1 already, this lone release would act and the
      // expected count of 0 would be wrong.
      EXPECT_EQ(g.buttonReleased, 0);
      testsupport::pressNowhere(game);
      testsupport::releaseOn(game, standUp);
      break;
    case Gesture::DragOntoTwice:
      for (int i = 0; i < 2; ++i) {
        testsupport::pressNowhere(game);
        testsupport::releaseOn(game, standUp);
      }
      EXPECT_DOUBLE_EQ(standUp->image_index, 1);
      break;
    case Gesture::PressThenReleaseOnOptions:
      testsupport::pressOn(game, standUp);
      testsupport::releaseOn(game, m.button("button_optionsMenu"));
      break;
    case Gesture::PressThenReleaseOnCredits:
      testsupport::pressOn(game, standUp);
      testsupport::releaseOn(game, m.button("button_credits"));
      break;
  }
  // An action can follow its gesture by some frames, so the counts are read only after these
  // steps.
  game.step(6);
  EXPECT_EQ(testsupport::plays(game, "snd_jazz2"), c.standUpActions);
  EXPECT_EQ(g.buttonReleased, c.latchAfter);
  EXPECT_EQ(rt::instanceNamedExists("optionsTitles"), c.optionsOpened);
  EXPECT_EQ(rt::instanceNamedExists("credits"), c.creditsRolled);
}

// The name field becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Menu, PressPattern,
    ::testing::Values(
        GestureCase{"Tap", Gesture::Tap, 1, 1, false, false},
        GestureCase{"DragOnto", Gesture::DragOnto, 0, 1, false, false},
        GestureCase{"DragOntoTwice", Gesture::DragOntoTwice, 1, 0, false, false},
        GestureCase{"PressThenReleaseOnOptions", Gesture::PressThenReleaseOnOptions, 1, 1, false,
                    false},
        GestureCase{"PressThenReleaseOnCredits", Gesture::PressThenReleaseOnCredits, 1, 0, false,
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Menu, ATapOnCreditsClicksOnceAndRollsOnce) {
  Menu m;
  ASSERT_TRUE(m.ready());
  // The title's press left the latch at 0, so it is set by hand for the check after the tap to
  // find it unchanged.
  g.buttonReleased = 1;
  testsupport::tapOn(m.game, m.button("button_credits"));
  // Credits leaves the shared latch alone: the next menu gesture finds it set.
  EXPECT_EQ(g.buttonReleased, 1);
  m.game.step(5);
  EXPECT_EQ(testsupport::plays(m.game, "snd_button"), 1);
  EXPECT_EQ(rt::instancesNamed("credits").size(), 1u);
  EXPECT_FALSE(m.button("button_newGame")->visible);
}

TEST(Menu, CreditsIgnoresPressesInItsFirstFiveFrames) {
  Menu m;
  ASSERT_TRUE(m.ready());
  // The menu's own button has already lived through the steps in ready(), so its first frames are
  // over. A new one is needed to press inside that window.
  rt::instanceDestroyNamed("button_credits");
  auto* c = rt::instanceCreate<ButtonCredits>(rt::view().x + rt::view().w / 2, 300);
  m.game.step(2);
  testsupport::tapOn(m.game, c);
  // These steps carry the button past its fifth frame, so a press that was merely postponed would
  // show up as credits.
  m.game.step(5);
  EXPECT_FALSE(rt::instanceNamedExists("credits"));
}

TEST(Menu, StandUpStaysLockedFromTheTitleWhileTheShowIsOff) {
  Menu m("[Settings]\nstandUp=off\n");
  ASSERT_TRUE(m.ready());
  rt::Instance* standUp = m.button("button_standUp");
  ASSERT_NE(standUp, nullptr);
  EXPECT_DOUBLE_EQ(standUp->image_index, 2);
  // Hovering is tried before the tap, because a locked button must keep frame 2 through both.
  m.game.engine().pointerMoveTo(standUp->x, standUp->y);
  testsupport::tapOn(m.game, standUp);
  m.game.step(6);
  EXPECT_DOUBLE_EQ(standUp->image_index, 2);
  EXPECT_EQ(testsupport::plays(m.game, "snd_jazz2"), 0);
  EXPECT_EQ(g.standUpOn, 0);
}

TEST(Menu, StandUpOpensTheShowWhenUnlocked) {
  Menu m;
  ASSERT_TRUE(m.ready());
  rt::Instance* standUp = m.button("button_standUp");
  EXPECT_DOUBLE_EQ(standUp->image_index, 0);
  testsupport::tapOn(m.game, standUp);
  m.game.step(3);
  EXPECT_EQ(g.standUpOn, 1);
  EXPECT_EQ(testsupport::plays(m.game, "snd_jazz2"), 1);
}

TEST(Menu, QuitGameEndsTheGameUnlessHiddenMeanwhile) {
  for (bool hideDuringDelay : {true, false}) {
    Menu m;
    ASSERT_TRUE(m.ready());
    rt::Instance* quit = m.button("button_quitGame");
    ASSERT_NE(quit, nullptr);
    testsupport::tapOn(m.game, quit);
    // Hidden after the tap but before the steps that carry out the quit. The request must
    // therefore depend on the button still being visible when the delay ends, not only when it was
    // pressed.
    if (hideDuringDelay) quit->visible = false;
    m.game.step(2);
    EXPECT_EQ(m.game.engine().quitRequested(), !hideDuringDelay);
  }
}

}  // namespace
