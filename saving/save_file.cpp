/*
 * Turns the running game into lines of text and rebuilds a game from them. saveGame writes what
 * saveFileText builds and then stamps the slot's date. Loading has two stages: readSaveText turns
 * the text into a mended SaveData without assigning to the game's globals, and loadGame then
 * clears the running game, copies the SaveData in, recreates the actors and goes to the room.
 * Values carry no names in the file, so saveFileText and readSaveText must handle lines in the
 * same order, and the order of the key tables is part of the format.
 */
#include "saving/save_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "characters/inventory.h"
#include "conversation/interact.h"
#include "runtime/audio.h"
#include "runtime/files.h"
#include "runtime/system.h"
#include "saving/level.h"
#include "shell/achievements.h"
#include "shell/acts.h"
#include "shell/config.h"
#include "shell/curtains.h"
#include "shell/globals.h"
#include "shell/links.h"
#include "shell/newgame.h"
#include "shell/rc4.h"
#include "shell/settings.h"

namespace velsor {

namespace {

// The tapes line follows the story values with no "#" between them, so a count that differs from
// the lines written would shift everything read after it.
constexpr size_t kStoryCount = 77;

// Every key a slot file's inventory may hold, and the item it makes (the
// restaurant photo was once saved as "restPhoto").
struct ItemKey {
  const char* saved;
  const char* item;
};
// Each item's own name is also a key here, so a name that has been translated once can be looked
// up again; loadGame relies on this when it hands translated names to load_objects.
constexpr ItemKey kItemKeys[] = {
    {"doorKey", "doorKey"},         {"restaurantPhoto", "restaurantPhoto"},
    {"restPhoto", "restaurantPhoto"}, {"dossier", "dossier"},
    {"glasses", "glasses"},         {"badge", "badge"},
    {"idCard", "idCard"},           {"suicideLetter", "suicideLetter"},
    {"crux", "crux"},               {"flower", "flower"},
    {"teleReceipt", "teleReceipt"}, {"hair", "hair"},
    {"oil", "oil"},                 {"knife", "knife"},
    {"gafCard", "gafCard"},         {"garciaBadge", "garciaBadge"},
    {"wcPaper", "wcPaper"},         {"barPhoto", "barPhoto"},
    {"handcuffs", "handcuffs"},     {"manelCard", "manelCard"},
    {"wing", "wing"},               {"vilaLobosPhoto", "vilaLobosPhoto"},
    {"localizer", "localizer"},     {"brianPhoto", "brianPhoto"},
    {"soutien", "soutien"},         {"will", "will"},
    {"ticket", "ticket"},           {"hotelKey", "hotelKey"},
    {"hotelCard", "hotelCard"},     {"receipt", "receipt"},
    {"policePaper", "policePaper"}, {"jock", "jock"},
    {"bobPhoto", "bobPhoto"},       {"pill", "pill"},
    {"vhs", "vhs"}};

// Gives a pointer into the constant table, so it stays valid and is not to be freed, or null for
// an unknown key.
const char* itemOfKey(const std::string& key) {
  for (const ItemKey& k : kItemKeys)
    if (key == k.saved) return k.item;
  return nullptr;
}

// The rooms a game can be saved in.
constexpr const char* kRooms[] = {
    "set00",          "set01",       "set02",           "set03",        "rm_arcadeStreet",
    "rm_gafBar",      "rm_gafWC",    "rm_hotelLobby",   "rm_hotelRoom", "rm_hotelStreet",
    "rm_police",      "rm_jail",     "rm_policeStreet", "rm_park",      "rm_arcade",
    "rm_brianRoom",   "rm_estrelaRoom", "rm_bobRoom",   "rm_dlcAlley",  "rm_restaurant"};

// Besides the listed rooms it takes the hotel floors by pattern: "rm_level3" passes, "rm_level7"
// and "rm_level10" do not. The size is tested first so that room[8] exists.
bool knownRoom(const std::string& room) {
  for (const char* r : kRooms)
    if (room == r) return true;
  return room.size() == 9 && room.rfind("rm_level", 0) == 0 && room[8] >= '1' && room[8] <= '6';
}

// The progress lines' keys: the suspects' are also their markers.
constexpr const char* kSuspects[] = {"garcia", "manuel", "love", "serafim", "vilaLobos", "brian"};
constexpr const char* kSuspectKeyNames[] = {"achGarcia", "achManuel",    "achLove",
                                            "achSerafim", "achVilaLobos", "achBrian"};
constexpr const char* kSuspectDefaults[] = {"eLn", "cQI", "Lnd", "85F", "sZR", "cjB"};
constexpr const char* kRowDefaults[] = {"HHYA", "Z273", "13Ie", "nAtQ", "f4Us", "P79Z"};

// A configured key counts only when it has exactly the expected length; otherwise the default is
// used. Saving and loading both get their keys here, so a line can be read back only while the
// configured value stays what it was when the line was written.
std::string keyOf(const std::string& name, const char* def, size_t len) {
  std::string k = configValue("keys", name, def);
  return k.size() == len ? k : def;
}
std::string suspectKey(int i) { return keyOf(kSuspectKeyNames[i], kSuspectDefaults[i], 3); }
std::string taxiKey() { return keyOf("ach4Value", "QVG", 3); }
std::string rowKey(int r) { return keyOf("ach8Row" + std::to_string(r), kRowDefaults[r], 4); }
std::string showerKey() { return keyOf("ach10Progress", "6xKj", 4); }

std::string num(int v) { return std::to_string(v); }

// The line reader: lines past the end read empty.
class Lines {
 public:
  // Splits the whole text up front. Dropping a final '\r' lets a file with Windows line ends read
  // the same, and a newline at the very end adds no extra line.
  explicit Lines(const std::string& text) {
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(line);
    }
  }
  bool atEnd() const { return at_ >= lines_.size(); }
  // Past the end the position stays put, so the fixed-order reads in readSaveText need no check of
  // their own on a short file.
  std::string next() { return atEnd() ? std::string() : lines_[at_++]; }

