// The sound manager and its cues on the headless engine with the real asset
// table: which tune is current, what plays, at what gain.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/engine.h"
#include "runtime/headless.h"
#include "shell/globals.h"
#include "shell/sound.h"
#include "support/temp_dir.h"

namespace {

using velsor::g;
using velsor::SoundManager;

// A bare object registered as "verrin", with no behaviour of its own. The footstep test needs only
// an instance with alarms that g.player can refer to.
class Detective : public rt::Instance {
  RT_OBJECT(Detective, rt::Instance, "verrin")
};

// Member order matters: members are destroyed in reverse, so the engine goes before the backend it
// was given by pointer and before the temporary folder it uses as storage. sm is a plain pointer
// to an instance living in the engine, so it is good only until that instance is destroyed or the
// engine is reset.
struct SoundFixture : ::testing::Test {
  testsupport::TempDir user;
  rt::HeadlessBackend backend;
  std::unique_ptr<rt::Engine> engine;
  SoundManager* sm = nullptr;

  // Boots the engine in the bar with a settings file (none when empty).
  void boot(const std::string& settings = "") {
    // g is shared by all tests in the process, and cues read it: play_jazz picks its tune from
    // g.act, stop_step looks at g.player. Each boot therefore starts from the reset state.
    velsor::resetGlobals();
    // The file has to be in place before the manager is created below, because the volumes are
    // already expected in its fields right after creation.
    if (!settings.empty()) user.write("settings.ini", settings);
    rt::Engine::Config cfg;
    cfg.storage = {VELSOR_ASSET_ROOT, user.path()};
    cfg.backend = &backend;
    cfg.seed = 7;
    cfg.firstRoom = "rm_gafBar";
    engine = std::make_unique<rt::Engine>(cfg);
    for (const char* room : {"rm_gafBar", "rm_gafWC", "rm_hotelLobby"})
      engine->registerRoom({room, 1024, 384, "", nullptr, nullptr});
    ASSERT_TRUE(engine->start());
    sm = rt::instanceCreate<SoundManager>(0, 0);
  }
  void bootWithMusicVolume(double v) {
    // The value is stored in quotes, as in the other settings, so 0.6 becomes musicVolume="0.6".
    // soundsVolume is left out and takes its default.
    boot("[Settings]\nmusicVolume=\"" + rt::realToString(v) + "\"\n");
  }
  void TearDown() override {
    // The engine goes first, then the globals, since g.player may still refer to an instance that
    // lived in that engine.
    engine.reset();
    velsor::resetGlobals();
  }

