// The game's shared state: every global variable, with its start value, and
// the lists and maps that the global-state object `main` builds.
//
// Every part of the game reads and writes these directly through `g`
// (g.act, g.npcClicked, ...). `resetGlobals()` gives every one its start
// value; the game calls it at start-up and at every restart.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core.h"
#include "runtime/object.h"

namespace velsor {

// The 77 story values, in save-file order, with their start values.
#define VELSOR_STORY_VALUES(X)                                                  \
  X(act, 1) X(tutorial, 1) X(garciaTutorial, 0) X(hasHat, 0) X(hasBot, 0)        \
  X(garciaSpoken, 0) X(garciaSpoken1, 0) X(serafimSpoken, 0) X(serafimSpoken2, 0) \
  X(vilaLobosSpoken1, 0) X(loveReady, 0) X(loveSpoken, 0) X(vilaLobosReady, 0)   \
  X(garciaReady, 0) X(loveCalled, 0) X(serafimJailed, 0) X(manuelReady, 0)       \
  X(manuelJailed, 0) X(vilaLobosJailed, 0) X(botReady, 0) X(enteredRoom, 0)       \
  X(enteredOffice, 0) X(enteredPoliceStreet, 0) X(enteredPoliceStation, 0)      \
  X(enteredHotel, 0) X(enteredBar, 0) X(enteredRestaurant, 0) X(enteredPark, 0)  \
  X(enteredArcade, 0) X(taxiCalled, 0) X(taxiOn, 0) X(garciaHotelRoom, 0)        \
  X(manuelInterviewed, 0) X(manuelInterviewed2, 0) X(garciaInterviewed, 0)      \
  X(loveInterviewed1, 0) X(loveInterviewed2, 0) X(serafimInterviewed, 0)        \
  X(vilaLobosInterviewed, 0) X(botInterviewed, 0) X(phoneGarcia, 0)             \
  X(takeSerafim, 0) X(takeManuel, 0) X(takeVilaLobos, 0) X(withLocal, 0)         \
  X(brianReady, 0) X(loveJailed, 0) X(brianHotel, 0) X(brianJailed, 0)           \
  X(brianInterviewed, 0) X(freePlaying, 0) X(quest01Active, 0)                  \
  X(quest01Available, 0) X(quest01Completed, 0) X(estrelaSpoken, 0)             \
  X(garciaQ1Interviewed, 0) X(withKid, 0) X(quest02Active, 0)                   \
  X(quest02Available, 0) X(quest02Completed, 0) X(manuelQ2Interviewed, 0)       \
  X(manuelSpoken, 0) X(tonySpoken, 0) X(stuartSpoken, 0) X(antonioSpoken, 0)     \
  X(bobSpoken, 0) X(objectSaw, 0) X(quest03Active, 0) X(quest03Available, 0)     \
  X(quest03Completed, 0) X(vhsNumber, 0) X(vhsTvNumber, 0) X(tozeFather, 0)      \
  X(tozeRoom, 0) X(lastVHSgiven, 0) X(mariaSpoken, 0) X(tozeKnows, 0)

// The conversation-index keys, in their fixed order.
inline const std::array<const char*, 15> kConvKeys = {
    "garcia", "bot",       "filomena", "taxi",   "serafim", "brian",  "agente1", "agente2",
    "agente3", "manuel",   "love",     "vilaLobos", "stuart", "marisa", "zibbet"};
inline const std::array<const char*, 13> kQuestKeys = {
    "bot", "garcia", "estrela", "serafim", "brian", "kid", "manuel",
    "tony", "antonio", "stuart", "bob", "toze", "maria"};

// A map from character key to a conversation number whose key set is fixed
// at creation: writes to a key it does not hold change nothing (the save file
// depends on exactly these keys, in this order).
class IndexMap {
 public:
  template <size_t N>
  void init(const std::array<const char*, N>& keys) {
    map_.clear();
    for (const char* k : keys) map_.set(k, 1);
  }
  // The number under a key; 1 for a key the map does not hold.
  int get(const std::string& key) const { return map_.get(key, 1); }
  // Replaces the value of a key that exists; returns false otherwise.
  bool set(const std::string& key, int v) { return map_.replace(key, v); }
  bool has(const std::string& key) const { return map_.contains(key); }
  size_t size() const { return map_.size(); }
  auto begin() const { return map_.begin(); }
  auto end() const { return map_.end(); }

 private:
  rt::OrderedMap<std::string, int> map_;
};

struct Globals {
  // --- Settings ---------------------------------------------------------------
  std::string language = "EN_us";  // "EN_us" or "PT"
  std::string standUp = "off";     // "on" once the stand-up show is unlocked
  std::string chosenLanguage;
  int standUpOn = 0;

  // --- Containers of main ---------------------------------------------------------
  std::vector<rt::Ref<>> itemsList;  // the inventory, in pick-up order
  std::vector<std::string> destListNames;
  std::vector<std::string> destListID;
  std::vector<std::string> currentDestsNames;
  std::vector<std::string> currentDestsID;
  IndexMap convsInds;
  IndexMap questsInds;

  // --- Story state (saved) --------------------------------------------------------
#define VELSOR_DECLARE_STORY(name, start) int name = start;
  VELSOR_STORY_VALUES(VELSOR_DECLARE_STORY)
#undef VELSOR_DECLARE_STORY
  std::array<int, 8> vhsArray{};

