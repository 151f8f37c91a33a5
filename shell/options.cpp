/*
 * Builds the options screen over the hidden menu buttons and takes it down again. The volumes live
 * in the SoundManager: minus and plus change them there at once, and Apply or Back writes them to
 * the settings. The manager also holds references to the boxes of both bars. A flag changes just
 * `g.chosenLanguage`, which Apply stores. Back is a MenuButton with a delayed action, while the
 * volume buttons, flags and Apply act on the press itself.
 */
#include "shell/options.h"

#include <cmath>

#include "runtime/system.h"
#include "shell/depths.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "shell/view.h"

namespace velsor {

namespace {

constexpr const char* kSection = "Settings";

// Lights the first boxes and darkens the rest, so the list must run from left to right. A
// reference that gives null is passed over.
void lightBar(const std::vector<rt::Ref<>>& boxes, double volume) {
  int lit = litBoxes(volume);
  for (size_t i = 0; i < boxes.size(); ++i)
    if (rt::Instance* b = boxes[i].get()) b->image_index = static_cast<int>(i) < lit ? 1 : 0;
}

void writeVolumes(rt::IniFile& ini) {
  // With no sound manager nothing is written and the stored volumes stay.
  if (SoundManager* s = soundManager()) {
    ini.writeReal(kSection, "soundsVolume", s->_soundsVolume);
    ini.writeReal(kSection, "musicVolume", s->_musicVolume);
  }
}

void removeVolumeControls() {
  destroyNamed({"volumeBox", "volumeButton"});
  if (SoundManager* s = soundManager()) {
    s->_musicBoxes.clear();
    s->_soundsBoxes.clear();
  }
}

bool inStandUpRoom() { return rt::roomName() == "rm_standupBot"; }

}  // namespace

double stepVolume(double volume, int direction) {
  constexpr double eps = 1e-6;
  if (direction > 0 && volume < 1 - eps) volume += 0.1;
  else if (direction < 0 && volume > eps) volume -= 0.1;
  else return volume;
  // Adding tenths drifts: 0.7 + 0.1 gives 0.7999999999999999, which is put back to 0.8 here. A
  // volume off the tenths keeps its offset (0.25 becomes 0.35) until the clamp below catches it:
  // 0.95 goes up to 1.
  double tenths = volume * 10;
  if (std::fabs(tenths - std::round(tenths)) < 1e-6) volume = std::round(tenths) / 10;
  if (volume < 0) volume = 0;
  if (volume > 1) volume = 1;
  return volume;
}

int litBoxes(double volume) {
  // Rounds to the nearest box, halves up: 0.25 lights 3.
  int n = static_cast<int>(std::lround(volume * 10));
  return n < 0 ? 0 : (n > 10 ? 10 : n);
}

void showOptionsMenu() {
  setShownNamed({"button_newGame", "button_loadGame", "button_quitGame", "button_optionsMenu",
                 "button_standUp", "button_credits", "button_saveGame", "button_quitMenu",
                 "button_returnGame"},
                false);
  if (inStandUpRoom())
    setShownNamed({"button_standupStart", "button_standupQuit", "button_standupScores"}, false);

  double cx = viewCentreX();
  rt::instanceCreate<OptionsTitles>(cx, 45)->image_index = 0;
  rt::instanceCreate<OptionsTitles>(cx, 130)->image_index = 1;
  SoundManager* s = soundManager();
  if (s) {
    // References from an earlier opening must go first, or the new boxes would stand behind them
    // in the list and lightBar() would count wrongly.
    s->_musicBoxes.clear();
    s->_soundsBoxes.clear();
  }
  for (int i = 0; i < 10; ++i) {
    auto* b = rt::instanceCreate<VolumeBox>(cx - 175 + 36 * i, 67);
    if (s) s->_musicBoxes.push_back(b);
  }
  for (int i = 0; i < 10; ++i) {
    auto* b = rt::instanceCreate<VolumeBox>(cx - 175 + 36 * i, 160);
    if (s) s->_soundsBoxes.push_back(b);
  }
  if (s) {
    lightBar(s->_musicBoxes, s->_musicVolume);
    lightBar(s->_soundsBoxes, s->_soundsVolume);
  }
  rt::instanceCreate<VolumeMusicDown>(cx - 175, 84);
  rt::instanceCreate<VolumeMusicUp>(cx + 186, 84);
  rt::instanceCreate<VolumeSoundDown>(cx - 175, 175);
  rt::instanceCreate<VolumeSoundUp>(cx + 186, 175);

  // The language is offered only outside a pause and outside a running stand-up show, since
  // changing it restarts the game.
  if (g.pauseMode == 0 && (!inStandUpRoom() || g.standUpOn == 0)) {
    auto* pt = rt::instanceCreate<LanguageFlag>(cx - 90, 245);
    pt->language = "PT";
    pt->setSprite(rt::sprite("spr_flagPT"));
    auto* en = rt::instanceCreate<LanguageFlag>(cx + 90, 245);
    en->language = "EN_us";
    en->setSprite(rt::sprite("spr_flagEN"));
    // Whatever the settings held, the flag of the language in force is the
    // chosen one, so Apply never stores an empty or unknown language.
    g.chosenLanguage = isEnglish() ? "EN_us" : "PT";
    (isEnglish() ? en : pt)->image_index = 1;
    rt::instanceCreate<ButtonApply>(cx, 305);
  }
  rt::instanceCreate<ButtonBackSounds>(cx, 355);
}

void closeOptionsScreen() {
  removeVolumeControls();
  destroyNamed({"optionsTitles", "flag", "button_apply", "button_backSounds"});
}

// --- Pieces ---------------------------------------------------------------------------

void OptionsPiece::onViewChange(const rt::View& before) { x = keptInView(x, before); }

void OptionsTitles::onCreate() {
  depth = kDepthMenu;
  setSprite(rt::sprite(langSprite("spr_optionsTitles")));
  image_speed = 0;
}

void VolumeBox::onCreate() {
  depth = kDepthMenu;
  setSprite(rt::sprite("spr_volumeBox"));
  image_speed = 0;
}

void VolumeButton::onCreate() {
  depth = kDepthMenu;
  const char* pic = music ? (direction < 0 ? "spr_music_minus" : "spr_music_plus")
                         : (direction < 0 ? "spr_sounds_minus" : "spr_sounds_plus");
  setSprite(rt::sprite(pic));
  image_speed = 0;
}

void VolumeButton::onStep() { image_index = containsPoint(rt::mouseX(), rt::mouseY()) ? 1 : 0; }

void VolumeButton::onPress() {
  SoundManager* s = soundManager();
  if (!visible || !s) return;
  double& v = music ? s->_musicVolume : s->_soundsVolume;
  double before = v;
  v = stepVolume(v, direction);
  // At either end stepVolume() hands back the very same value, so an exact comparison is enough to
  // skip the update.
  if (v != before) {
    lightBar(music ? s->_musicBoxes : s->_soundsBoxes, v);
    if (music) s->applyMusicVolume();
    else s->applySoundsVolume();
  }
  // Comes after applySoundsVolume(), so the click follows the change; the music buttons make no
  // click.
  if (!music) play_button();
}

void LanguageFlag::onCreate() {
  depth = kDepthMenu;
  image_speed = 0;
  image_xscale = image_yscale = 2;
}

void LanguageFlag::onPress() {
  if (!visible) return;
  // Clears every flag, this one included, before lighting the chosen one, so that a single flag is
  // lit.
  for (LanguageFlag* f : rt::instances<LanguageFlag>()) f->image_index = 0;
  image_index = 1;
  if (ButtonApply* a = rt::instanceFirst<ButtonApply>()) a->visible = true;
  g.chosenLanguage = language;
}

void ButtonApply::onCreate() {
  depth = kDepthMenu;
  setSprite(rt::sprite(langSprite("spr_apply")));
  image_speed = 0;
}

void ButtonApply::onPress() {
  if (!visible) return;
  removeVolumeControls();
  setShownNamed({"button_newGame", "button_loadGame", "button_quitGame", "button_optionsMenu",
                 "button_standUp", "button_credits"},
                true);
  std::string chosen = g.chosenLanguage == "EN_us" ? "EN_us" : "PT";
  rt::IniFile ini = openSettings();
  writeVolumes(ini);
  ini.writeString(kSection, "language", chosen);
  // The value read back is compared with the language in force: EN_us chosen while PT runs
  // restarts the game, while the running language, or a failed write, merely closes the screen.
  std::string stored = ini.readString(kSection, "language", g.language);
  bool written = ini.close();
  if (written && stored != g.language) rt::restartGame();
  destroyNamed({"flag", "button_backSounds", "optionsTitles"});
  rt::instanceDestroy(this);
}

ButtonBackSounds::ButtonBackSounds() {
  singlePicture = "spr_button_back";
  actionDelay = 5;
  clickAtPress = false;
  highlight = Highlight::OverOnly;
  alpha = 1;
  image_alpha = 1;
}

void ButtonBackSounds::action() {
  removeVolumeControls();
  rt::IniFile ini = openSettings();
  writeVolumes(ini);
  ini.close();
  destroyNamed({"flag", "button_apply", "optionsTitles"});
  // Hides instead of destroying itself, because its timer 0 must still run to bring the menu
  // buttons back.
  visible = false;
  setAlarm(0, 2);
}

void ButtonBackSounds::onAlarm(int n) {
  if (n != 0) {
    MenuButton::onAlarm(n);
    return;
  }
  // Names with no instance are skipped, so during a pause this list brings back Load Game and
  // Options, and the next one adds the other three.
  setShownNamed({"button_optionsMenu", "button_newGame", "button_standUp", "button_loadGame",
                 "button_quitGame", "button_credits"},
                true);
  if (g.pauseMode == 1)
    setShownNamed({"button_saveGame", "button_quitMenu", "button_returnGame"}, true);
  if (inStandUpRoom())
    setShownNamed({"button_standupStart", "button_standupQuit", "button_standupScores"}, true);
  rt::instanceDestroy(this);
}

}  // namespace velsor
