// The global-state object `main`: what it builds from the settings file, its
// timers, and the Escape and Backspace keys.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "characters/phone.h"
#include "shell/curtains.h"
#include "exploration/fades.h"
#include "interview/interview_title.h"
#include "shell/credits.h"
#include "shell/game.h"
#include "shell/globals.h"
#include "shell/main_obj.h"
#include "shell/options.h"
#include "shell/seams.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/view.h"
#include "support/game_boot.h"
#include "support/stand_ins.h"

using namespace velsor;
using testsupport::BootOptions;
using testsupport::GameBoot;

namespace {

// nullopt means that there is no settings file at all; any text is used as the file's content just
// as it stands.
BootOptions withSettings(const std::string& lang, std::optional<std::string> settings) {
  BootOptions o;
  o.language = lang;
  o.settings = std::move(settings);
  return o;
}

}  // namespace

// The system decides only while [Settings] has no language key: "pt" gives PT, the rest EN_us.
// Once the key is there the system no longer counts, and only the exact value PT gives PT; an
// empty value, an unknown one or a lower-case pt gives EN_us.
TEST(Main, LanguageComesFromTheSettingsOrTheSystem) {
  struct Case {
    const char* system;
    std::optional<std::string> settings;
    const char* want;
  };
  const Case cases[] = {
      {"pt", std::nullopt, "PT"},
      {"en", std::nullopt, "EN_us"},
      {"fr", std::nullopt, "EN_us"},
      {"pt", "[Settings]\nlanguage=EN_us\n", "EN_us"},
      {"en", "[Settings]\nlanguage=EN_us\n", "EN_us"},
      {"pt", "[Settings]\nlanguage=PT\n", "PT"},
      {"en", "[Settings]\nlanguage=PT\n", "PT"},
      {"pt", "[Settings]\nstandUp=on\n", "PT"},  // section without the key
      {"pt", "[Other]\nlanguage=EN_us\n", "PT"},  // key in another section
      {"pt", "[Settings]\nlanguage=../../etc\n", "EN_us"},
      {"en", "[Settings]\nlanguage=fr\n", "EN_us"},
      {"pt", "[Settings]\nlanguage=\n", "EN_us"},
      {"pt", "[Settings]\nlanguage=pt\n", "EN_us"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " / " + c.settings.value_or("(no file)"));
    // Each case boots a game of its own, since the language is settled during start-up.
    GameBoot game(withSettings(c.system, c.settings));
    ASSERT_TRUE(game.started());
    EXPECT_EQ(g.language, c.want);
  }
}

TEST(Main, ADamagedSettingsFileStartsWithDefaults) {
  // The text begins with a zero byte, so it must be handed over with its length: read as a plain C
  // string it would be empty. The 1 taken off sizeof is the zero that ends the literal.
  static const char kGarbage[] = "\x00\xff\xfe garbage \x01\x02\n\n[[[";
  const std::string cases[] = {
      std::string(kGarbage, sizeof kGarbage - 1),
      "[Settings]\nlangu",                       // truncated
      "[Settings\nlanguage=PT\nstandUp=on\n",    // broken section line
      "[Settings]\nlanguage=12\nstandUp=3.5\n",  // wrong types
      "[Settings]\nstandUp=maybe\nmusicVolume=loud\n",
      std::string(200000, '='),
  };
  for (const std::string& settings : cases) {
    // Cut to 30 characters so that the case with 200000 of them does not flood a failure message.
    SCOPED_TRACE(settings.substr(0, 30));
    // With an English system a lost key and a bad value lead to the same EN_us, so one expectation
    // serves all the cases.
    GameBoot game(withSettings("en", settings));
    ASSERT_TRUE(game.started());
    EXPECT_EQ(g.language, "EN_us");
    // Neither "maybe", nor 3.5, nor an "on" under a broken section line may switch this on.
    EXPECT_EQ(g.standUp, "off");
    // The start-up runs on to the title.
    game.engine().tapAt(300, 300);
    EXPECT_GT(game.stepUntil([] { return rt::instanceExists<Title>(); }, 200), 0);
    // Nothing is written back at start-up.
    EXPECT_EQ(game.userDir().read("settings.ini"), settings);
  }
}

