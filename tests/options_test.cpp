// The options screen: volume steps and bars, what Back and Apply store, and
// the restart into another language.
#include <gtest/gtest.h>

#include "runtime/audio.h"
#include "runtime/files.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/menu_buttons.h"
#include "shell/options.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "standup/standup_menu.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

// The bounds are compared as exact doubles. Adding 0.1 ten times from 0 gives 0.9999999999999999,
// so plain accumulation would fail the check for 1.0; the step has to land on the bound itself.
TEST(Volume, StepsEndExactlyAtTheBounds) {
  double v = 1;
  EXPECT_EQ(stepVolume(v, +1), 1.0);
  for (int i = 0; i < 10; ++i) v = stepVolume(v, -1);
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(stepVolume(v, -1), 0.0);
  for (int i = 0; i < 10; ++i) v = stepVolume(v, +1);
  EXPECT_EQ(v, 1.0);
  // A stored value between tenths moves by tenths from where it is and
  // stops at the bound.
  double odd = 0.55;
  odd = stepVolume(odd, +1);
  EXPECT_NEAR(odd, 0.65, 1e-9);
  // From 0.65 the steps give 0.75, 0.85 and 0.95. The fourth would reach 1.05 and is held at 1.0,
  // and the fifth shows that it stays there.
  for (int i = 0; i < 5; ++i) odd = stepVolume(odd, +1);
  EXPECT_EQ(odd, 1.0);
  // 0.55 is five and a half tenths and lights 6 boxes, so the count is not cut down to whole
  // tenths.
  EXPECT_EQ(litBoxes(0.55), 6);
  EXPECT_EQ(litBoxes(0), 0);
  EXPECT_EQ(litBoxes(1), 10);
}

// Opens the options screen from the main menu before each test. The settings text also holds Axs,
// Saves and Standup entries, which this screen does not edit; the tests read them back to prove
// that storing a volume or a language keeps the rest of the file.
struct Options : ::testing::Test {
  GameBoot game{testsupport::BootOptions{
      1280, 720, "en",
      std::string("[Settings]\nlanguage=EN_us\n[Axs]\nDB=0f1e\n[Saves]\nsaveDate1=01/02/2024\n"
                  "[Standup]\nName0=abcd\n")}};
  void SetUp() override {
    ASSERT_TRUE(testsupport::toMainMenu(game));
    // Buttons may ignore presses in their first frames, as Credits does, so the menu runs for a
    // while before the tap.
    game.step(25);
    testsupport::tapOn(game, rt::instanceNamed("button_optionsMenu"));
    game.step(3);
    ASSERT_TRUE(rt::instanceNamedExists("volumeBox"));
  }
  // Counts the boxes showing frame 1, the lit look. An empty reference is skipped, not
  // dereferenced.
  int lit(const std::vector<rt::Ref<>>& boxes) {
    int n = 0;
    for (const auto& b : boxes)
      if (b && b->image_index == 1) ++n;
    return n;
  }
};

TEST_F(Options, TenStepsDownSilenceTheMusicAndTheBarEmpties) {
  SoundManager* s = soundManager();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->_musicBoxes.size(), 10u);
  EXPECT_EQ(lit(s->_musicBoxes), 10);
  rt::Instance* down = rt::instanceNamed("volumeMusic_down");
  rt::Instance* up = rt::instanceNamed("volumeMusic_up");
  // The music starts at full volume, so this tap checks that the upper bound holds.
  testsupport::tapOn(game, up);
  EXPECT_EQ(s->_musicVolume, 1.0);
  game.engine().clearPlayLog();
  // Ten taps take the volume from 1.0 to 0. The eleventh checks that it does not go below.
  for (int i = 0; i < 11; ++i) testsupport::tapOn(game, down);
  EXPECT_EQ(s->_musicVolume, 0.0);
  EXPECT_EQ(lit(s->_musicBoxes), 0);
  EXPECT_EQ(rt::audioGain(rt::sound("snd_mainMenu")), 0.0);
  EXPECT_EQ(testsupport::plays(game, "snd_button"), 0);  // the music buttons are silent
  for (int i = 0; i < 3; ++i) testsupport::tapOn(game, up);
  // Compared with a tolerance, since three steps of 0.1 need not add up to exactly 0.3 in doubles.
  EXPECT_NEAR(s->_musicVolume, 0.3, 1e-12);
  EXPECT_EQ(lit(s->_musicBoxes), 3);

  // The sound buttons do click, unlike the music ones, and the click's own gain must follow the
  // new volume of 0.9.
  testsupport::tapOn(game, rt::instanceNamed("volumeSound_down"));
  EXPECT_NEAR(s->_soundsVolume, 0.9, 1e-12);
  EXPECT_EQ(testsupport::plays(game, "snd_button"), 1);
  EXPECT_NEAR(rt::audioGain(rt::sound("snd_button")), 0.9, 1e-12);
}

