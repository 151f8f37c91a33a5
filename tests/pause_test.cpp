// The pause menu: opening and leaving it over a game, what stays as it was,
// the guards shared by Escape and the corner button, Save's look, Quit to
// Menu.
#include <gtest/gtest.h>

#include "runtime/files.h"
#include "exploration/fades.h"
#include "interview/interview_title.h"
#include "shell/acts.h"
#include "shell/corner_button.h"
#include "shell/credits.h"
#include "shell/curtains.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/main_obj.h"
#include "shell/menu_buttons.h"
#include "shell/pause.h"
#include "shell/titles.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"
#include "support/stand_ins.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

// Starts each test ten frames into an exploring game whose save slot is savefile3. The two wait
// helpers step the game up to a frame limit and return false when it runs out, so tests wrap them
// in ASSERT_TRUE.
struct Exploring : ::testing::Test {
  GameBoot game;
  void SetUp() override {
    ASSERT_TRUE(testsupport::startExploring(game, "savefile3"));
    game.step(10);
  }
  // All three conditions are needed. pauseMode is already 1 right after Escape, before the menu is
  // ready, and curtainPauseMode is nonzero while the pause curtains move.
  bool pauseButtonsUp() {
    return rt::instanceNamedExists("button_returnGame") && g.pauseMode == 1 && g.curtainPauseMode == 0;
  }
  bool waitForButtons() { return game.stepUntil([&] { return pauseButtonsUp(); }, 60) >= 0; }
  // Stepping ends when the curtains are gone and pauseMode is 0, so a test does not go on while
  // they are still opening.
  bool waitForGame() {
    return game.stepUntil([] { return !rt::instanceNamedExists("curtain") && g.pauseMode == 0; }, 120) >= 0;
  }
};

TEST_F(Exploring, PauseAndResumeLeaveTheGameAsItWas) {
  // A message on screen and the item bar open before the pause.
  g.conversationMode = 1;
  g.itemsMenuMode = 1;
  g.garciaReady = 1;
  // Taken with these modes set to 1, so a resume that merely reset them to 0 would show up as a
  // difference.
  auto before = testsupport::stateSnapshot();
  // Both keys must lead back to the same snapshot. The second round starts from whatever the first
  // one left, so any leftover carries over and is caught.
  for (rt::Key leave : {rt::Key::Escape, rt::Key::Backspace}) {
    game.tapKey(rt::Key::Escape);
    EXPECT_EQ(g.pauseMode, 1);
    ASSERT_TRUE(waitForButtons());
    for (const char* b : {"button_returnGame", "button_saveGame", "button_loadGame",
                          "button_quitMenu", "button_optionsMenu"})
      EXPECT_TRUE(rt::instanceNamedExists(b)) << b;
    game.tapKey(leave);
    ASSERT_TRUE(waitForGame());
    EXPECT_FALSE(rt::instanceNamedExists("button_returnGame"));
    EXPECT_EQ(testsupport::stateSnapshot(), before);
  }
  // And through Continue.
  game.tapKey(rt::Key::Escape);
  ASSERT_TRUE(waitForButtons());
  game.step(8);
  testsupport::tapOn(game, rt::instanceNamed("button_returnGame"));
  // A second press while the curtains reopen does nothing.
  game.step(3);
  rt::Instance* cont = rt::instanceNamed("button_returnGame");
  // Continue must already be gone three steps after the tap, which leaves nothing for a second
  // press to hit.
  EXPECT_EQ(cont, nullptr);
  ASSERT_TRUE(waitForGame());
  EXPECT_EQ(testsupport::stateSnapshot(), before);
}

