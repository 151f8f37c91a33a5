// Throwaway stand-in for the sound manager and its cues, until the real ones
// land. Delete this file then.
#include "shell/sound.h"

#include "shell/globals.h"

namespace velsor {

void SoundManager::onCreate() { persistent = true; }
void SoundManager::applyMusicVolume() {}
void SoundManager::applySoundsVolume() {}

SoundManager* soundManager() { return rt::instanceFirst<SoundManager>(); }

namespace {
// Makes the named tune the current one and loops it. A tune that is already sounding is left
// alone, so calling this again neither restarts it nor resets its gain. Otherwise the tune held in
// `_musicPlaying` is stopped first, so the two do not overlap.
void tuneStart(const char* name) {
  rt::SoundId s = rt::sound(name);
  if (rt::audioIsPlaying(s)) return;
  SoundManager* sm = soundManager();
  if (sm && sm->_musicPlaying.valid()) rt::audioStop(sm->_musicPlaying);
  if (sm) sm->_musicPlaying = s;
  // The gain is set before playback starts, so the tune begins at the group's volume. With no
  // manager running it plays at full gain and is not recorded as current.
  rt::audioSetGain(s, sm ? sm->_musicVolume : 1, 0);
  rt::audioPlay(s, 1, true);
}
}  // namespace

void play_mainTheme() { tuneStart("snd_mainMenu"); }
void play_alley() {}
void play_arcade() {}
void play_bedroom() {}
void play_chapterEnd() {}
void play_credits() {}
void play_crimeScene() {}
void play_fado() {}
void play_hotel() {}
void play_office() {}
void play_police() {}
void play_restaurant() {}
void play_town() {}
void play_taxi() {}
void play_jazz() {}
void startTuneDirect(const std::string&) {}
void play_normal() {}
void play_suspicious() {}
void play_defeated() {}
void play_crazy() {}
void play_cracked() {}
void play_cracks() {}
void play_correct() {}
void play_wrong() {}
void play_applaud() {}
void play_button() {}
void play_catch() {}
void play_door_open() {}
void play_elevator() {}
void play_newspaper() {}
// Looped, so it rings until stop_phone is called.
void play_phone() { rt::audioPlay(rt::sound("snd_phone"), 2, true); }
void stop_phone() { rt::audioStop(rt::sound("snd_phone")); }
// Cancels the player's alarm 4, zeroes the step count and stops the step sound. The player and the
// manager are each tested, so it also works when either is absent.
void stop_step() {
  if (rt::Instance* p = g.player.get()) p->setAlarm(4, -1);
  if (SoundManager* sm = soundManager()) sm->_stepsPlaying = 0;
  rt::audioStop(rt::sound("snd_step"));
}
void play_sound(const std::string& sound, int priority, bool loop) {
  rt::audioPlay(rt::sound(sound), priority, loop);
}
void musicFadeOut() {}
void musicRestoreGain() {}

}  // namespace velsor
