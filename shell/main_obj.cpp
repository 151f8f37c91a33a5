#include "shell/main_obj.h"

#include "characters/phone.h"

#include <utility>
#include <vector>

#include "shell/actors.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/seams.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/view.h"

namespace velsor {

const std::array<TaxiDestination, 5> kTaxiDestinations = {{
    {"To Double H Street, and step on it!", "Para a Rua Duplo P sefachefavor!", "set03"},
    {"To the Hotel Velsor Street, and step on it!", "Para a Rua do Hotel Velsor sefachefavor!",
     "rm_hotelStreet"},
    {"To the Police Station Street, and step on it!",
     "Para a Rua da Esquadra da Polícia sefachefavor!", "rm_policeStreet"},
    {"To the Veruz Ided Arcade Street, and step on it!",
     "Para a Rua da Veruz Ided Arcade sefachefavor!", "rm_arcadeStreet"},
    {"To the Park, but don't step on it...",
     "Para o Parque, mas desta vez sem fazer o favor...", "rm_park"},
}};

bool isStreetRoom(const std::string& room) {
  return room == "set03" || room == "rm_policeStreet" || room == "rm_hotelStreet" ||
         room == "rm_arcadeStreet" || room == "rm_park";
}

MainObj* mainObject() { return rt::instanceFirst<MainObj>(); }

void armMainTimer(int n, int frames) {
  if (MainObj* m = mainObject()) m->setAlarm(n, frames);
}

void runMainTimer(int n) {
  if (MainObj* m = mainObject()) m->runAlarm(n);
}

StartSettings readStartSettings() {
  StartSettings s;
  const std::string def = rt::systemLanguage() == "pt" ? "PT" : "EN_us";
  rt::IniFile ini(rt::userPath("settings.ini"));
  s.language = ini.readString("Settings", "language", def);
  s.standUp = ini.readString("Settings", "standUp", "off");
  // The language names data-file paths: only the two codes are taken. The
  // stand-up show is unlocked only by an explicit "on".
  if (s.language != "EN_us" && s.language != "PT") s.language = "EN_us";
  if (s.standUp != "on") s.standUp = "off";
  return s;
}

namespace {

// Every global that `main` does not build in its earlier steps goes back to its
// start value; what those steps built is kept.
void resetRemainingGlobals() {
  Globals fresh;
  fresh.language = g.language;
  fresh.standUp = g.standUp;
  fresh.chosenLanguage = g.chosenLanguage;
  fresh.itemsList = std::move(g.itemsList);
  fresh.destListNames = std::move(g.destListNames);
  fresh.destListID = std::move(g.destListID);
  fresh.currentDestsNames = std::move(g.currentDestsNames);
  fresh.currentDestsID = std::move(g.currentDestsID);
  fresh.convsInds = g.convsInds;
  fresh.questsInds = g.questsInds;
  fresh.taxiPhrases = std::move(g.taxiPhrases);
  fresh.cur_width = g.cur_width;  // the screen fit `control` has just made
  fresh.cur_height = g.cur_height;
  std::vector<int> story;
  for (auto& [name, p] : storyValues()) story.push_back(*p);
  fresh.vhsArray = g.vhsArray;
  g = std::move(fresh);
  size_t i = 0;
  for (auto& [name, p] : storyValues()) *p = story[i++];
}

}  // namespace

void MainObj::onCreate() {
  persistent = true;
  // Settings.
  StartSettings s = readStartSettings();
  g.language = s.language;
  g.standUp = s.standUp;
  // Containers, empty.
  g.itemsList.clear();
  g.destListNames.clear();
  g.destListID.clear();
  g.currentDestsNames.clear();
  g.currentDestsID.clear();
  // Taxi phrases, then the destinations in the start-up language.
  loadTaxiPhrases();
  for (const TaxiDestination& d : kTaxiDestinations) {
    g.destListNames.push_back(g.language == "EN_us" ? d.en : d.pt);
    g.destListID.push_back(d.room);
  }
  // Conversation indices.
  g.convsInds.init(kConvKeys);
  g.questsInds.init(kQuestKeys);
  // Story state.
  resetStoryValues();
  g.chosenLanguage.clear();
  // The other singletons; their creation reads only the language.
  if (!rt::instanceExists<SoundManager>()) {
    SoundManager* sm = rt::instanceCreate<SoundManager>(0, 0);
    sm->persistent = true;
  }
  createItemTextReader();
  if (!rt::instanceExists<Control>()) rt::instanceCreate<Control>(0, 0);
  createAchievementsManager();
  // Every other global.
  resetRemainingGlobals();
  // Nearly transparent pixels are not drawn.
  rt::setAlphaTest(true, 25);
}

void MainObj::onAlarm(int n) {
  switch (n) {
    case kRestoreExploration: restoreExploration(); break;
    case kEnterLookMessage: enterLookMessage(); break;
    case kClearActionButtonsLater: clearButtons(); break;
    case kStartNextAct: startNextAct(); break;
    case kShowTitleScreen: showTitleScreen(); break;
    case kShowPauseButtons: showPauseButtons(); break;
    case kTaxiArrives: taxiArrives(); break;
    case kSpawnStreetCar: {
      if (!isStreetRoom(rt::roomName())) break;  // traffic stops outside the streets
      double carSpeed = 6 + rt::irandom(9);
      int dir = rt::irandom(1);
      int delay = 2 + rt::irandom(5);
      spawnStreetCar(dir, carSpeed, rt::roomWidth() > 2000);
      setAlarm(kSpawnStreetCar, delay * 30);
      break;
    }
    case kSpawnTram: {
      if (!isStreetRoom(rt::roomName())) break;
      int dir = rt::irandom(1);
      if (!tramInStreet()) spawnTram(dir, rt::roomWidth() > 2000);
      setAlarm(kSpawnTram, 900);
      break;
    }
    default: break;  // timer 2 is never armed
  }
}

void MainObj::onKeyPress(rt::Key k) {
  if (k == rt::Key::Escape || k == rt::Key::Backspace) escapePressed();
}

void MainObj::onRoomEnd() { rt::flushTextures(); }

void restoreExploration() {
  // After a talk with Manuel, Serafim or Vila-Lobos the character's own
  // after-talk hook gives exploring back, a couple of frames later.
  std::string key;
  if (ShellActor* a = shellActor(g.npcClicked.get())) key = a->characterKey();
  g.normalMode = (key == "manuel" || key == "serafim" || key == "vilaLobos") ? 0 : 1;
  g.playerAllowMove = 1;
  g.interactAllowed = 1;
  g.itemsMenuMode = 0;
  g.conversationMode = 0;
  // A count that runs out under the pause menu leaves the pause to the menu:
  // only the curtains' reopening ends it.
  if (g.pauseMode != 1) g.pauseMode = 0;
  g.mainMenuMode = 0;
  g.objClicked.reset();
}

void enterLookMessage() {
  g.lookStringMode = 1;
  g.normalMode = 0;
}

void showTitleScreen() {
  play_mainTheme();
  const rt::View& v = rt::view();
  createTitle(v.x + v.w / 2, 0);
}

namespace {

bool showsOneOf(const rt::Instance& i, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (i.sprite_index.valid() && i.sprite_index == rt::sprite(n)) return true;
  return false;
}

// Stops the detective and resets his picture before the pause menu opens.
void stopDetectiveForPause() {
  g.playerMoveNPC = 0;
  g.playerMoveObject = 0;
  g.playerMove = 0;
  rt::Instance* p = g.player.get();
  if (!p) return;
  p->setAlarm(4, -1);  // his footstep timer
  p->speed = 0;
  ShellActor* a = shellActor(p);
  bool toTaxi = a && a->walkingToTaxi();
  if (g.hasHat == 1) {
    if ((g.act != 5 || g.freePlaying == 1) && !toTaxi) p->setSprite(rt::sprite("spr_verrinIdle"));
  } else if (!showsOneOf(*p, {"spr_verrinRising", "spr_verrinThinking", "spr_verrinWaking",
                              "spr_verrinSleeping"})) {
    p->setSprite(rt::sprite("spr_verrinIdle_hatless"));
  }
}

}  // namespace

void escapePressed() {
  if (g.mainMenuMode == 1 || g.curtainMode == 1 || g.curtainPauseMode == 1 || g.openingAct == 1)
    return;
  if (fadeRunning() || interviewTitleShowing()) return;
  if (g.pauseMode == 1) {
    if (optionsScreenOpen()) return;
    g.curtainPauseMode = 1;
    if (rt::roomName() == "set01" && g.phoneGarcia == 1) restartOfficePhoneRing();
    returnGame();
    return;
  }
  if (creditsShowing() || taxiPictureShowing()) return;
  clearButtons();
  stopDetectiveForPause();
  if (rt::audioIsPlaying(rt::sound("snd_phone"))) stop_phone();
  pauseMenu();
}

}  // namespace velsor