  static rt::SoundId id(const std::string& name) { return rt::sound(name); }
  static bool playing(const std::string& name) { return rt::audioIsPlaying(id(name)); }
  static double gain(const std::string& name) { return rt::audioGain(id(name)); }
  std::string current() const { return rt::soundName(sm->_musicPlaying); }
  // Counts starts since boot, not what sounds now. A cue that leaves a running tune alone adds
  // nothing, which is how the tests tell "kept playing" from "restarted".
  int plays(const std::string& name) const {
    int n = 0;
    for (auto& r : engine->playLog())
      if (r.sound == name) ++n;
    return n;
  }
  // Each match overwrites the one before, so the newest start wins; null means the sound was never
  // started. The pointer leads into the play log, so read it before starting anything else.
  const rt::PlayRecord* lastPlay(const std::string& name) const {
    const rt::PlayRecord* last = nullptr;
    for (auto& r : engine->playLog())
      if (r.sound == name) last = &r;
    return last;
  }
  // Counts stop orders for whatever sound, as they reached the backend. The total only grows, so a
  // test compares it before and after a cue.
  int stops() const {
    int n = 0;
    for (auto& op : backend.audio_.ops)
      if (op.kind == rt::HeadlessAudio::Op::Stop) ++n;
    return n;
  }
  // The step carries out the requested room change, so that a cue called next sees the new room.
  void enter(const std::string& room) {
    engine->gotoRoom(room);
    engine->step();
  }
};

// --- Creation ---------------------------------------------------------------------

TEST_F(SoundFixture, CreationFillsTheGroupsAppliesTheVolumesAndPlaysNothing) {
  // The two volumes differ so that a sound put in the wrong group shows up by its gain.
  boot("[Settings]\nmusicVolume=\"0.6\"\nsoundsVolume=\"0.3\"\n");
  // A tune is current from the start although none was played; the empty play log at the end of
  // this test confirms it.
  EXPECT_EQ(current(), "snd_mainMenu");
  EXPECT_EQ(sm->_stepsPlaying, 0);
  EXPECT_TRUE(sm->persistent);

  std::vector<std::string> music;
  for (rt::SoundId s : sm->_musicList) music.push_back(rt::soundName(s));
  // The written order: the theme, the six stingers, the theme no cue plays,
  // the room tunes, the show's tune and the jingle.
  const std::vector<std::string> written = {
      "snd_mainMenu",         "snd_interview_normal",  "snd_interview_suspicious",
      "snd_interview_defeated", "snd_interview_crazy", "snd_interview_cracked",
      "snd_interview_cracks", "snd_unused_theme",      "snd_alley",
      "snd_arcade",           "snd_bedroom",           "snd_chapterEnd",
      "snd_crimeScene",       "snd_fado",              "snd_hotel",
      "snd_jazz1",            "snd_jazz2",             "snd_office",
      "snd_police",           "snd_restaurant",        "snd_taxi",
      "snd_town",             "snd_credits",           "music_standuppimbo",
      "snd_jingle"};
  EXPECT_EQ(music, written);

  // Every sound in exactly one group, matching the manifest's group, and
  // carrying its group's volume.
  std::set<int> musicIds, effectIds;
  for (rt::SoundId s : sm->_musicList) musicIds.insert(s.index);
  for (rt::SoundId s : sm->_soundsList) effectIds.insert(s.index);
  const auto& table = engine->assets().sounds();
  for (size_t i = 0; i < table.size(); ++i) {
    int idx = static_cast<int>(i);
    SCOPED_TRACE(table[i].name);
    // Each count is 0 or 1, so "not equal" means exactly one group: a sound in neither (0, 0) or
    // in both (1, 1) fails.
    EXPECT_NE(musicIds.count(idx), effectIds.count(idx));
    bool isMusic = musicIds.count(idx) > 0;
    EXPECT_EQ(isMusic, table[i].group == rt::SoundGroup::Music);
    EXPECT_DOUBLE_EQ(rt::audioGain(rt::SoundId{idx}), isMusic ? 0.6 : 0.3);
  }

  ASSERT_EQ(sm->laughsArray.size(), 2u);
  ASSERT_EQ(sm->laughsOneArray.size(), 2u);
  for (auto s : {sm->laughsArray[0], sm->laughsArray[1], sm->laughsOneArray[0], sm->laughsOneArray[1]})
    EXPECT_TRUE(effectIds.count(s.index));
  EXPECT_TRUE(engine->playLog().empty());
}

TEST_F(SoundFixture, VolumesFromTheSettingsFileAreKeptInRange) {
  struct Case {
    const char* stored;  // nullptr: no key
    double volume;
  };
  // Values outside 0 to 1 go to the nearer end: 7 reads as 1 and -2 as 0. Text that is no number,
  // an empty value and 1e999, which is too big for a double, all give full volume.
  const Case cases[] = {{nullptr, 1}, {"0.3", 0.3}, {"7", 1}, {"-2", 0}, {"abc", 1}, {"", 1}, {"1e999", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(missing)");
    std::string ini = "[Settings]\n";
    if (c.stored) ini += std::string("musicVolume=\"") + c.stored + "\"\nsoundsVolume=\"" + c.stored + "\"\n";
    else ini += "language=\"PT\"\n";
    boot(ini);
    EXPECT_DOUBLE_EQ(sm->_musicVolume, c.volume);
    EXPECT_DOUBLE_EQ(sm->_soundsVolume, c.volume);
    EXPECT_DOUBLE_EQ(gain("snd_hotel"), c.volume);
    EXPECT_DOUBLE_EQ(gain("snd_button"), c.volume);
    // Without this, the next boot would build a second engine while the old one still lived,
    // because make_unique finishes before the assignment frees the previous object. Both would
    // share the one backend.
    engine.reset();
  }
}

TEST_F(SoundFixture, NoSettingsFileMeansFullVolume) {
  boot();
  EXPECT_DOUBLE_EQ(sm->_musicVolume, 1);
  EXPECT_DOUBLE_EQ(sm->_soundsVolume, 1);
}

// --- Tune starts, as scripts ---------------------------------------------------------

struct TuneCase {
  const char* name;
  double musicVolume;
  // Runs after boot with the manager in place; it gets the fixture to step frames, change rooms
  // and make checks midway.
  std::function<void(SoundFixture&)> script;
  // The tune the manager holds as current, which need not be sounding: after a wrong answer it is
  // silent and still current.
  const char* current;
  std::map<std::string, double> sounding;  // tune -> gain; every other music asset is silent
  std::map<std::string, int> plays;        // starts counted over the whole script
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const TuneCase& c, std::ostream* os) { *os << c.name; }

// SoundFixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class TuneStarts : public SoundFixture, public ::testing::WithParamInterface<TuneCase> {};

TEST_P(TuneStarts, Table) {
  const TuneCase& c = GetParam();
  bootWithMusicVolume(c.musicVolume);
  c.script(*this);
  EXPECT_EQ(current(), c.current);
  for (const char* name : velsor::kMusicAssets) {
    SCOPED_TRACE(name);
    auto it = c.sounding.find(name);
    // Audible here means started and not paused, whatever the gain. A tune muted at gain 0 still
    // counts and must be listed with 0.
    bool audible = playing(name) && !rt::audioIsPaused(id(name));
    EXPECT_EQ(audible, it != c.sounding.end());
    if (it != c.sounding.end()) {
      EXPECT_NEAR(gain(name), it->second, 1e-9);
    }
  }
  // Only the listed names are counted; starts of other sounds are not checked here.
  for (auto& [name, n] : c.plays) EXPECT_EQ(plays(name), n) << name;
}

const TuneCase kTuneCases[] = {
    {"SameTuneWhilePlayingChangesNothing", 0.8,
     [](SoundFixture& f) {
       velsor::play_hotel();
       f.engine->stepFrames(10);
       // 0.5 differs from the music volume of 0.8, so a restart or a reset of the gain by the
       // second cue would show.
       rt::audioSetGain(f.id("snd_hotel"), 0.5, 0);  // its present gain
       int stopsBefore = f.stops();
       velsor::play_hotel();
       EXPECT_EQ(f.stops(), stopsBefore);
     },
     "snd_hotel", {{"snd_hotel", 0.5}}, {{"snd_hotel", 1}}},
    {"OtherTuneStopsTheCurrentAndStartsAtTheMusicVolume", 0.6,
     [](SoundFixture& f) {
       velsor::play_hotel();
       velsor::play_police();
       const rt::PlayRecord* r = f.lastPlay("snd_police");
       ASSERT_TRUE(r);
       EXPECT_TRUE(r->loop);
       EXPECT_EQ(r->priority, 1);
       EXPECT_NEAR(r->gain, 0.6, 1e-9);
     },
     "snd_police", {{"snd_police", 0.6}}, {{"snd_hotel", 1}, {"snd_police", 1}}},
    {"BarTuneDropsToAFifthInTheToiletsAndComesBack", 0.5,
     [](SoundFixture& f) {
       g.act = 2;
       velsor::play_jazz();
       f.enter("rm_gafWC");
       velsor::play_jazz();
       // In the toilets the gain is a fifth of the music volume: 0.2 * 0.5 = 0.1. Only the gain
       // moves; the single start expected below shows that the tune runs on through both room
       // changes.
       EXPECT_NEAR(f.gain("snd_jazz1"), 0.2 * 0.5, 1e-9);
       EXPECT_TRUE(f.playing("snd_jazz1"));
       f.enter("rm_gafBar");
       velsor::play_jazz();
     },
     "snd_jazz1", {{"snd_jazz1", 0.5}}, {{"snd_jazz1", 1}}},
    {"BarTuneEnteredFromTheToiletsStartsMuffled", 1,
     [](SoundFixture& f) {
       g.act = 5;
       // Another tune is current first, so play_jazz must really start jazz2 in the toilets, at
       // 0.2 * 1, rather than adjust one already running.
       velsor::play_town();
       f.enter("rm_gafWC");
       velsor::play_jazz();
     },
     "snd_jazz2", {{"snd_jazz2", 0.2}}, {{"snd_jazz2", 1}}},
    {"ActFourSwitchesTheBarTuneToJazzTwo", 1,
     [](SoundFixture& f) {
       g.act = 3;
       velsor::play_jazz();
       g.act = 4;
       velsor::play_jazz();
     },
     "snd_jazz2", {{"snd_jazz2", 1}}, {{"snd_jazz1", 1}, {"snd_jazz2", 1}}},
    {"StingersOverlapAndBecomeCurrent", 1,
     [](SoundFixture& f) {
       velsor::play_police();
       // Unlike a room tune, a stinger stops nothing: the police tune and both stingers sound
       // together, and the last one started is current.
       velsor::play_normal();
       velsor::play_suspicious();
       EXPECT_FALSE(f.lastPlay("snd_interview_suspicious")->loop);
     },
     "snd_interview_suspicious",
     {{"snd_police", 1}, {"snd_interview_normal", 1}, {"snd_interview_suspicious", 1}},
     {{"snd_interview_normal", 1}, {"snd_interview_suspicious", 1}}},
    {"WrongAnswerStopsTheTuneAndKeepsItCurrent", 1,
     [](SoundFixture& f) {
       velsor::play_normal();
       velsor::play_wrong();
       EXPECT_EQ(f.plays("snd_buzz"), 1);
     },
     "snd_interview_normal", {}, {{"snd_interview_normal", 1}}},
    {"MusicVolumeZeroMutesWithoutStopping", 0,
     [](SoundFixture& f) {
       velsor::play_hotel();
       velsor::play_police();
     },
     "snd_police", {{"snd_police", 0}}, {{"snd_police", 1}}},
    {"FadedTuneStartedAgainComesBackWhereItIs", 0.7,
     [](SoundFixture& f) {
       velsor::play_hotel();
       velsor::musicFadeOut();
       f.engine->stepFrames(40);  // fully faded: silent but still playing
       EXPECT_TRUE(f.playing("snd_hotel"));
       EXPECT_NEAR(f.gain("snd_hotel"), 0, 1e-9);
       // The faded tune still plays at gain 0, so this raises it again instead of starting it. The
       // 40 frames that follow give the gain time to reach 0.7, and the start count stays at 1.
       velsor::play_hotel();
       f.engine->stepFrames(40);
     },
     "snd_hotel", {{"snd_hotel", 0.7}}, {{"snd_hotel", 1}}},
    {"TuneStartedAgainWhileItsFadeStillRunsStaysAudible", 1,
     [](SoundFixture& f) {
       velsor::play_office();
       velsor::musicFadeOut();
       f.engine->stepFrames(11);  // a door's fade is shorter than the tune's
       velsor::play_office();
       // Long enough for the first fade to have ended had it been left running; the tune would
       // then be at 0 instead of 1.
       f.engine->stepFrames(40);
     },
     "snd_office", {{"snd_office", 1}}, {{"snd_office", 1}}},
    {"FadedTuneReplacedByAnotherStartsAtFullVolume", 1,
     [](SoundFixture& f) {
       velsor::play_hotel();
       velsor::musicFadeOut();
       f.engine->stepFrames(40);
       // The new tune starts at the music volume and does not inherit the fade of the one it
       // replaces.
       velsor::play_town();
     },
     "snd_town", {{"snd_town", 1}}, {{"snd_town", 1}}},
    {"RestoredGainBringsTheFadedTuneBack", 0.9,
     [](SoundFixture& f) {
       velsor::play_crimeScene();
       velsor::musicFadeOut();
       f.engine->stepFrames(40);
       velsor::musicRestoreGain();
       f.engine->stepFrames(2);
     },
     "snd_crimeScene", {{"snd_crimeScene", 0.9}}, {{"snd_crimeScene", 1}}},
    {"FadeForgottenOnceTheGainIsBack", 1,
     [](SoundFixture& f) {
       velsor::play_restaurant();
       velsor::musicFadeOut();
       f.engine->stepFrames(40);
       velsor::musicRestoreGain();
       f.engine->stepFrames(2);
       rt::audioSetGain(f.id("snd_restaurant"), 0.3, 0);  // e.g. a scene lowers it
       // Once the gain is restored, a low gain no longer means a fade to undo. The cue must leave
       // 0.3 alone; a remembered fade would lift it back to 1.
       velsor::play_restaurant();
     },
     "snd_restaurant", {{"snd_restaurant", 0.3}}, {{"snd_restaurant", 1}}},
    {"PausedTuneStartedAgainPlaysAudibly", 0.5,
     [](SoundFixture& f) {
       velsor::play_arcade();
       rt::audioPauseAll();
       // A paused tune does not count as already playing, so this is a second start, unlike the
       // same cue on a tune that still sounds.
       velsor::play_arcade();
       EXPECT_FALSE(rt::audioIsPaused(f.id("snd_arcade")));
     },
     "snd_arcade", {{"snd_arcade", 0.5}}, {{"snd_arcade", 2}}},
    {"TuneStartOfMusicPausedByARightAnswerRestartsIt", 1,
     [](SoundFixture& f) {
       velsor::play_police();
       // A right answer pauses the music where a wrong one stops it. The next cue for the same
       // tune therefore finds it paused and starts it anew.
       velsor::play_correct();
       EXPECT_TRUE(rt::audioIsPaused(f.id("snd_police")));
       velsor::play_police();
     },
     "snd_police", {{"snd_police", 1}}, {{"snd_police", 2}, {"snd_correct", 1}}},
    {"StingersAfterARightAnswerPlayAnew", 1,
     [](SoundFixture& f) {
       velsor::play_normal();
       velsor::play_correct();
       velsor::play_normal();
     },
     "snd_interview_normal", {{"snd_interview_normal", 1}}, {{"snd_interview_normal", 2}}},
    {"DirectStartAlwaysRestarts", 0.4,
     [](SoundFixture& f) {
       velsor::play_hotel();
       velsor::startTuneDirect("snd_jazz2");
       // Even with jazz2 current and sounding, the direct start begins it again, hence two starts,
       // where play_hotel called twice gives one.
       velsor::startTuneDirect("snd_jazz2");
     },
     "snd_jazz2", {{"snd_jazz2", 0.4}}, {{"snd_jazz2", 2}}},
};

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Sound, TuneStarts, ::testing::ValuesIn(kTuneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundFixture, MusicPausedByARightAnswerNeverComesBackByItself) {
  boot();
  velsor::play_normal();
  velsor::play_correct();
  EXPECT_TRUE(rt::audioIsPaused(id("snd_interview_normal")));
  velsor::play_suspicious();  // the next stinger
  // Resuming everything would revive a stinger that was merely left paused, so the next stinger's
  // start must already have ended it.
  rt::audioResumeAll();       // as the stand-up show does after its pause
  EXPECT_FALSE(playing("snd_interview_normal"));
  EXPECT_TRUE(playing("snd_interview_suspicious"));
}

TEST_F(SoundFixture, TaxiTunePlaysOnceThenTheNextStartStopsNothingAudible) {
  boot();
  velsor::play_taxi();
  const rt::PlayRecord* r = lastPlay("snd_taxi");
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->loop);
  // One frame past the tune's length, so it has run out by itself.
  engine->stepFrames(engine->assets().soundInfo(id("snd_taxi"))->length_frames + 1);
  EXPECT_FALSE(playing("snd_taxi"));
  // The ended tune stays current, so the next start has to cope with a current tune that no longer
  // sounds.
  EXPECT_EQ(current(), "snd_taxi");
  velsor::play_town();
  EXPECT_TRUE(playing("snd_town"));
  EXPECT_EQ(current(), "snd_town");
}

TEST_F(SoundFixture, PhoneRingsLoopedAtPriorityTwoOneRingAtATime) {
  boot();
  velsor::play_phone();
  velsor::play_phone();  // leaving the pause while it still rings
  ASSERT_EQ(plays("snd_phone"), 1);
  EXPECT_TRUE(lastPlay("snd_phone")->loop);
  EXPECT_EQ(lastPlay("snd_phone")->priority, 2);
  // Stopping lifts the one-ring guard, so the cue after it counts as a second start.
  velsor::stop_phone();
  EXPECT_FALSE(playing("snd_phone"));
  velsor::play_phone();
  EXPECT_EQ(plays("snd_phone"), 2);
}

TEST_F(SoundFixture, EffectsPlayOnceAtTheirPriority) {
  boot();
  struct Cue {
    void (*fn)();
    const char* sound;
    int priority;
  };
  const Cue cues[] = {{velsor::play_applaud, "snd_applaud", 10},
                      {velsor::play_button, "snd_button", 1},
                      {velsor::play_catch, "snd_catch", 1},
                      {velsor::play_door_open, "snd_doorOpening", 1},
                      {velsor::play_elevator, "snd_elevator", 1},
                      {velsor::play_newspaper, "snd_newspaper", 1},
                      {velsor::play_correct, "snd_correct", 1},
                      {velsor::play_wrong, "snd_buzz", 1}};
  for (const Cue& c : cues) {
    SCOPED_TRACE(c.sound);
    c.fn();
    const rt::PlayRecord* r = lastPlay(c.sound);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->priority, c.priority);
    EXPECT_FALSE(r->loop);
  }
}