TEST_F(Exploring, TimersUnderThePauseNeitherEndItNorStackCurtains) {
  // A conversation's end arms timer 0 just before the pause; a title card
  // ends under it.
  armMainTimer(kRestoreExploration, 5);
  putUpTitle("act1");
  game.tapKey(rt::Key::Escape);
  ASSERT_TRUE(waitForButtons());
  // Long enough for the five-frame timer to fire under the menu if it keeps running, and for the
  // title card to end. Neither may close the pause.
  game.step(200);
  EXPECT_EQ(g.pauseMode, 1);
  EXPECT_TRUE(pauseButtonsUp());
  // Pause requests of every kind while paused hang no second pair.
  pauseMenu();
  game.tapKey(rt::Key::Escape);  // leaves the pause
  game.tapKey(rt::Key::Escape);  // during the reopening: nothing
  pauseMenu();
  // One curtain on each side after all these requests shows that none of them hung a second pair,
  // whether made while paused or during the reopening.
  EXPECT_EQ(rt::instancesNamed("curtainLeft").size(), 1u);
  EXPECT_EQ(rt::instancesNamed("curtainRight").size(), 1u);
  ASSERT_TRUE(waitForGame());
  EXPECT_EQ(g.pauseMode, 0);
}

TEST_F(Exploring, AnActThatEndsUnderThePauseTakesThePauseWithIt) {
  game.tapKey(rt::Key::Escape);
  ASSERT_TRUE(waitForButtons());
  // An after-talk hook that ran out under the menu ends the act.
  closeAct();
  // Checked without a step in between: closing the act must end the pause and remove its buttons
  // at once, not after a delay.
  EXPECT_EQ(g.pauseMode, 0);
  EXPECT_FALSE(rt::instanceNamedExists("button_returnGame"));
  // The curtains already closed for the pause serve the act change too, so there is still a single
  // pair.
  EXPECT_EQ(rt::instancesNamed("curtainLeft").size(), 1u);
  game.step(122);
  EXPECT_EQ(g.act, 2);
  EXPECT_EQ(rt::roomName(), "set03");
  // Nobody presses a key here. The curtains must open on the new act by themselves within 200
  // frames.
  ASSERT_GE(game.stepUntil([] { return !rt::instanceNamedExists("curtain"); }, 200), 0);
  EXPECT_EQ(g.pauseMode, 0);
  EXPECT_TRUE(rt::instanceNamedExists("room_title"));
}

// --- Escape and the corner button, one table ----------------------------------------

struct GuardCase {
  const char* name;
  // Puts the game into the state under test. It is a plain function pointer, so the table's
  // lambdas cannot capture anything.
  void (*set)();
  bool pauses;
};

// A named array is needed because a string literal cannot be a template argument, and
// testsupport::Named takes its name that way.
inline constexpr char kTaxiPicture[] = "taxi_img";

// Exploring already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class PauseGuards : public Exploring, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(PauseGuards, EscapeAndTheCornerButtonAgree) {
  const GuardCase& c = GetParam();
  // Escape and then the corner button run in the same game, so the end of each pass has to undo
  // what the row set up.
  for (bool corner : {false, true}) {
    SCOPED_TRACE(corner ? "corner button" : "Escape");
    auto* button = rt::instanceFirst<ButtonVerrinEsc>();
    ASSERT_NE(button, nullptr);
    // Without this the corner button might refuse only because its starting wait is not over, and
    // the rows that expect no pause would pass for the wrong reason.
    ASSERT_EQ(button->_allowed, 1);
    c.set();
    if (corner) testsupport::tapOn(game, button);
    else game.tapKey(rt::Key::Escape);
    EXPECT_EQ(g.pauseMode == 1, c.pauses);
    EXPECT_EQ(rt::instanceNamedExists("curtain"), c.pauses);
    // Back to plain exploring for the other control.
    for (const char* n : {"fade_out", "interview_title", "taxi_img", "credits", "credits_MUS"})
      rt::instanceDestroyNamed(n);
    // Clears the flags that the table's rows set. Left at 1, they would block the second control
    // as well.
    g.mainMenuMode = g.curtainMode = g.curtainPauseMode = g.openingAct = 0;
    // Only a row that did pause needs leaving. It waits for the buttons first, because Escape does
    // nothing while the curtains are moving.
    if (g.pauseMode == 1) {
      ASSERT_TRUE(waitForButtons());
      game.tapKey(rt::Key::Escape);
      ASSERT_TRUE(waitForGame());
    }
  }
}