TEST(Main, BuildsTheSharedStateOnce) {
  GameBoot game(withSettings("pt", "[Settings]\nstandUp=on\n"));
  MainObj* m = mainObject();
  ASSERT_NE(m, nullptr);
  // Being persistent keeps the object, and the timers it holds, alive through room changes.
  EXPECT_TRUE(m->persistent);
  EXPECT_EQ(g.standUp, "on");
  ASSERT_EQ(g.destListNames.size(), 5u);
  EXPECT_EQ(g.destListNames[0], "Para a Rua Duplo P sefachefavor!");
  EXPECT_EQ(g.destListNames[4], "Para o Parque, mas desta vez sem fazer o favor...");
  // The ids run parallel to the names above: place 0 is the first street in both lists and place 4
  // the park, so a change to one list needs the same change in the other.
  EXPECT_EQ(g.destListID, (std::vector<std::string>{"set03", "rm_hotelStreet", "rm_policeStreet",
                                                    "rm_arcadeStreet", "rm_park"}));
  EXPECT_TRUE(g.itemsList.empty());
  EXPECT_TRUE(g.currentDestsID.empty());
  EXPECT_EQ(g.convsInds.size(), 15u);
  EXPECT_EQ(g.questsInds.size(), 13u);
  EXPECT_EQ(g.convsInds.begin()->first, "garcia");
  EXPECT_EQ(g.mainMenuMode, 1);
  EXPECT_EQ(g.act, 1);
  EXPECT_EQ(g.tutorial, 1);
  EXPECT_TRUE(game.engine().drawState().alphaTest);
  EXPECT_EQ(game.engine().drawState().alphaRef, 25);
  EXPECT_EQ(rt::instanceNumber<SoundManager>(), 1u);
  EXPECT_EQ(rt::instanceNumber<Control>(), 1u);
  // Back in the first room, nothing is built again.
  g.act = 3;
  // act was moved off its starting value of 1 just before, so a second build of the shared state
  // would show by putting it back.
  game.engine().gotoRoom("rm_menu");
  game.step();
  EXPECT_EQ(rt::instanceNumber<MainObj>(), 1u);
  EXPECT_EQ(g.act, 3);
}

TEST(Main, TaxiPhrasesComeFromTheDataFileWhenThereIsOne) {
  // The build's asset root may or may not hold the file; a file of our own
  // shows the reading, and its absence must leave the list empty.
  testsupport::TempDir assets;
  // An empty manifest is enough for the engine to start, and it keeps the test free of the real
  // assets.
  assets.write("manifest.txt", "");
  // Tabs are dropped and spaces kept, so "First", a tab and "remark" come out as "Firstremark",
  // while the second line keeps its blanks at both ends. Reading stops at the closing mark, so
  // nothing of the bot block gets in.
  assets.write("taxi_EN_us.qvd.gm", "<taxi>\nFirst\tremark\n  Second one \n</>\n<bot>\nnot this\n");
  testsupport::TempDir user;
  // The engine is given a pointer to the backend, so the backend is declared first and outlives
  // it.
  rt::HeadlessBackend backend;
  rt::Engine::Config cfg;
  cfg.storage = {assets.path(), user.path()};
  cfg.backend = &backend;
  cfg.firstRoom = "rm_menu";
  rt::Engine e(cfg);
  // The game has to be registered before start, because start already enters the first room; the
  // phrases are in g when it returns.
  registerGame(e);
  ASSERT_TRUE(e.start());
  EXPECT_EQ(g.taxiPhrases, (std::vector<std::string>{"Firstremark", "  Second one "}));
  // An unterminated file ends at its last line.
  assets.write("taxi_EN_us.qvd.gm", "<taxi>\nOnly");
  // Each call replaces the list instead of adding to it: two phrases, then one, then none.
  loadTaxiPhrases();
  EXPECT_EQ(g.taxiPhrases, (std::vector<std::string>{"Only"}));
  assets.write("taxi_EN_us.qvd.gm", "");
  loadTaxiPhrases();
  EXPECT_TRUE(g.taxiPhrases.empty());
}