TEST_F(SoundFixture, StopStepEndsTheFootstepsWithOrWithoutADetective) {
  boot();
  // No detective (menus, the stand-up show).
  sm->_stepsPlaying = 1;
  velsor::play_sound("snd_step", 2, true);
  velsor::stop_step();
  EXPECT_EQ(sm->_stepsPlaying, 0);
  EXPECT_FALSE(playing("snd_step"));

  // A walking detective: his footstep timer is cancelled.
  auto* verrin = rt::instanceCreate<Detective>(100, 300);
  // stop_step reaches the detective through g.player, not by searching for an instance.
  g.player = verrin;
  verrin->setAlarm(4, 20);
  // Alarm 3 is the control: only alarm 4 may be cancelled, which reads as -1, while this one keeps
  // its 20.
  verrin->setAlarm(3, 20);
  sm->_stepsPlaying = 1;
  velsor::play_sound("snd_step", 2, true);
  velsor::stop_step();
  EXPECT_EQ(verrin->alarm[4], -1);
  EXPECT_EQ(verrin->alarm[3], 20);
  EXPECT_EQ(sm->_stepsPlaying, 0);
  EXPECT_FALSE(playing("snd_step"));

  // A detective that is gone is left alone.
  rt::instanceDestroy(verrin);
  // The step completes the destruction. g.player has not been cleared, so stop_step meets a
  // reference to an instance that is gone.
  engine->step();
  velsor::stop_step();
  EXPECT_EQ(sm->_stepsPlaying, 0);
}

