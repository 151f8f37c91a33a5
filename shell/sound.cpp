#include "shell/sound.h"

#include <algorithm>

#include "runtime/text.h"
#include "shell/globals.h"

namespace velsor {

// The music group. The eighth entry is a theme no cue plays; the last is a
// short jingle. The jingle belongs to the music group only: were it in both
// groups it would carry whichever volume was set last.
const std::vector<const char*> kMusicAssets = {
    "snd_mainMenu",
    "snd_interview_normal",
    "snd_interview_suspicious",
    "snd_interview_defeated",
    "snd_interview_crazy",
    "snd_interview_cracked",
    "snd_interview_cracks",
    "snd_unused_theme",
    "snd_alley",
    "snd_arcade",
    "snd_bedroom",
    "snd_chapterEnd",
    "snd_crimeScene",
    "snd_fado",
    "snd_hotel",
    "snd_jazz1",
    "snd_jazz2",
    "snd_office",
    "snd_police",
    "snd_restaurant",
    "snd_taxi",
    "snd_town",
    "snd_credits",
    "music_standuppimbo",
    "snd_jingle",
};
const std::vector<const char*> kCrowdLaughs = {"snd_laughs", "snd_laughs2"};
const std::vector<const char*> kCrowdLaughsOne = {"snd_laughOne1", "snd_laughOne2"};

double sanitizeVolume(const std::string& text) {
  double v;
  if (!rt::parseReal(text, v)) return 1;
  return std::clamp(v, 0.0, 1.0);
}

namespace {

constexpr double kToiletsGain = 0.2;  // the bar tune heard through the toilet door

bool running() { return rt::Engine::currentOrNull() != nullptr; }

// Playing and audible in time: a sound whose every instance is paused does
// not count (nothing may ever resume it).
bool sounding(rt::SoundId s) { return rt::audioIsPlaying(s) && !rt::audioIsPaused(s); }

void setTuneGain(SoundManager& m, rt::SoundId s, double gain, double ms) {
  rt::audioSetGain(s, gain, ms);
  if (m._fadedTune == s) m._fadedTune = {};
}

// Stops the music that the right-answer jingle paused for good.
void releaseHeldMusic(SoundManager& m) {
  for (rt::SoundId s : m._heldMusic)
    if (rt::audioIsPaused(s)) rt::audioStop(s);
  m._heldMusic.clear();
}

// Steps 2 to 5 of a tune start: stop the current tune, make this one
// current, give it the music volume and play it.
void restartTune(SoundManager& m, rt::SoundId s, bool loop) {
  rt::audioStop(m._musicPlaying);
  rt::audioStop(s);  // paused instances of a tune that was not current
  m._musicPlaying = s;
  setTuneGain(m, s, m._musicVolume, 0);
  rt::audioPlay(s, 1, loop);
}

// The tune start: nothing at all while the tune plays. Two exceptions keep
// the game from going silent: a tune that musicFadeOut silenced comes back to
// the music volume where it is, and a tune that is only paused starts anew.
void startTune(const char* name, bool loop) {
  if (!running()) return;
  SoundManager* m = soundManager();
  rt::SoundId s = rt::sound(name);
  if (!m || !s.valid()) return;
  releaseHeldMusic(*m);
  if (sounding(s)) {
    if (m->_fadedTune == s) setTuneGain(*m, s, m->_musicVolume, 0);
    return;
  }
  restartTune(*m, s, loop);
}

// A stinger becomes the current tune and plays once over whatever sounds.
void playStinger(const char* name) {
  if (!running()) return;
  SoundManager* m = soundManager();
  rt::SoundId s = rt::sound(name);
  if (!m || !s.valid()) return;
  releaseHeldMusic(*m);
  m->_musicPlaying = s;
  rt::audioPlay(s, 1, false);
}

void playEffect(const char* name, int priority, bool loop) {
  if (!running()) return;
  rt::audioPlay(rt::sound(name), priority, loop);
}

}  // namespace

// --- The manager ---------------------------------------------------------------

void SoundManager::onCreate() {
  persistent = true;
  _musicPlaying = rt::sound("snd_mainMenu");
  _stepsPlaying = 0;
  _musicList.clear();
  _soundsList.clear();
  _musicBoxes.clear();
  _soundsBoxes.clear();
  for (const char* name : kMusicAssets) {
    rt::SoundId s = rt::sound(name);
    if (s.valid()) _musicList.push_back(s);
  }
  // Every other sound of the game is an effect.
  const auto& table = rt::Engine::get().assets().sounds();
  for (size_t i = 0; i < table.size(); ++i) {
    rt::SoundId s{static_cast<int>(i)};
    if (std::find(_musicList.begin(), _musicList.end(), s) == _musicList.end())
      _soundsList.push_back(s);
  }
  laughsArray.clear();
  laughsOneArray.clear();
  for (const char* name : kCrowdLaughs) laughsArray.push_back(rt::sound(name));
  for (const char* name : kCrowdLaughsOne) laughsOneArray.push_back(rt::sound(name));

  rt::IniFile ini(rt::userPath("settings.ini"));
  _musicVolume = sanitizeVolume(ini.readString("Settings", "musicVolume", "1"));
  _soundsVolume = sanitizeVolume(ini.readString("Settings", "soundsVolume", "1"));

  applySoundsVolume();
  applyMusicVolume();
}

void SoundManager::applyMusicVolume() {
  for (rt::SoundId s : _musicList) setTuneGain(*this, s, _musicVolume, 0);
}

void SoundManager::applySoundsVolume() {
  for (rt::SoundId s : _soundsList) rt::audioSetGain(s, _soundsVolume, 0);
}

SoundManager* soundManager() {
  if (!running()) return nullptr;
  return rt::instanceFirst<SoundManager>();
}

// --- Tunes ---------------------------------------------------------------------

void play_mainTheme() { startTune("snd_mainMenu", true); }
void play_alley() { startTune("snd_alley", true); }
void play_arcade() { startTune("snd_arcade", true); }
void play_bedroom() { startTune("snd_bedroom", true); }
void play_chapterEnd() { startTune("snd_chapterEnd", true); }
void play_credits() { startTune("snd_credits", true); }
void play_crimeScene() { startTune("snd_crimeScene", true); }
void play_fado() { startTune("snd_fado", true); }
void play_hotel() { startTune("snd_hotel", true); }
void play_office() { startTune("snd_office", true); }
void play_police() { startTune("snd_police", true); }
void play_restaurant() { startTune("snd_restaurant", true); }
void play_town() { startTune("snd_town", true); }
void play_taxi() { startTune("snd_taxi", false); }
void play_standup() { startTune("music_standuppimbo", true); }

// The bar tune: jazz1 while the case is young (acts 2 and 3), jazz2 after.
// In the toilets it goes on, muffled to a fifth.
void play_jazz() {
  if (!running()) return;
  SoundManager* m = soundManager();
  if (!m) return;
  rt::SoundId s = rt::sound(g.act == 2 || g.act == 3 ? "snd_jazz1" : "snd_jazz2");
  if (!s.valid()) return;
  releaseHeldMusic(*m);
  if (!sounding(s)) restartTune(*m, s, true);
  double gain = rt::roomName() == "rm_gafWC" ? kToiletsGain * m->_musicVolume : m->_musicVolume;
  setTuneGain(*m, m->_musicPlaying, gain, 0);
}

void startTuneDirect(const std::string& sound) {
  if (!running()) return;
  SoundManager* m = soundManager();
  rt::SoundId s = rt::sound(sound);
  if (!m || !s.valid()) return;
  releaseHeldMusic(*m);
  restartTune(*m, s, true);
}

// --- Interview stingers and verdicts ----------------------------------------------

void play_normal() { playStinger("snd_interview_normal"); }
void play_suspicious() { playStinger("snd_interview_suspicious"); }
void play_defeated() { playStinger("snd_interview_defeated"); }
void play_crazy() { playStinger("snd_interview_crazy"); }
void play_cracked() { playStinger("snd_interview_cracked"); }
void play_cracks() { playStinger("snd_interview_cracks"); }

void play_correct() {
  if (!running()) return;
  if (SoundManager* m = soundManager()) {
    for (rt::SoundId s : m->_musicList) {
      if (!rt::audioIsPlaying(s)) continue;
      rt::audioPause(s);
      if (std::find(m->_heldMusic.begin(), m->_heldMusic.end(), s) == m->_heldMusic.end())
        m->_heldMusic.push_back(s);
    }
  }
  playEffect("snd_correct", 1, false);
}

void play_wrong() {
  if (!running()) return;
  if (SoundManager* m = soundManager()) rt::audioStop(m->_musicPlaying);
  playEffect("snd_buzz", 1, false);
}

// --- Effects -------------------------------------------------------------------

void play_applaud() { playEffect("snd_applaud", 10, false); }
void play_button() { playEffect("snd_button", 1, false); }
void play_catch() { playEffect("snd_catch", 1, false); }
void play_door_open() { playEffect("snd_doorOpening", 1, false); }
void play_elevator() { playEffect("snd_elevator", 1, false); }
void play_newspaper() { playEffect("snd_newspaper", 1, false); }

// One ring at a time: leaving the pause in the office rings the phone again,
// and a second loop over a ring still running would only double it.
void play_phone() {
  if (!running()) return;
  rt::SoundId s = rt::sound("snd_phone");
  if (sounding(s)) return;
  rt::audioStop(s);
  rt::audioPlay(s, 2, true);
}

void stop_phone() {
  if (!running()) return;
  rt::audioStop(rt::sound("snd_phone"));
}

void stop_step() {
  if (!running()) return;
  if (rt::Instance* detective = g.player.get()) detective->setAlarm(4, -1);
  if (SoundManager* m = soundManager()) m->_stepsPlaying = 0;
  rt::audioStop(rt::sound("snd_step"));
}

void play_sound(const std::string& sound, int priority, bool loop) {
  if (!running()) return;
  rt::audioPlay(rt::sound(sound), priority, loop);
}

void musicFadeOut() {
  if (!running()) return;
  SoundManager* m = soundManager();
  if (!m || !m->_musicPlaying.valid()) return;
  rt::audioSetGain(m->_musicPlaying, 0, 1000);
  m->_fadedTune = m->_musicPlaying;
}

void musicRestoreGain() {
  if (!running()) return;
  SoundManager* m = soundManager();
  if (!m || !m->_musicPlaying.valid()) return;
  setTuneGain(*m, m->_musicPlaying, m->_musicVolume, 1);
}

}  // namespace velsor