// --- Timers -----------------------------------------------------------------------

namespace {

// A game room with the detective, as while exploring.
struct Exploring {
  // The game comes before the detective, who can only be created once an engine is running.
  GameBoot game;
  testsupport::StandInDetective* verrin = nullptr;
  explicit Exploring(const char* room = "set03") {
    verrin = rt::instanceCreate<testsupport::StandInDetective>(600, 180);
    // Set before the room is entered, so that the room starts with a player in place.
    g.player = verrin;
    game.enterGameRoom(room);
  }
};

}  // namespace

TEST(MainTimers, ASecondArmReplacesTheFirstAndTheActionRunsOnce) {
  Exploring w;
  g.normalMode = 0;
  // Armed for 5, then armed for 5 again after 2 steps. Four steps later 6 have passed, so the
  // first count would be over, but the second has 1 left and runs out on the next step.
  armMainTimer(kRestoreExploration, 5);
  w.game.step(2);
  armMainTimer(kRestoreExploration, 5);
  w.game.step(4);
  EXPECT_EQ(g.normalMode, 0);  // the first count would have run out by now
  w.game.step();
  EXPECT_EQ(g.normalMode, 1);
  g.normalMode = 0;
  // The flag was put back to 0, so a timer that armed itself again would show within these steps.
  w.game.step(20);
  EXPECT_EQ(g.normalMode, 0);
}

TEST(MainTimers, RestoreExplorationGivesBackFreeExploring) {
  struct Case {
    const char* partner;  // nullptr: none; "gone": a destroyed character
    int normalMode;
  };
  // With manuel, serafim or vilaLobos as the partner the game does not go back to free exploring.
  // The other partners, and having none, give 1.
  const Case cases[] = {
      {nullptr, 1},   {"gone", 1},   {"garcia", 1},    {"bot", 1},
      {"manuel", 0},  {"serafim", 0}, {"vilaLobos", 0}, {"love", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.partner ? c.partner : "none");
    Exploring w;
    if (c.partner) {
      auto* npc = rt::instanceCreate<testsupport::StandInCharacter>(0, 0);
      // The destroyed character carries manuel's key, which would give 0 if he were alive. The
      // expected 1 therefore shows that a partner who is gone counts as none.
      npc->key = std::string(c.partner) == "gone" ? "manuel" : c.partner;
      g.npcClicked = npc;
      if (std::string(c.partner) == "gone") rt::instanceDestroy(npc);
    }
    rt::Ref<> partner = g.npcClicked;
    g.objClicked = rt::instanceCreate<testsupport::StandInCharacter>(0, 0);
    // Starts at the opposite of the expected value, so the timer has to write it in every case,
    // whether that is 0 or 1.
    g.normalMode = 1 - c.normalMode;
    g.playerAllowMove = g.interactAllowed = 0;
    g.itemsMenuMode = g.conversationMode = g.mainMenuMode = 1;
    g.lookStringMode = g.curtainMode = g.curtainPauseMode = g.openingAct = 1;
    g.interviewMode = g.elevatorMode = g.taxiMode = g.cantSave = 1;
    // Armed for 1, so the single step below runs it.
    armMainTimer(kRestoreExploration, 1);
    w.game.step();
    EXPECT_EQ(g.normalMode, c.normalMode);
    EXPECT_EQ(g.playerAllowMove, 1);
    EXPECT_EQ(g.interactAllowed, 1);
    // The flags are 0 or 1, so a sum of 0 means that all of them are clear, and the sums of 4
    // further down mean that none of those was touched.
    EXPECT_EQ(g.itemsMenuMode + g.conversationMode + g.pauseMode + g.mainMenuMode, 0);
    EXPECT_TRUE(g.objClicked.empty());
    EXPECT_TRUE(g.npcClicked == partner);  // left as it is
    EXPECT_EQ(g.lookStringMode + g.curtainMode + g.curtainPauseMode + g.openingAct, 4);
    EXPECT_EQ(g.interviewMode + g.elevatorMode + g.taxiMode + g.cantSave, 4);
  }
}