// The first row is the control: with nothing set, both controls must pause. Each other row adds a
// single obstacle to the same game, so a failing row names the guard concerned.
INSTANTIATE_TEST_SUITE_P(
    Pause, PauseGuards,
    ::testing::Values(
        GuardCase{"Exploring", [] {}, true},
        GuardCase{"MainMenu", [] { g.mainMenuMode = 1; }, false},
        GuardCase{"CurtainsAboutToOpen", [] { g.curtainMode = 1; }, false},
        GuardCase{"PauseCurtainsMoving", [] { g.curtainPauseMode = 1; }, false},
        GuardCase{"OpeningAnAct", [] { g.openingAct = 1; }, false},
        GuardCase{"Fade", [] { rt::instanceCreate<testsupport::Inert<FadeOut>>(0, 0); }, false},
        GuardCase{"InterviewBanner",
                  [] { rt::instanceCreate<testsupport::Inert<InterviewTitle>>(0, 0); }, false},
        GuardCase{"Credits", [] { showCreditsRoll(90); }, false},
        GuardCase{"TaxiPicture",
                  [] { rt::instanceCreate<testsupport::Named<kTaxiPicture>>(0, 0); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Exploring, TheCornerButtonWaitsFiveFramesAndKeepsToItsCorner) {
  rt::gotoRoom("set03");
  game.step();
  auto* button = rt::instanceFirst<ButtonVerrinEsc>();
  ASSERT_NE(button, nullptr);
  // Entering a room gives a new corner button, which starts out refusing presses; the tap that
  // follows falls in that time.
  EXPECT_EQ(button->_allowed, 0);
  testsupport::tapOn(game, button);
  EXPECT_EQ(g.pauseMode, 0);
  game.step(4);
  g.view_allowed = 0;  // the camera stays where the test puts it
  // The view is moved by hand, so the button has to follow it within one step. Its right edge
  // should then lie at 700 plus the view's width minus 5.
  rt::view().x = 700;
  game.step();
  double l, t, r, b;
  // The bounding box is measured, not x and y, so the result does not depend on where the sprite's
  // origin lies.
  ASSERT_TRUE(button->bbox(l, t, r, b));
  EXPECT_DOUBLE_EQ(r, rt::view().x + rt::view().w - 5);
  EXPECT_DOUBLE_EQ(b, rt::view().y + rt::view().h - 5);
  // With hasBot set, the corner button must be gone one step later.
  g.hasBot = 1;
  game.step();
  EXPECT_FALSE(rt::instanceExists<ButtonVerrinEsc>());
}

// --- Save, Quit to Menu ------------------------------------------------------------------

struct SaveCase {
  const char* name;
  void (*set)();
  // Save's expected image_index when the menu opens: 0 where saving is allowed, 3 where it is
  // refused. A tap turns 0 into 2 and leaves 3 as it is.
  int frame;
};

class SaveLook : public Exploring, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveLook, SaveIsRefusedWhereTheGameCannotBeSaved) {
  const SaveCase& c = GetParam();
  // Set before the pause, so that the Save button comes up with this state already in force.
  c.set();
  game.tapKey(rt::Key::Escape);
  ASSERT_TRUE(waitForButtons());
  auto* save = rt::instanceFirst<ButtonSaveGame>();
  ASSERT_NE(save, nullptr);
  EXPECT_DOUBLE_EQ(save->image_index, c.frame);
  game.step(10);
  testsupport::tapOn(game, save);
  // The file shows whether a save really happened, beyond the button's look. The refused rows rely
  // on the slot having no file beforehand.
  bool saved = rt::fileExists(rt::userPath("savefile3"));
  EXPECT_EQ(saved, c.frame == 0);
  EXPECT_DOUBLE_EQ(save->image_index, c.frame == 0 ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Pause, SaveLook,
    ::testing::Values(SaveCase{"Free", [] {}, 0},
                      SaveCase{"Interview", [] { g.interviewMode = 1; }, 3},
                      SaveCase{"TitleCard", [] { putUpTitle("park"); }, 3},
                      SaveCase{"Locked", [] { g.cantSave = 1; }, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Exploring, QuitToMenuClicksOnceAndLeavesTheCurtainsClosed) {
  game.tapKey(rt::Key::Escape);
  ASSERT_TRUE(waitForButtons());
  game.step(20);
  // Sounds from opening the pause are dropped here, so the count below belongs to the tap on Quit
  // to Menu.
  game.engine().clearPlayLog();
  testsupport::tapOn(game, rt::instanceNamed("button_quitMenu"));
  game.step(3);
  EXPECT_EQ(testsupport::plays(game, "snd_button"), 1);
  EXPECT_EQ(g.mainMenuMode, 1);
  EXPECT_EQ(g.pauseMode, 0);
  EXPECT_FALSE(rt::instanceNamedExists("verrin"));
  EXPECT_FALSE(rt::instanceNamedExists("button_returnGame"));
  // The pair closed by the pause is kept for the main menu, so the count must be one: neither
  // removed nor doubled.
  EXPECT_EQ(rt::instancesNamed("curtainLeft").size(), 1u);
  rt::Instance* standUp = rt::instanceNamed("button_standUp");
  ASSERT_NE(standUp, nullptr);
  game.step(12);
  EXPECT_DOUBLE_EQ(standUp->image_index, 2);  // standUp is "off"
  // A new game from here opens those same curtains.
  ASSERT_TRUE(testsupport::startNewGame(game));
  EXPECT_EQ(g.act, 1);
}

TEST_F(Exploring, APauseRequestDuringTheCreditsGoesBackToTheMenu) {
  showCreditsRoll(90);
  // Called directly, because Escape and the corner button are both refused while the credits roll.
  // The request must end the roll and not open a pause over it.
  pauseMenu();
  EXPECT_FALSE(rt::instanceNamedExists("credits"));
  EXPECT_FALSE(rt::instanceNamedExists("curtain"));
  EXPECT_EQ(g.pauseMode, 0);
  EXPECT_EQ(g.mainMenuMode, 1);
  ASSERT_TRUE(rt::instanceNamedExists("button_newGame"));
  // The next game pauses as usual.
  ASSERT_TRUE(testsupport::startNewGame(game));
  // Brings the new game to plain exploring by hand, without stepping through its opening.
  g.cantSave = 0;
  rt::instanceDestroyNamed("room_title");
  game.tapKey(rt::Key::Escape);
  EXPECT_TRUE(waitForButtons());
}

TEST_F(Exploring, OptionsFromThePauseOfferNoLanguageAndComeBackToThePause) {
  // Locks saving so that Save starts at frame 3. The last check then shows that coming back from
  // the options does not reset it to the usable look.
  g.cantSave = 1;
  game.tapKey(rt::Key::Escape);
  ASSERT_TRUE(waitForButtons());
  game.step(25);
  testsupport::tapOn(game, rt::instanceNamed("button_optionsMenu"));
  game.step(3);
  EXPECT_TRUE(rt::instanceNamedExists("volumeBox"));
  EXPECT_FALSE(rt::instanceNamedExists("flag"));
  EXPECT_FALSE(rt::instanceNamedExists("button_apply"));
  // Hidden, not destroyed: the button is still found by name, and Back only has to make it visible
  // again.
  EXPECT_FALSE(rt::instanceNamed("button_returnGame")->visible);
  // Escape does not leave the pause under the options screen.
  game.tapKey(rt::Key::Escape);
  // Leaving the pause would set the curtains moving, so 0 here means that Escape was ignored.
  EXPECT_EQ(g.curtainPauseMode, 0);
  testsupport::tapOn(game, rt::instanceNamed("button_backSounds"));
  game.step(8);
  EXPECT_FALSE(rt::instanceNamedExists("volumeBox"));
  EXPECT_FALSE(rt::instanceNamedExists("button_backSounds"));
  for (const char* b : {"button_returnGame", "button_saveGame", "button_loadGame",
                        "button_quitMenu", "button_optionsMenu"})
    EXPECT_TRUE(rt::instanceNamed(b)->visible) << b;
  EXPECT_DOUBLE_EQ(rt::instanceNamed("button_saveGame")->image_index, 3);
}

}  // namespace