TEST_F(SoundFixture, TheCurrentTuneOutlivesRoomChanges) {
  boot();
  velsor::play_hotel();
  enter("rm_hotelLobby");
  velsor::play_hotel();  // the next room's set-up
  engine->stepFrames(5);
  EXPECT_EQ(plays("snd_hotel"), 1);
  EXPECT_TRUE(playing("snd_hotel"));
  EXPECT_EQ(velsor::soundManager(), sm);
}

TEST_F(SoundFixture, CuesWithoutAManagerPlayNoTune) {
  boot();
  rt::instanceDestroy(sm);
  // After this step soundManager() returns null, and the tune cues, the fade and stop_step must
  // all cope with that.
  engine->step();
  ASSERT_EQ(velsor::soundManager(), nullptr);
  velsor::play_hotel();
  velsor::play_jazz();
  velsor::play_normal();
  velsor::musicFadeOut();
  velsor::stop_step();
  EXPECT_EQ(plays("snd_hotel"), 0);
  // Effects do not depend on the manager, so the button is still heard.
  velsor::play_button();
  EXPECT_EQ(plays("snd_button"), 1);
}

TEST_F(SoundFixture, EverySoundTheCuesNameIsInTheManifest) {
  boot();
  // Forgets failed lookups made during boot, so that the list checked at the end holds only names
  // asked for by the cues.
  engine->assets().clearMissing();
  for (auto fn : {velsor::play_mainTheme, velsor::play_alley, velsor::play_arcade, velsor::play_bedroom,
                  velsor::play_chapterEnd, velsor::play_credits, velsor::play_crimeScene,
                  velsor::play_fado, velsor::play_hotel, velsor::play_office, velsor::play_police,
                  velsor::play_restaurant, velsor::play_town, velsor::play_taxi, velsor::play_jazz,
                  velsor::play_normal, velsor::play_suspicious, velsor::play_defeated,
                  velsor::play_crazy, velsor::play_cracked, velsor::play_cracks,
                  velsor::play_correct, velsor::play_wrong, velsor::play_applaud,
                  velsor::play_button, velsor::play_catch, velsor::play_door_open,
                  velsor::play_elevator, velsor::play_newspaper, velsor::play_phone,
                  velsor::stop_phone, velsor::stop_step, velsor::musicFadeOut,
                  velsor::musicRestoreGain})
    fn();
  // Act 2 makes play_jazz ask for jazz1, so that the tune of the early acts is looked up whatever
  // act the loop ran under.
  g.act = 2;
  velsor::play_jazz();
  velsor::startTuneDirect("music_standuppimbo");
  for (const char* s : {velsor::kCrowdGasp, velsor::kCrowdGroan}) EXPECT_TRUE(id(s).valid()) << s;
  // The streamed message is evaluated only when the check fails, so begin() is not dereferenced on
  // an empty list.
  EXPECT_TRUE(engine->assets().missing().empty()) << *engine->assets().missing().begin();
}

}  // namespace