TEST(MainTimers, RestoreExplorationLeavesAnOpenPauseToThePauseMenu) {
  Exploring w;
  armMainTimer(kRestoreExploration, 5);  // a conversation has just ended
  w.game.step();
  w.game.tapKey(rt::Key::Escape);  // and the player pauses at once
  ASSERT_EQ(g.pauseMode, 1);
  // One of the timer's 5 steps was gone before Escape, so it runs out under the open pause. It
  // must set normalMode but leave pauseMode alone, or the menu would lose its pause.
  w.game.step(10);
  EXPECT_EQ(g.pauseMode, 1);
  // Exploring is what the game returns to once the pause is left.
  EXPECT_EQ(g.normalMode, 1);
  EXPECT_EQ(g.conversationMode, 0);
}

TEST(MainTimers, LookMessageAndTitleScreen) {
  Exploring w;
  g.normalMode = 1;
  armMainTimer(kEnterLookMessage, 10);
  // Exactly the number of steps armed, so a count that ran one step late would fail.
  w.game.step(10);
  EXPECT_EQ(g.lookStringMode, 1);
  EXPECT_EQ(g.normalMode, 0);

  // Runs the timer's action directly, without arming it or stepping.
  runMainTimer(kShowTitleScreen);
  Title* t = rt::instanceFirst<Title>();
  ASSERT_NE(t, nullptr);
  EXPECT_DOUBLE_EQ(t->x, rt::view().x + rt::view().w / 2);
  EXPECT_DOUBLE_EQ(t->y, 0);
  EXPECT_TRUE(rt::audioIsPlaying(rt::sound("snd_mainMenu")));
}

TEST(MainTimers, TimersRunOnAcrossARoomChange) {
  Exploring w;
  // One of the three steps goes on the room change and two follow in the new room, so the message
  // comes on time only if the count is neither stopped nor started anew.
  armMainTimer(kEnterLookMessage, 3);
  w.game.engine().gotoRoom("set01");
  w.game.step();
  EXPECT_EQ(g.lookStringMode, 0);
  w.game.step(2);
  EXPECT_EQ(rt::roomName(), "set01");
  EXPECT_EQ(g.lookStringMode, 1);
}

// Each action arms its own timer again, but only in a street. Elsewhere both stay at -1, which is
// a timer that is not running, so traffic ends by itself indoors.
TEST(MainTimers, TrafficRunsOnlyInTheStreets) {
  for (const char* room : {"set03", "rm_policeStreet", "rm_hotelStreet", "rm_arcadeStreet",
                           "rm_park", "set01", "rm_police", "rm_dlcAlley"}) {
    SCOPED_TRACE(room);
    Exploring w(room);
    // The expectation comes from the game's own room check, so the test ties the timers to it and
    // not to a second list of streets.
    const bool street = isStreetRoom(room);
    // The car's wait varies, so it is drawn five times in each room.
    for (int round = 0; round < 5; ++round) {
      armMainTimer(kSpawnStreetCar, 1);
      armMainTimer(kSpawnTram, 1);
      w.game.step();
      // Read right after the step that ran the action, before any of the new count is used up: a
      // car waits 60, 90 and so on up to 210, a tram always 900.
      int car = mainObject()->alarm[kSpawnStreetCar];
      int tram = mainObject()->alarm[kSpawnTram];
      if (street) {
        EXPECT_GE(car, 60);
        EXPECT_LE(car, 210);
        EXPECT_EQ(car % 30, 0);
        EXPECT_EQ(tram, 900);
      } else {
        EXPECT_EQ(car, -1);
        EXPECT_EQ(tram, -1);
      }
    }
  }
}

// --- Escape and Backspace -------------------------------------------------------------