  // --- Mode flags -------------------------------------------------------------------
  int mainMenuMode = 1;
  int pauseMode = 0;
  int curtainPauseMode = 0;
  int curtainMode = 0;
  int openingAct = 0;
  int normalMode = 0;
  int conversationMode = 0;
  int lookStringMode = 0;
  int itemsMenuMode = 0;
  int interviewMode = 0;
  int elevatorMode = 0;
  int taxiMode = 0;

  // --- Input gates and latches ---------------------------------------------------
  int cantSave = 0;
  int buttonReleased = 1;
  int view_allowed = 1;
  int interactAllowed = 0;
  int playerAllowMove = 1;  // set to 1 when the detective is created
  int keyboardPressed = 0;
  int throughDoor = 0;

  // --- Movement and facing -------------------------------------------------------
  int playerMove = 0;
  int playerMoveFree = 0;
  int playerMoveObject = 0;
  int playerMoveNPC = 0;
  int playerDir = 2;
  double mouseXpos = 0;
  int previousDirection = 0;

  // --- Selection and references ---------------------------------------------------
  rt::Ref<> npcClicked;  // empty = -1
  rt::Ref<> objClicked;
  rt::Ref<> player;
  rt::Ref<> bot;
  rt::Ref<> uniConv;  // empty = 0
  rt::Ref<> interview;
  rt::Ref<> crowd;
  rt::Ref<> npc_baloon;
  rt::Ref<> verrin_baloon;
  rt::Ref<> arrow;
  rt::Ref<> overBalloon;
  int lastItem = -1;  // item bar: index of the first entry the page does not show

  // --- Conversation and interview state ------------------------------------------
  int lastMiscPhrase = -1;
  int nextLineAnim = 0;
  int onAnim = 0;
  int lastQuestion = 0;
  rt::Ref<> npcInterview;  // empty text at start
  int asker = 0;           // 0 detective, 1 robot (empty text at start)
  bool askerSet = false;
  int intVerrin = 0;
  int questInterview = -1;
  int startItem = 0;
  // Interview portrait strips; invalid until an interview loads them.
  rt::SpriteId normal_idle, normal_talks, suspicious_idle, suspicious_talks, crazy_idle,
      crazy_talks, cracks, cracked, right, wrong, angry;
  rt::SpriteId normal_idle_super, normal_talks_super, suspicious_idle_super,
      suspicious_talks_super, crazy_idle_super, crazy_talks_super, cracks_super, cracked_super,
      right_super, wrong_super, angry_super;

  // --- Layout constants -----------------------------------------------------------
  int frameValue = 40;
  int verrinHeight = 180;
  int bot_distance = 60;
  int loveHeight = 172;
  int garciaHeight = 171;
  int manuelHeight = 212;
  int brianHeight = 222;
  int vilaLobosHeight = 236;
  int serafimHeight = 202;
  int stuartHeight = 195;
  int estrelaHeight = 198;
  int kidHeight = 247;
  int tozeHeightUp = 180;
  int tozeHeightDown = 242;
  int mariaHeight = 210;
  int bobHeight = 155;

  // --- Rooms, taxi and saving -------------------------------------------------------
  std::string currentRoom;
  std::string changeRoom;
  int entranceDir = 0;
  std::string taxiRoom;
  int lastDest = 0;
  std::string saveSlot;
  int isNewGame = 0;
  std::array<std::string, 3> dates;  // date1..date3
  std::array<std::string, 3> times;  // time1..time3

  // --- Run-time one-shots (not saved) ------------------------------------------------
  int curtainsOpen = 0;
  int garciaEntered = 0;
  int loveImage = 0;
  int zibbetTailed = 0;
  int catchKey = 0;
  int flag404 = 0;

  // --- Phrase lists -------------------------------------------------------------------
  std::vector<std::string> taxiPhrases;
  std::vector<std::string> botJokes;
  int jokesMax = 0;
  std::vector<std::string> tonyPhrases, antonioPhrases, bobPhrases, estrelaPhrases, goofeyPhrases,
      kidPhrases, tozePhrases, tavinPhrases, orloPhrases, breckPhrases, sevrikPhrases, pellPhrases,
      tamskPhrases;

  // --- Screen fit (the size `resize` last fitted the view to) ---------------------
  int cur_width = 1;
  int cur_height = 1;

  // --- Stand-up show -------------------------------------------------------------------
  int curtainsMode = 0;
  std::string encryptKey;
  int jokeNum = 0;
};

extern Globals g;

// Every global back to its start value (containers empty, maps with their
// keys at 1).
void resetGlobals();

// The story values in save-file order, as (name, pointer into g).
std::vector<std::pair<const char*, int*>> storyValues();
// Gives every story value its start value and clears the tape flags.
void resetStoryValues();

// The player's language picks inline texts: English for "EN_us", Portuguese
// otherwise.
inline bool isEnglish() { return g.language == "EN_us"; }
inline const char* tr(const char* en, const char* pt) { return isEnglish() ? en : pt; }
// Sprite names with a language variant: base + "_EN" or "_PT".
inline std::string langSprite(const std::string& base) {
  return base + (isEnglish() ? "_EN" : "_PT");
}

}  // namespace velsor
