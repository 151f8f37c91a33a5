// Stand-ins for the sound cues, rc4 and the configuration file until their
// own code is merged into this branch. Remove this file once it is.
#include <cstdio>

#include "runtime/audio.h"
#include "runtime/assets.h"
#include "shell/config.h"
#include "shell/rc4.h"
#include "shell/sound.h"

namespace velsor {

// Works on the bytes of the text. XOR with the same key stream undoes itself, so a second call
// with the same key restores the text.
std::string rc4(const std::string& str, const std::string& key) {
  // Must come first: the key schedule takes an index modulo the key's length, which would divide
  // by zero here.
  if (key.empty()) return str;
  unsigned char s[256];
  for (int i = 0; i < 256; ++i) s[i] = static_cast<unsigned char>(i);
  for (int i = 0, j = 0; i < 256; ++i) {
    j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) & 255;
    std::swap(s[i], s[j]);
  }
  std::string out = str;
  for (size_t k = 0, i = 0, j = 0; k < out.size(); ++k) {
    i = (i + 1) & 255;
    j = (j + s[i]) & 255;
    // The swap changes the state for each byte, so the bytes must be handled in order from the
    // first.
    std::swap(s[i], s[j]);
    out[k] = static_cast<char>(out[k] ^ s[(s[i] + s[j]) & 255]);
  }
  return out;
}
std::string encodeStored(const std::string& scrambled) {
  std::string out;
  char b[3];
  // The unsigned type matters: a negative char would widen to something like ffffffe9, and the
  // three-byte buffer would keep "ff" instead of "e9".
  for (unsigned char c : scrambled) {
    std::snprintf(b, sizeof b, "%02x", c);
    out += b;
  }
  return out;
}
// Takes two characters per byte, so "4a" gives 74. An odd length is refused before `scrambled` is
// touched; a pair that fails later leaves the bytes decoded so far in it.
bool decodeStored(const std::string& stored, std::string& scrambled) {
  if (stored.size() % 2) return false;
  scrambled.clear();
  for (size_t i = 0; i < stored.size(); i += 2) {
    unsigned v = 0;
    if (std::sscanf(stored.c_str() + i, "%2x", &v) != 1) return false;
    scrambled += static_cast<char>(v);
  }
  return true;
}
std::string scrambleForStore(const std::string& plain, const std::string& key) {
  return encodeStored(rc4(plain, key));
}
bool unscrambleFromStore(const std::string& stored, const std::string& key, std::string& plain) {
  // Decoding into a local leaves `plain` unchanged when the stored value is refused.
  std::string s;
  if (!decodeStored(stored, s)) return false;
  plain = rc4(s, key);
  return true;
}
// Every lookup yields the caller's default, whatever is asked for.
std::string configValue(const std::string&, const std::string&, const std::string& def) { return def; }
void reloadConfig() {}

void SoundManager::onCreate() { persistent = true; }
void SoundManager::applyMusicVolume() {
  for (rt::SoundId s : _musicList) rt::audioSetGain(s, _musicVolume, 0);
}
void SoundManager::applySoundsVolume() {
  for (rt::SoundId s : _soundsList) rt::audioSetGain(s, _soundsVolume, 0);
}
SoundManager* soundManager() { return rt::instanceFirst<SoundManager>(); }
void play_mainTheme() { startTuneDirect("snd_mainMenu"); }
void play_chapterEnd() { startTuneDirect("snd_chapterEnd"); }
void play_credits() { startTuneDirect("snd_credits"); }
void startTuneDirect(const std::string& sound) {
  SoundManager* m = soundManager();
  rt::SoundId id = rt::sound(sound);
  if (m) {
    // The old tune has to be stopped before `_musicPlaying` is overwritten, since that field is
    // what names it. Without a manager this is skipped and the tune still plays, at whatever gain
    // it has.
    rt::audioStop(m->_musicPlaying);
    m->_musicPlaying = id;
    rt::audioSetGain(id, m->_musicVolume, 0);
  }
  rt::audioPlay(id, 1, true);
}
void play_applaud() { rt::audioPlay(rt::sound("snd_applaud"), 10, false); }
void play_button() { rt::audioPlay(rt::sound("snd_button"), 1, false); }
void play_catch() { rt::audioPlay(rt::sound("snd_catch"), 1, false); }
// Loops, so the ring goes on until `stop_phone`.
void play_phone() { rt::audioPlay(rt::sound("snd_phone"), 2, true); }
void stop_phone() { rt::audioStop(rt::sound("snd_phone")); }
void stop_step() { rt::audioStop(rt::sound("snd_step")); }
void play_sound(const std::string& sound, int priority, bool loop) {
  rt::audioPlay(rt::sound(sound), priority, loop);
}
void musicFadeOut() {}
void musicRestoreGain() {
  if (SoundManager* m = soundManager()) rt::audioSetGain(m->_musicPlaying, m->_musicVolume, 1);
}

}  // namespace velsor
