// The credit roll from the main menu: its texts, the logos, its end and its
// skip.
#include <gtest/gtest.h>

#include <cstring>

#include "shell/credits.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

// Drives the credit roll through a booted game, except for one test that only does arithmetic on
// the entry tables and the logo thresholds. The fixture reaches the main menu, taps its credits
// button and makes sure the roll is running, so each test that uses it starts a few frames into a
// live roll. From there the tests step frames, send presses or keys, and look instances up by name
// to see what has gone and whether the menu's button shows again.
struct FromMenu : ::testing::Test {
  GameBoot game;
  void SetUp() override {
    ASSERT_TRUE(testsupport::toMainMenu(game));
    game.step(30);
    testsupport::tapOn(game, rt::instanceNamed("button_credits"));
    game.step(2);
    ASSERT_TRUE(rt::instanceNamedExists("credits"));
  }
};

TEST(CreditsText, BothLanguagesHaveTheSameEntriesAndTheLogosFallInGaps) {
  // An entry must be blank in both languages or in neither. The gap check further down reads only
  // the first language, so this is what makes its result hold for the second as well.
  for (const auto* entries : {&creditsTeamEntries(), &creditsMainEntries()})
    for (const CreditEntry& e : *entries)
      EXPECT_EQ(*e.first == '\0', *e.second == '\0') << e.first;
  const auto& main = creditsMainEntries();
  EXPECT_EQ(creditsTeamEntries().size(), 9u);
  for (const char* lib : {"SDL2 ", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "DejaVu", "GoogleTest",
                          "Google Benchmark"}) {
    bool named = false;
    for (const CreditEntry& e : main) named = named || std::strstr(e.first, lib);
    EXPECT_TRUE(named) << lib;
  }
  // The second block starts 516 pixels below the first, each entry takes two
  // lines of 14 pixels, and a logo appears at the room's bottom edge (384)
  // when the first block passes its threshold: it must rise through blank
  // entries, not over text.
  for (double at : {kEngineLogoAt, kStudioLogoAt, kUniversityLogoAt}) {
    // Distance from the top of the second block to the room's bottom edge at that moment. With a
    // threshold of -1000, the block's top is at -484, so 868 pixels have gone by; 868 / 28 gives
    // entry 31, and entries 31 to 33 must be blank.
    double intoBlock = 384 - (at + 516);
    int first = static_cast<int>(intoBlock / 28);
    for (int k = first; k < first + 3; ++k) {
      ASSERT_LT(k, static_cast<int>(main.size()));
      EXPECT_EQ(*main[k].first, '\0') << "entry " << k << " under the logo at " << at;
    }
  }
  // By the time the last logo appears, the whole second block must have risen above the bottom
  // edge, so this logo needs no gap.
  EXPECT_LT(main.size() * 28.0, 384 - (kZibbetLogoAt + 516));
}

TEST_F(FromMenu, RollsToTheMakersLogoAndEndsAtTheMenu) {
  EXPECT_FALSE(rt::instanceNamed("button_newGame")->visible);
  std::vector<std::string> order;
  int held = -1, frame = 0;
  // The frame limit ends the loop if the roll never finishes; the checks below then judge what was
  // recorded.
  while (rt::instanceNamedExists("credits") && frame < 6000) {
    for (const char* logo : {"engineLogo", "studioLogo", "universityLogo", "zibbetLogo"})
      if (rt::instanceNamedExists(logo) && std::find(order.begin(), order.end(), logo) == order.end())
        order.push_back(logo);
    rt::Instance* z = rt::instanceNamed("zibbetLogo");
    // Keeps only the first frame at which the logo stands still. If that is frame 1000, the roll
    // has to be gone at about frame 1120.
    if (z && held < 0 && z->vspeed() == 0) held = frame;
    game.step();
    ++frame;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"engineLogo", "studioLogo", "universityLogo",
                                              "zibbetLogo"}));
  ASSERT_GT(held, 0);
  EXPECT_NEAR(frame - held, 120, 2);
  game.step();
  EXPECT_TRUE(rt::instanceNamed("button_newGame")->visible);  // at once
  EXPECT_FALSE(rt::instanceNamedExists("zibbetLogo"));
}

TEST_F(FromMenu, AHeldPressSkipsItAndTheMenuComesBackFiveFramesLater) {
  // Not in its first 5 frames.
  game.engine().pointerDownAt(5, 5);
  // This press comes too early and must be ignored. It is released and three more frames pass, so
  // that the next press is a new one outside the protected start.
  game.step();
  EXPECT_TRUE(rt::instanceNamedExists("credits"));
  game.engine().pointerUpAt(5, 5);
  game.step(3);
  game.engine().pointerDownAt(5, 5);
  game.step();
  EXPECT_FALSE(rt::instanceNamedExists("credits"));
  EXPECT_FALSE(rt::instanceNamedExists("credits_MUS"));
  game.engine().pointerUpAt(5, 5);
  game.step(3);
  EXPECT_FALSE(rt::instanceNamed("button_newGame")->visible);
  // Three frames after the skip the button was still hidden; these two complete the five.
  game.step(2);
  EXPECT_TRUE(rt::instanceNamed("button_newGame")->visible);
}

TEST_F(FromMenu, EscapeAndTheBackKeyDoNotSkipItFromTheMenu) {
  // Both keys go to the same roll, so a skip by either one fails the single check.
  game.tapKey(rt::Key::Escape);
  game.tapKey(rt::Key::Backspace);
  EXPECT_TRUE(rt::instanceNamedExists("credits"));
}

}  // namespace
