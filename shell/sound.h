// Music and sound effects: the sound manager with its two volume groups and
// the one-line cue routines the whole game calls.
#pragma once

#include <string>
#include <vector>

#include "runtime/engine.h"

namespace velsor {

class SoundManager : public rt::Instance {
  RT_OBJECT(SoundManager, rt::Instance, "soundManager")
 public:
  void onCreate() override;
  void onDraw() override {}

  rt::SoundId _musicPlaying;
  int _stepsPlaying = 0;
  std::vector<rt::SoundId> _musicList;
  std::vector<rt::SoundId> _soundsList;
  double _musicVolume = 1;
  double _soundsVolume = 1;
  std::vector<rt::Ref<>> _musicBoxes;
  std::vector<rt::Ref<>> _soundsBoxes;
  std::vector<rt::SoundId> laughsArray;
  std::vector<rt::SoundId> laughsOneArray;
  // The tune that musicFadeOut silenced (its ramp may still be running);
  // invalid once its gain has been set again.
  rt::SoundId _fadedTune;
  // The music that play_correct paused. Nothing resumes it, so the next
  // music start stops it (a later resume-all must not bring it back).
  std::vector<rt::SoundId> _heldMusic;

  // Sets the gain of every asset of a group, at once.
  void applyMusicVolume();
  void applySoundsVolume();
};

// The music group in its fixed order, and the audience's laugh sounds.
extern const std::vector<const char*> kMusicAssets;
extern const std::vector<const char*> kCrowdLaughs;     // the whole audience
extern const std::vector<const char*> kCrowdLaughsOne;  // a single laugh
// The audience's gasp ("oh") and groan ("uh").
inline constexpr const char* kCrowdGasp = "snd_oh";
inline constexpr const char* kCrowdGroan = "snd_uh";

// A volume as read from the settings file: a number outside 0..1 is brought
// back into range, anything that is not a number counts as 1.
double sanitizeVolume(const std::string& text);

// The running sound manager, or nullptr.
SoundManager* soundManager();

// Tune starts (the common rule: nothing when the tune plays already).
void play_mainTheme();
void play_alley();
void play_arcade();
void play_bedroom();
void play_chapterEnd();
void play_credits();
void play_crimeScene();
void play_fado();
void play_hotel();
void play_office();
void play_police();
void play_restaurant();
void play_town();
void play_taxi();
void play_jazz();
// The stand-up show's tune.
void play_standup();
// Starts a tune always anew (stop the current one, make this current, gain,
// play looped), as the stand-up show and the menu's stand-up button do.
void startTuneDirect(const std::string& sound);
// Interview stingers and verdicts.
void play_normal();
void play_suspicious();
void play_defeated();
void play_crazy();
void play_cracked();
void play_cracks();
void play_correct();
void play_wrong();
// Effects.
void play_applaud();
void play_button();
void play_catch();
void play_door_open();
void play_elevator();
void play_newspaper();
void play_phone();
void stop_phone();
void stop_step();
// Plays an effect by name once at priority 1 (effects without a cue routine).
void play_sound(const std::string& sound, int priority = 1, bool loop = false);
// Fades the current tune to silence over one second; it keeps playing.
void musicFadeOut();
// Brings the current tune back to the music volume (over 1 ms).
void musicRestoreGain();

}  // namespace velsor