 private:
  std::vector<std::string> lines_;
  size_t at_ = 0;
};

// A whole number from a line; false for text that is not one.
bool parseNumber(const std::string& s, int& out) {
  const char* p = s.c_str();
  char* end = nullptr;
  // Fractions are rounded, so "2.6" gives 3. The value is clamped before the cast because
  // converting a double that does not fit an int is undefined: "5e12" becomes 1000000000. On
  // failure out keeps its old value.
  double v = std::strtod(p, &end);
  if (end == p || !std::isfinite(v)) return false;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0') return false;
  v = std::round(v);
  out = static_cast<int>(std::clamp(v, -1e9, 1e9));
  return true;
}

// A line that cannot be unscrambled becomes empty text, which each caller turns into no progress.
std::string unscrambled(const std::string& line, const std::string& key) {
  std::string plain;
  if (!unscrambleFromStore(line, key, plain)) return "";
  return plain;
}

// The position in storyValues() is also the index into SaveData::story, because the file holds the
// values in that order. Gives -1 for a name not in the list.
int storyIndex(const char* name) {
  auto values = storyValues();
  for (size_t i = 0; i < values.size(); ++i)
    if (std::string(values[i].first) == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

int slotNumber(const std::string& slot) {
  if (slot == "savefile1") return 1;
  if (slot == "savefile2") return 2;
  if (slot == "savefile3") return 3;
  return 0;
}

// The first three lists each end at a "#" line that the reader searches for. The later blocks have
// a fixed number of lines, which the reader counts instead, so adding a line to one of them needs
// the same change in readSaveText.
std::string saveFileText() {
  std::string out;
  auto line = [&out](const std::string& s) {
    out += s;
    out += '\n';
  };
  line(g.currentRoom);
  line(num(g.openingAct));
  // An item without a key is left out, as its line would be read back as an unknown item.
  for (const rt::Ref<>& r : g.itemsList)
    if (std::string k = itemKey(r.get()); !k.empty()) line(k);
  line("#");
  for (const char* k : kConvKeys) line(num(g.convsInds.get(k)));
  line("#");
  for (const char* k : kQuestKeys) line(num(g.questsInds.get(k)));
  line("#");
  for (auto& [name, p] : storyValues()) line(num(*p));
  std::string tapes;
  // One digit for each tape on a single line: with only the first tape at 1 the line is
  // "10000000".
  for (int v : g.vhsArray) tapes += v == 1 ? '1' : '0';
  line(tapes);
  line("#");

  // Without the manager (never in play) the progress is at its start.
  AchManager* m = achManager();
  std::array<std::string, 6> suspects;
  suspects.fill("0");
  std::string taxi = "0", showers = "0";
  std::array<std::array<std::string, 4>, 6> grid;
  for (auto& row : grid) row.fill("0");
  if (m) {
    suspects = {m->_achGarcia, m->_achManuel, m->_achLove, m->_achSerafim, m->_achVilaLobos,
                m->_achBrian};
    taxi = m->_ach4Value;
    grid = m->_ach8Progress;
    showers = m->_ach10Progress;
  }
  for (int i = 0; i < 6; ++i) line(scrambleForStore(suspects[i], suspectKey(i)));
  line("#");
  line(scrambleForStore(taxi, taxiKey()));
  line("#");
  for (int r = 0; r < 6; ++r) {
    std::string row;
    // Each cell gives exactly one character so that the columns keep their places: "1", "", "0",
    // "1" becomes "1001".
    for (const std::string& cell : grid[r]) row += cell.empty() ? "0" : cell.substr(0, 1);
    line(scrambleForStore(row, rowKey(r)));
  }
  line("#");
  line(scrambleForStore(showers, showerKey()));
  line("");
  return out;
}

// A slot name that is not one of the three is refused before anything is written.
bool saveGame() {
  const int n = slotNumber(g.saveSlot);
  if (n == 0) return false;
  const std::string path = rt::userPath(g.saveSlot);
  if (path.empty()) return false;
  const rt::DateTime now = rt::currentDateTime();
  rt::TextWriter w(path);
  w.writeString(saveFileText());
  if (!w.close()) return false;
  // The date only once the slot holds the game it names.
  rt::IniFile ini = openSettings();
  // The numbers go in without leading zeros, so a save at five past nine has the time "9h5".
  ini.writeString("Saves", "saveDate" + num(n),
                  num(now.day) + "-" + num(now.month) + "-" + num(now.year));
  ini.writeString("Saves", "saveTime" + num(n), num(now.hour) + "h" + num(now.minute));
  ini.close();
  return true;
}

// Reads strictly in file order and mends each bad value on the spot, so there is always a complete
// result. Checks that compare values with each other come last, when the story values and the
// items are both known.
SaveData readSaveText(const std::string& text) {
  SaveData d;
  // A byte-order mark (an editor's) is no part of the room's name.
  Lines in(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text);
  auto fault = [&d](const std::string& f) { d.faults.push_back(f); };

  d.room = in.next();
  if (!knownRoom(d.room)) {
    // Only the first 40 characters go into the note, since a damaged file may hold a very long
    // line.
    fault("unknown room \"" + d.room.substr(0, 40) + "\": the bedroom");
    d.room = "set00";
  }
  int opening = 0;
  if (!parseNumber(in.next(), opening) || (opening != 0 && opening != 1)) {
    fault("act-opening flag: 0");
    opening = 0;
  }
  d.openingAct = opening;

  // The three sections that end at "#" (or at the end of the file).
  auto section = [&in](auto&& each) {
    while (!in.atEnd()) {
      std::string s = in.next();
      if (s.find('#') != std::string::npos) return true;
      each(s);
    }
    return false;
  };
  bool whole = section([&](const std::string& s) {
    if (!itemOfKey(s)) {
      fault("unknown item \"" + s.substr(0, 40) + "\"");
      return;
    }
    const std::string item = itemOfKey(s);
    // The comparison uses the translated name, so a file with both "restPhoto" and
    // "restaurantPhoto" gives the item once.
    if (std::find(d.items.begin(), d.items.end(), item) != d.items.end()) {
      fault("item \"" + s + "\" twice");
      return;
    }
    d.items.push_back(item);
  });
  auto indices = [&](std::vector<int>& into, size_t count, const char* what) {
    return section([&, count, what](const std::string& s) {
      // Surplus lines are still consumed up to the "#", so the next section starts in the right
      // place.
      if (into.size() >= count) return;  // values beyond the table
      int v = 1;
      // Indices count from 1, so 0, a negative number or text that is no number starts that entry
      // over at 1.
      if (!parseNumber(s, v) || v < 1) {
        fault(std::string(what) + " index \"" + s + "\": 1");
        v = 1;
      }
      into.push_back(v);
    });
  };
  // The call stands to the left of && so that the section is read whatever the earlier result was.
  whole = indices(d.convs, kConvKeys.size(), "conversation") && whole;
  whole = indices(d.quests, kQuestKeys.size(), "quest") && whole;
  // Indices a cut-short file lacks start the conversation over, as in a new
  // game, rather than carrying on from the game the load throws away.
  d.convs.resize(kConvKeys.size(), 1);
  d.quests.resize(kQuestKeys.size(), 1);

  if (in.atEnd()) whole = false;
  // Story values past the end of the file take a new game's values.
  static constexpr int kStart[] = {
#define VELSOR_STORY_START(name, start) start,
      VELSOR_STORY_VALUES(VELSOR_STORY_START)
#undef VELSOR_STORY_START
  };
  // Lines pair with the start values by position alone, so the build stops when the macro list and
  // the count differ.
  static_assert(std::size(kStart) == kStoryCount);
  for (size_t i = 0; i < kStoryCount; ++i) {
    int v = kStart[i];
    // The end is tested first because next() gives empty text there, which would turn a missing
    // value into 0 instead of its new-game value. A garbled line does become 0, and a negative
    // number is raised to 0 when it is stored.
    if (!in.atEnd() && !parseNumber(in.next(), v)) {
      fault("story value " + num(int(i) + 1) + ": 0");
      v = 0;
    }
    d.story.push_back(v < 0 ? 0 : v);
  }
  const std::string tapes = in.next();
  // Anything but '1' counts as 0, and so do missing digits: "101" gives 1, 0, 1 and five zeros.
  for (size_t j = 0; j < 8; ++j) d.tapes[j] = j < tapes.size() && tapes[j] == '1' ? 1 : 0;

  // From here on separators are skipped by position rather than looked for, so each block must
  // take exactly its own number of lines.
  in.next();  // "#"
  for (int i = 0; i < 6; ++i) {
    std::string plain = unscrambled(in.next(), suspectKey(i));
    // Only the suspect's exact marker counts as progress; a damaged line, or one read with another
    // key, falls back to "0".
    d.suspects[i] = plain == suspectMarker(kSuspects[i]) ? plain : "0";
  }
  in.next();
  d.taxi = unscrambled(in.next(), taxiKey()) == "1" ? "1" : "0";
  in.next();
  for (int r = 0; r < 6; ++r) {
    std::string plain = unscrambled(in.next(), rowKey(r));
    d.grid[r].fill("0");
    // A row that does not begin with a digit 0 or 1 is taken as unreadable and stays all "0".
    // Otherwise each cell is judged alone: "1x01" gives 1, 0, 0, 1.
    if (plain.empty() || (plain[0] != '0' && plain[0] != '1')) continue;
    for (size_t c = 0; c < 4; ++c) d.grid[r][c] = c < plain.size() && plain[c] == '1' ? "1" : "0";
  }
  in.next();
  int showers = 0;
  // The count must lie in 0 to 9; empty text fails to parse and also ends as 0.
  if (!parseNumber(unscrambled(in.next(), showerKey()), showers) || showers < 0 || showers > 9)
    showers = 0;
  d.showers = num(showers);
  if (!whole) fault("file cut short");

  // Values the game cannot play with.
  auto clampStory = [&](const char* name, int lo, int hi) {
    const int i = storyIndex(name);
    if (i < 0) return;
    int& v = d.story[i];
    if (v < lo || v > hi) {
      fault(std::string(name) + " " + num(v) + " out of range");
      v = std::clamp(v, lo, hi);
    }
  };
  // The act is brought into range before the opening check below uses it to look up the act's
  // first room.
  clampStory("act", 1, 6);
  // A game saved as its act opened was saved in the act's first room, and
  // only there does the opening go on to the act's story; a file that pairs
  // the opening with another room is sent to that room rather than left in
  // one where nothing would ever start.
  if (d.openingAct == 1) {
    const int act = d.story[storyIndex("act")];
    // With the opening flag set in act 1, a file that names "rm_park" is sent to "set00".
    const std::string first = act == 1 ? "set00" : actFirstRoom(act);
    if (!first.empty() && d.room != first) {
      fault("an act opening in \"" + d.room + "\": " + first);
      d.room = first;
    }
  }
  clampStory("vhsNumber", 0, 9);
  clampStory("vhsTvNumber", 0, 9);
  // Comes after the clamp, so a negative count has already become 0 when it is compared with the
  // items.
  const int vhs = storyIndex("vhsNumber");
  if (vhs >= 0 && d.story[vhs] == 0 &&
      std::find(d.items.begin(), d.items.end(), "vhs") != d.items.end()) {
    fault("a tape held with none counted");
    d.story[vhs] = 1;
  }
  return d;
}

// Translates the key, makes the entry and clears its new mark, since the item was already owned
// when the game was saved. Also false when no entry could be made.
bool load_objects(const std::string& key) {
  const char* item = itemOfKey(key);
  if (!item) return false;
  Interact* i = makeInventoryEntry(item);
  if (!i) return false;
  i->isNew = 0;
  return true;
}

// Works in a fixed order: read and mend the file, clear the old game, fill the globals, create the
// detective and the robot, set up the curtains and modes, and go to the room last.
bool loadGame() {
  const std::string path = rt::userPath(g.saveSlot);
  std::string text;
  // Each refusal happens here, before clean_objects, so the running game is still whole when the
  // answer is false.
  if (slotNumber(g.saveSlot) == 0 || path.empty() || !rt::readWholeFile(path, text) ||
      text.empty()) {
    rt::debugPrint("load: no readable save in \"" + g.saveSlot + "\"");
    return false;
  }
  const SaveData d = readSaveText(text);
  for (const std::string& f : d.faults) rt::debugPrint("load: " + f);

  clean_objects();
  // Emptied before the loop below adds the saved items, or the old game's entries would stay among
  // them.
  g.itemsList.clear();
  g.currentRoom = d.room;
  g.openingAct = d.openingAct;
  for (const std::string& k : d.items) load_objects(k);
  // readSaveText has resized both index lists to the length of their key tables, so the subscripts
  // match.
  for (size_t i = 0; i < d.convs.size(); ++i) g.convsInds.set(kConvKeys[i], d.convs[i]);
  for (size_t i = 0; i < d.quests.size(); ++i) g.questsInds.set(kQuestKeys[i], d.quests[i]);
  auto values = storyValues();
  for (size_t i = 0; i < values.size() && i < d.story.size(); ++i) *values[i].second = d.story[i];
  g.vhsArray = d.tapes;
  if (AchManager* a = achManager()) {
    // The order must be that of kSuspects, by which d.suspects was filled, and of the list in
    // saveFileText; a swap would give one suspect's progress to another.
    std::string* holders[] = {&a->_achGarcia,  &a->_achManuel,    &a->_achLove,
                              &a->_achSerafim, &a->_achVilaLobos, &a->_achBrian};
    for (int i = 0; i < 6; ++i) *holders[i] = d.suspects[i];
    a->_ach4Value = d.taxi;
    a->_ach8Progress = d.grid;
    a->_ach10Progress = d.showers;
  }

  // Both numbers are set before the actors are created because the positions come from them: the
  // detective stands at 624, 180 and the robot at 564, 190.
  g.verrinHeight = 180;
  g.bot_distance = 60;
  rt::Instance* v = links::createDetective(624, g.verrinHeight);
  g.player = v;
  if (v) v->image_speed = 0.264;
  rt::Instance* b = links::createRobot(624 - g.bot_distance, g.verrinHeight + 10);
  g.bot = b;
  if (b) b->visible = g.hasBot == 1;
  links::loadBotPhrases();
  links::loadMiscConvs();

  {
    rt::IniFile ini = openSettings();
    // A finished interview turns the setting on. Without it, a setting that is already "on" is
    // left alone, and anything else is written as "off".
    if (g.manuelInterviewed == 1) {
      ini.writeString("Settings", "standUp", "on");
      g.standUp = "on";
    } else if (g.standUp != "on") {
      ini.writeString("Settings", "standUp", "off");
      g.standUp = "off";
    }
    ini.close();
  }

  // The game opens on the curtains; should none stand, a closed pair is hung
  // so that the curtain mode ends when they open.
  if (!rt::instanceExists<Curtain>()) {
    createClosingCurtains(kCurtainSpeed);
    for (Curtain* c : rt::instances<Curtain>()) {
      // Puts the new pair straight into its shut position instead of letting it travel there.
      c->closing = 0;
      c->x = c->closedPlace();
    }
  }
  // Covers curtains that were already standing as well as a pair just hung.
  for (Curtain* c : rt::instances<Curtain>()) c->curtainSpeed = kCurtainSpeed;
  openCurtainsIn(10);
  g.itemsMenuMode = g.interviewMode = g.normalMode = g.taxiMode = 0;
  g.lookStringMode = g.conversationMode = g.elevatorMode = g.curtainsOpen = 0;
  g.curtainMode = 1;
  // A lock left by the game thrown away (a title card's, say) does not keep
  // the loaded one from saving; its own room sets it again where it must.
  g.cantSave = 0;
  rt::audioStopAll();
  links::crowdApplaud();
  g.view_allowed = 1;
  // Must come after the globals are filled: it picks the room from g.currentRoom and may itself
  // change that name and g.openingAct.
  loadLevel();
  return true;
}

}  // namespace velsor
