/*
 * Keeps track of which achievements are unlocked, stores them in the settings file and posts them
 * to the online service. AchManager holds the state; the free functions find it through
 * achManager() and do nothing when there is none. At creation it unscrambles the stored entries
 * and compares each with its check value to fill _achValuesArray, which the rest of the code
 * reads. An unlock writes the entry, updates the arrays and then posts, or queues the post. Alarms
 * 1 and 2 then sign in and empty the queue, trying again while the service is out of reach.
 */
#include "shell/achievements.h"

#include <cmath>
#include <cstdlib>

#include "runtime/files.h"
#include "runtime/system.h"
#include "shell/config.h"
#include "shell/globals.h"
#include "shell/online.h"
#include "shell/rc4.h"
#include "shell/seams.h"
#include "shell/settings.h"

namespace velsor {

namespace {

constexpr const char* kAxs = "Axs";
// Counted only on frames spent in the restaurant; at 30 frames a second this is 189 seconds.
constexpr int kFadoFrames = 5670;

// The scrambling keys and check values of the settings entries, and the
// suspects' markers, come from the configuration file; these stand in when
// it lacks them.
constexpr std::array<const char*, kAchCount> kDefaultKeys = {
    "g9", "Ey", "FI", "UW", "Pn", "Hp", "4N", "Lo", "eX", "CL", "Qm", "CX", "8r", "vq", "5N"};
constexpr std::array<const char*, kAchCount> kDefaultChecks = {
    "aH", "Lf", "Zg", "cG", "WD", "il", "WH", "3N", "w1", "zK", "E2", "19", "JW", "lf", "nl"};

// Ties the name a caller passes to the entry in the configuration's "keys" section and to the
// marker used without it. Each key must also be known to suspectHolder, because ach3Pros follows
// that pointer unchecked for the whole table.
struct SuspectDef {
  const char* key;
  const char* configKey;
  const char* defaultMarker;
};
constexpr std::array<SuspectDef, 6> kSuspectDefs = {{{"garcia", "achGarcia", "eLn"},
                                                     {"manuel", "achManuel", "cQI"},
                                                     {"love", "achLove", "Lnd"},
                                                     {"serafim", "achSerafim", "85F"},
                                                     {"vilaLobos", "achVilaLobos", "sZR"},
                                                     {"brian", "achBrian", "cjB"}}};

std::string marker(const SuspectDef& d) {
  std::string m = configValue("keys", d.configKey, d.defaultMarker);
  // A configured marker of two or four characters is ignored in favour of the default, which keeps
  // the length at three.
  return m.size() == 3 ? m : d.defaultMarker;
}

rt::Ref<AchManager> gManager;

}  // namespace

std::string suspectMarker(const std::string& key) {
  for (const SuspectDef& d : kSuspectDefs)
    if (key == d.key) return marker(d);
  return "";
}

int achSlotOfCode(const std::string& code) {
  const auto& t = achievementTable();
  for (int i = 0; i < kAchCount; ++i)
    if (code == t[i].code) return i;
  return -1;
}

std::string achEntryKey(int slot) {
  if (slot < 0 || slot >= kAchCount) return "";
  std::string k = configValue("keys", "ach" + std::to_string(slot), kDefaultKeys[slot]);
  // An entry that is present but empty counts as absent, so a valid slot does not end up with an
  // empty key from the configuration.
  return k.empty() ? kDefaultKeys[slot] : k;
}

// Works like achEntryKey with its own entries: slot 3 reads "achCheck3". The value is both what
// gets stored and what a stored entry must equal, so changing it makes earlier unlocks read as
// locked.
std::string achCheckValue(int slot) {
  if (slot < 0 || slot >= kAchCount) return "";
  std::string c = configValue("keys", "achCheck" + std::to_string(slot), kDefaultChecks[slot]);
  return c.empty() ? kDefaultChecks[slot] : c;
}

// Returned by reference so that it can be assigned. While it is empty, onStep takes the hour from
// the system clock.
std::function<int()>& AchManager::hourSource() {
  static std::function<int()> f;
  return f;
}

AchManager* achManager() {
  if (AchManager* m = gManager.get()) return m;
  // Nothing is cached yet or the cached manager is gone, so look for a live one; the result may
  // still be null, and callers have to check.
  AchManager* m = rt::instanceFirst<AchManager>();
  gManager = m;
  return m;
}

void AchManager::resetProgress() {
  _achGarcia = _achManuel = _achLove = _achSerafim = _achVilaLobos = _achBrian = "0";
  _ach4Value = "0";
  // The cells start out as empty strings, and checkAch8Pros takes whatever is not "0" as done, so
  // this fill must come before that check.
  for (auto& row : _ach8Progress) row.fill("0");
  _ach10Progress = "0";
}

std::string* AchManager::suspectHolder(const std::string& key) {
  if (key == "garcia") return &_achGarcia;
  if (key == "manuel") return &_achManuel;
  if (key == "love") return &_achLove;
  if (key == "serafim") return &_achSerafim;
  if (key == "vilaLobos") return &_achVilaLobos;
  if (key == "brian") return &_achBrian;
  return nullptr;
}

void AchManager::onCreate() {
  persistent = true;
  gManager = this;
  // The sign-in starts on the next frame.
  setAlarm(1, 1);
  _unlockAch = 0;
  resetProgress();
  _ach9Start = _ach9Progress = _ach14Time = 0;

  const auto& t = achievementTable();
  rt::IniFile ini = openSettings();
  for (int i = 0; i < kAchCount; ++i) {
    std::string stored = ini.readString(kAxs, t[i].code, "null");
    std::string plain;
    // An entry that cannot be unscrambled becomes "null", which does not match the check value and
    // so leaves the slot locked.
    _achArray[i] = unscrambleFromStore(stored, achEntryKey(i), plain) ? plain : "null";
  }
  ini.close();

  for (int i = 0; i < kAchCount; ++i) {
    _achTitle_EN[i] = t[i].titleEN;
    _achTitle_PT[i] = t[i].titlePT;
    _achDesc_EN[i] = t[i].descEN;
    _achDesc_PT[i] = t[i].descPT;
    _achDescVerrin_EN[i] = t[i].descVerrinEN;
    _achDescVerrin_PT[i] = t[i].descVerrinPT;
    _achSprites[i] = rt::sprite(t[i].sprite);
    // Without a configured identifier, slot 0 posts as velsor_ach_ET.
    _achIds[i] = configValue("service", "ach" + std::to_string(i),
                             std::string("velsor_ach_") + t[i].code);
  }
  // Run directly rather than through a timer, so the unlock values are ready when creation ends.
  runAlarm(0);
}

void AchManager::onAlarm(int n) {
  OnlineService& s = onlineService();
  switch (n) {
    case 0:
      for (int i = 0; i < kAchCount; ++i) _achValuesArray[i] = _achArray[i] == achCheckValue(i) ? 1 : 0;
      break;
    case 1:
      // Sign in when we can; a waiting post goes a little after the sign-in
      // has started. Without a network the posts keep waiting and the manager
      // tries again later.
      if (!s.networkConnected()) {
        // With nothing waiting the retries stop; the next queued post sets alarm 1 again.
        if (!_pendingPosts.empty()) setAlarm(1, kRetryDelay);
        break;
      }
      if (!s.signedIn()) s.startSignIn();
      if (!_pendingPosts.empty()) setAlarm(2, kPostDelay);
      break;
    case 2:
      if (s.signedIn() && s.available()) {
        sendPending();
      } else if (!_pendingPosts.empty()) {
        // Not signed in yet, or the service is unavailable: go back to alarm 1, which starts
        // another sign-in if one is needed.
        setAlarm(1, kRetryDelay);
      }
      break;
    default:
      break;
  }
}

void AchManager::onStep() {
  // The fado song, heard in the restaurant.
  if (g.currentRoom == "rm_restaurant" && _ach9Start == 1) {
    // Leaving the restaurant pauses the count without clearing it, so listening goes on from the
    // same frame at the next visit.
    ++_ach9Progress;
    if (_ach9Progress >= kFadoFrames) {
      unlockAch("AF");
      _ach9Start = 0;
      _ach9Progress = 0;
    }
  }
  // Three in the morning.
  auto& hs = hourSource();
  _ach14Time = hs ? hs() : rt::currentDateTime().hour;
  // Slot 14 is the table's "S3". The test on its value keeps the unlock from running on each frame
  // of that hour.
  if (_ach14Time == 3 && _achValuesArray[14] == 0) unlockAch("S3");

  onlineService().update();
}

// A second request for a waiting identifier adds no entry and keeps its place in the queue, but
// still becomes the latest code.
void AchManager::queuePost(const std::string& id) {
  for (const std::string& p : _pendingPosts)
    if (p == id) {
      _code = id;
      _unlockAch = 1;
      return;
    }
  _pendingPosts.push_back(id);
  _code = id;
  _unlockAch = 1;
}

// Sends oldest first and drops each post once it is handed over, whatever becomes of it, so call
// this only when signed in and available.
void AchManager::sendPending() {
  OnlineService& s = onlineService();
  while (!_pendingPosts.empty()) {
    s.postAchievement(_pendingPosts.front(), 100);
    _pendingPosts.pop_front();
  }
  _unlockAch = 0;
}

void AchManager::post(int slot) {
  OnlineService& s = onlineService();
  if (s.signedIn() && s.available()) {
    s.postAchievement(_achIds[slot], 100);
  } else {
    queuePost(_achIds[slot]);
    // Alarm 1 starts the sign-in on the next frame and alarm 2 sends 60 frames later. Without a
    // network, alarm 1 repeats every 300 frames instead.
    setAlarm(1, 1);
  }
}

// Does not ask whether the slot is already unlocked: a repeated call writes the entry and posts
// again.
void AchManager::unlockSlot(int slot) {
  if (slot < 0 || slot >= kAchCount) return;
  rt::IniFile ini = openSettings();
  ini.writeString(kAxs, achievementTable()[slot].code,
                  scrambleForStore(achCheckValue(slot), achEntryKey(slot)));
  ini.close();
  _achArray[slot] = achCheckValue(slot);
  _achValuesArray[slot] = 1;
  post(slot);
}

void unlockAch(const std::string& code) {
  AchManager* m = achManager();
  int slot = achSlotOfCode(code);
  if (!m || slot < 0) return;
  m->unlockSlot(slot);
  // Slot 0 is the prize for having the other fourteen, so unlocking it needs no further check.
  if (slot == 0) return;
  for (int i = 1; i < kAchCount; ++i)
    if (m->_achValuesArray[i] != 1) return;
  m->unlockSlot(0);
}

int getAchievement(int slot) {
  AchManager* m = achManager();
  if (!m || slot < 0 || slot >= kAchCount) return 0;
  return m->_achValuesArray[slot] == 1 ? 1 : 0;
}

void ach3Pros(const std::string& name) {
  AchManager* m = achManager();
  if (!m) return;
  std::string* holder = m->suspectHolder(name);
  if (!holder) return;
  *holder = suspectMarker(name);
  // The holder was marked just above, so the sixth suspect completes the set, in whichever order
  // they were riled. One holder still at "0" ends the check.
  for (const SuspectDef& d : kSuspectDefs)
    if (*m->suspectHolder(d.key) != marker(d)) return;
  unlockAch("AS");
}

void ach4Pros() {
  if (AchManager* m = achManager()) m->_ach4Value = "1";
}

// All 24 cells, six rows of four, must have left "0".
void checkAch8Pros() {
  AchManager* m = achManager();
  if (!m) return;
  for (const auto& row : m->_ach8Progress)
    for (const std::string& cell : row)
      if (cell == "0") return;
  unlockAch("TJ");
}

void checkAch10Pros() {
  AchManager* m = achManager();
  if (!m || getAchievement(10)) return;
  char* end = nullptr;
  double count = std::strtod(m->_ach10Progress.c_str(), &end);
  // The count is kept as text, so unreadable, negative or infinite values start over at 0: "abc"
  // becomes 1, while "9" becomes 10 and unlocks.
  if (!std::isfinite(count) || count < 0) count = 0;
  count += 1;
  if (count >= 10) {
    m->_ach10Progress = "0";
    unlockAch("GF");
  } else {
    m->_ach10Progress = rt::realToString(count);
  }
}

void achLogin() {
  OnlineService& s = onlineService();
  if (s.networkConnected() && !s.signedIn()) s.startSignIn();
}

}  // namespace velsor

namespace velsor {
void createAchievementsManager() {
  // Calling this again is harmless to progress, since an existing manager is kept.
  if (!rt::instanceExists<AchManager>()) rt::instanceCreate<AchManager>(0, 0);
}
}  // namespace velsor