TEST_F(Options, BackStoresTheVolumesAndKeepsEverySection) {
  SoundManager* s = soundManager();
  testsupport::tapOn(game, rt::instanceNamed("volumeMusic_down"));
  testsupport::tapOn(game, rt::instanceNamed("volumeSound_down"));
  // The fixture's settings have no musicVolume key, so finding one here would mean a tap had
  // already written the file.
  std::string untouched = game.userDir().read("settings.ini");
  EXPECT_EQ(untouched.find("musicVolume"), std::string::npos);  // nothing before Back
  testsupport::tapOn(game, rt::instanceNamed("button_backSounds"));
  game.step(8);
  // The temporary file must be gone once the new settings have taken the old file's place.
  EXPECT_FALSE(rt::fileExists(game.userDir().file("settings.ini.tmp"))) << "written in place of the old file";
  rt::IniFile ini(game.userDir().file("settings.ini"));
  // The default of -1 lies outside the volume range, so a missing key fails the check and cannot
  // pass for a stored value.
  EXPECT_NEAR(ini.readReal("Settings", "musicVolume", -1), 0.9, 1e-9);
  EXPECT_NEAR(ini.readReal("Settings", "soundsVolume", -1), 0.9, 1e-9);
  EXPECT_EQ(ini.readString("Axs", "DB", ""), "0f1e");
  EXPECT_EQ(ini.readString("Saves", "saveDate1", ""), "01/02/2024");
  EXPECT_EQ(ini.readString("Standup", "Name0", ""), "abcd");
  // The sound manager outlives the screen, so its list must be emptied along with the boxes.
  EXPECT_EQ(s->_musicBoxes.size(), 0u);
  EXPECT_FALSE(rt::instanceNamedExists("flag"));
  for (const char* b : {"button_newGame", "button_loadGame", "button_standUp",
                        "button_optionsMenu", "button_credits"})
    EXPECT_TRUE(rt::instanceNamed(b)->visible) << b;
}

TEST_F(Options, ApplyWithTheSameLanguageStoresAndStays) {
  // The flags share one name and are told apart by frame: 1 is English, 0 is Portuguese. No flag
  // is tapped here, since the stored language is already the chosen one.
  rt::Instance* en = nullptr;
  for (rt::Instance* f : rt::instancesNamed("flag"))
    if (f->image_index == 1) en = f;
  ASSERT_NE(en, nullptr);
  EXPECT_EQ(g.chosenLanguage, "EN_us");
  testsupport::tapOn(game, rt::instanceNamed("button_apply"));
  game.step(2);
  // The menu is back at once, which a restart would not allow: it would bring up the splash and
  // remove New Game.
  EXPECT_TRUE(rt::instanceNamedExists("button_newGame"));
  EXPECT_FALSE(rt::instanceNamedExists("volumeBox"));
  EXPECT_FALSE(rt::instanceNamedExists("button_apply"));
  EXPECT_EQ(g.language, "EN_us");
  rt::IniFile ini(game.userDir().file("settings.ini"));
  EXPECT_EQ(ini.readString("Settings", "language", ""), "EN_us");
  EXPECT_EQ(ini.readString("Axs", "DB", ""), "0f1e");
}

TEST_F(Options, ApplyWithTheOtherLanguageRestartsInIt) {
  rt::Instance* pt = nullptr;
  for (rt::Instance* f : rt::instancesNamed("flag"))
    if (f->image_index == 0) pt = f;
  ASSERT_NE(pt, nullptr);
  testsupport::tapOn(game, pt);
  EXPECT_EQ(g.chosenLanguage, "PT");
  EXPECT_EQ(g.language, "EN_us");  // nothing changes before Apply
  testsupport::tapOn(game, rt::instanceNamed("button_apply"));
  // One step only, so that the splash can still be seen; the walk to the main menu further down
  // goes past it.
  game.step();
  EXPECT_EQ(g.language, "PT");
  EXPECT_TRUE(rt::instanceNamedExists("init"));  // the splash runs again
  EXPECT_FALSE(rt::instanceNamedExists("button_newGame"));
  rt::IniFile ini(game.userDir().file("settings.ini"));
  EXPECT_EQ(ini.readString("Settings", "language", ""), "PT");
  EXPECT_EQ(ini.readString("Axs", "DB", ""), "0f1e");
  ASSERT_TRUE(testsupport::toMainMenu(game));
  // The sprite's suffix shows that the new language reached the menu's pictures, not just the
  // setting.
  EXPECT_EQ(rt::spriteName(rt::instanceNamed("button_newGame")->sprite_index), "spr_newGame_PT");
}

TEST(OptionsInTheStandUpShow, OfferNoLanguageAndGiveTheShowsMenuBack) {
  GameBoot game;
  ASSERT_TRUE(testsupport::toMainMenu(game));
  // The show's room is entered directly with its flag set, without going through the Stand-up
  // button.
  g.standUpOn = 1;
  rt::gotoRoom("rm_standupBot");
  game.step();
  // The same three references are checked before, during and after the options screen, so the
  // show's buttons must be hidden and shown again, not destroyed and recreated.
  std::vector<rt::Ref<>> show = {rt::instanceFirst<StandupStartButton>(), rt::instanceFirst<StandupQuitButton>(),
                                 rt::instanceFirst<StandupScoresButton>()};
  for (auto& b : show) ASSERT_TRUE(b);
  rt::Instance* options = rt::instanceFirst<ButtonOptionsMenu>();
  ASSERT_NE(options, nullptr);
  game.step(25);
  testsupport::tapOn(game, options);
  game.step(3);
  EXPECT_TRUE(rt::instanceNamedExists("volumeBox"));
  EXPECT_FALSE(rt::instanceNamedExists("flag"));
  EXPECT_FALSE(rt::instanceNamedExists("button_apply"));
  for (auto& b : show) EXPECT_FALSE(b->visible);
  testsupport::tapOn(game, rt::instanceNamed("button_backSounds"));
  game.step(8);
  for (auto& b : show) EXPECT_TRUE(b->visible);
  EXPECT_TRUE(options->visible);
}

}  // namespace