namespace {

// LeavesPause is only the start of leaving: the pause curtains begin to move while pauseMode is
// still 1.
enum class Outcome { Ignored, Pauses, LeavesPause };

}  // namespace

TEST(Escape, GuardsDecideWhetherItPausesLeavesThePauseOrDoesNothing) {
  using testsupport::Inert;
  using testsupport::Named;
  struct Case {
    const char* what;
    // Run after the room is up, so a case can create objects as well as set flags.
    std::function<void()> setUp;
    Outcome want;
    rt::Key key = rt::Key::Escape;
  };
  const Case cases[] = {
      {"exploring", [] {}, Outcome::Pauses},
      {"exploring, back key", [] {}, Outcome::Pauses, rt::Key::Backspace},
      {"main menu", [] { g.mainMenuMode = 1; }, Outcome::Ignored},
      {"curtains about to open", [] { g.curtainMode = 1; }, Outcome::Ignored},
      {"pause curtains moving", [] { g.curtainPauseMode = 1; }, Outcome::Ignored},
      {"pause curtains moving, back key", [] { g.curtainPauseMode = 1; }, Outcome::Ignored,
       rt::Key::Backspace},
      {"act opening", [] { g.openingAct = 1; }, Outcome::Ignored},
      {"fade", [] { rt::instanceCreate<Inert<velsor::FadeOut>>(0, 0); }, Outcome::Ignored},
      {"interview banner",
       [] { rt::instanceCreate<Inert<velsor::InterviewTitle>>(0, 0); }, Outcome::Ignored},
      {"credits", [] { rt::instanceCreate<Inert<velsor::Credits>>(0, 0); },
       Outcome::Ignored},
      {"taxi ride picture", [] { rt::instanceCreate<Named<testsupport::kTaxiImg>>(0, 0); },
       Outcome::Ignored},
      {"pause menu", [] { g.pauseMode = 1; }, Outcome::LeavesPause},
      {"pause menu, back key", [] { g.pauseMode = 1; }, Outcome::LeavesPause,
       rt::Key::Backspace},
      {"pause menu with options open",
       [] {
         // With the options box open the key leaves the pause menu alone, so the pause stays as it
         // is.
         g.pauseMode = 1;
         rt::instanceCreate<Inert<velsor::VolumeBox>>(0, 0);
       },
       Outcome::Ignored},
      {"pause menu over the credits",
       [] {
         // The credits keep the key from opening a pause, as the case above shows, but they do not
         // keep it from leaving one.
         g.pauseMode = 1;
         rt::instanceCreate<Inert<velsor::Credits>>(0, 0);
       },
       Outcome::LeavesPause},
      {"pause menu during a fade",
       [] {
         // A fade blocks the key both ways, unlike the credits.
         g.pauseMode = 1;
         rt::instanceCreate<Inert<velsor::FadeOut>>(0, 0);
       },
       Outcome::Ignored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Exploring w;
    // The detective is set walking, with speed, a running timer and playerMove. A pause has to
    // stop all three, while an ignored key must not disturb the walk.
    w.verrin->speed = 4;
    w.verrin->setAlarm(4, 10);
    g.playerMove = 1;
    c.setUp();
    // Taken after the case's set-up, since several cases change these two flags themselves.
    const int pauseBefore = g.pauseMode, curtainPauseBefore = g.curtainPauseMode;
    w.game.tapKey(c.key);
    switch (c.want) {
      case Outcome::Pauses:
        EXPECT_EQ(g.pauseMode, 1);
        EXPECT_EQ(w.verrin->speed, 0);
        EXPECT_EQ(w.verrin->alarm[4], -1);
        EXPECT_EQ(g.playerMove, 0);
        break;
      case Outcome::LeavesPause:
        EXPECT_EQ(g.curtainPauseMode, 1);
        EXPECT_EQ(g.pauseMode, 1);
        break;
      case Outcome::Ignored:
        EXPECT_EQ(g.pauseMode, pauseBefore);
        EXPECT_EQ(g.curtainPauseMode, curtainPauseBefore);
        EXPECT_EQ(w.verrin->speed, 4);
        EXPECT_EQ(g.playerMove, 1);
        break;
    }
  }
}

TEST(Escape, ResetsTheDetectivesPictureOnlyWhereAllowed) {
  struct Case {
    int hasHat, act, freePlaying;
    bool toTaxi;
    const char* shown;
    const char* want;
  };
  // With the hat he goes back to the idle picture, except in the act 5 wake-up when not in free
  // play, and on the way to the taxi. Without it only the idle picture is exchanged, for its
  // hatless form, and the taxi makes no difference; rising, thinking, waking and sleeping stay.
  const Case cases[] = {
      {1, 2, 0, false, "spr_verrinRising", "spr_verrinIdle"},
      {1, 5, 0, false, "spr_verrinWaking", "spr_verrinWaking"},  // act-5 wake-up scene
      {1, 5, 1, false, "spr_verrinThinking", "spr_verrinIdle"},
      {1, 3, 0, true, "spr_verrinRising", "spr_verrinRising"},   // walking to the taxi
      {0, 1, 0, false, "spr_verrinIdle", "spr_verrinIdle_hatless"},
      {0, 1, 0, false, "spr_verrinRising", "spr_verrinRising"},
      {0, 1, 0, false, "spr_verrinThinking", "spr_verrinThinking"},
      {0, 5, 0, false, "spr_verrinWaking", "spr_verrinWaking"},
      {0, 1, 0, false, "spr_verrinSleeping", "spr_verrinSleeping"},
      {0, 1, 0, true, "spr_verrinIdle", "spr_verrinIdle_hatless"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " hat " + std::to_string(c.hasHat) + " act " +
                 std::to_string(c.act));
    Exploring w;
    g.hasHat = c.hasHat;
    g.act = c.act;
    g.freePlaying = c.freePlaying;
    w.verrin->toTaxi = c.toTaxi;
    w.verrin->setSprite(rt::sprite(c.shown));
    // Called directly instead of through a key press, so nothing but the handler has touched the
    // picture when it is read.
    escapePressed();
    EXPECT_EQ(rt::spriteName(w.verrin->sprite_index), c.want);
    // The pause opens even in the cases where the picture is left alone.
    EXPECT_EQ(g.pauseMode, 1);
  }
}

TEST(Escape, TheOfficePhoneStopsRingingUnderThePauseAndRingsAgainAfter) {
  Exploring w("set01");
  auto* phone = rt::instanceCreate<Phone>(300, 200);
  // Marks the call as still waiting; leaving the pause starts the ringing again only while this is
  // set.
  g.phoneGarcia = 1;
  play_phone();
  const rt::SoundId ring = rt::sound("snd_phone");
  ASSERT_TRUE(rt::audioIsPlaying(ring));
  w.game.tapKey(rt::Key::Escape);
  EXPECT_EQ(g.pauseMode, 1);
  EXPECT_FALSE(rt::audioIsPlaying(ring));
  // Escape is ignored while this flag is 1, so it is cleared by hand in place of waiting for the
  // curtains.
  g.curtainPauseMode = 0;  // the pause buttons are up
  w.game.tapKey(rt::Key::Escape);
  EXPECT_EQ(g.curtainPauseMode, 1);
  EXPECT_TRUE(rt::audioIsPlaying(ring));
  // Sound and picture come back together, so the phone does not ring while looking idle.
  EXPECT_EQ(phone->sprite_index, rt::sprite("spr_phone_ring"));
  EXPECT_DOUBLE_EQ(phone->image_speed, 0.264);

  // Elsewhere, or once the call is over, leaving the pause leaves it silent.
  rt::audioStop(ring);
  g.phoneGarcia = 0;
  // pauseMode is still 1, so with this flag cleared the next Escape leaves the pause once more,
  // this time with no call waiting.
  g.curtainPauseMode = 0;
  w.game.tapKey(rt::Key::Escape);
  EXPECT_FALSE(rt::audioIsPlaying(ring));
}
