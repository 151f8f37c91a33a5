// The fifteen achievements: which are unlocked (kept scrambled in section
// "Axs" of the settings file, so they belong to the installation), the
// per-save progress towards the ones that take several steps, the two checks
// that run every frame (the fado song's listening time, the local hour) and
// the posts to the online service.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>

#include "runtime/engine.h"

namespace velsor {

constexpr int kAchCount = 15;

struct AchievementInfo {
  const char* code;
  const char* titleEN;
  const char* titlePT;
  const char* descEN;         // the robot's trophy text
  const char* descPT;
  const char* descVerrinEN;   // the detective's, when he is alone
  const char* descVerrinPT;
  const char* sprite;         // the trophy picture of the shelf's overlay
};
// The table, by slot number 0..14.
const std::array<AchievementInfo, kAchCount>& achievementTable();
// The slot of a code, -1 for an unknown one.
int achSlotOfCode(const std::string& code);

// The marker of a riled suspect ("garcia", "manuel", "love", "serafim",
// "vilaLobos", "brian"); empty for any other key. Each is three characters
// of its own, and the save file checks it.
std::string suspectMarker(const std::string& key);

class AchManager : public rt::Instance {
  RT_OBJECT(AchManager, rt::Instance, "achManager")
 public:
  void onCreate() override;
  void onAlarm(int n) override;
  void onStep() override;
  void onDraw() override {}

  static constexpr int _achNumber = kAchCount;
  std::array<std::string, kAchCount> _achTitle_EN, _achTitle_PT;
  std::array<std::string, kAchCount> _achDesc_EN, _achDesc_PT;
  std::array<std::string, kAchCount> _achDescVerrin_EN, _achDescVerrin_PT;
  std::array<rt::SpriteId, kAchCount> _achSprites;
  std::array<std::string, kAchCount> _achIds;  // the service's identifiers
  std::array<std::string, kAchCount> _achArray;
  std::array<int, kAchCount> _achValuesArray{};

  // Posts that could not be sent yet, oldest first; each identifier at most
  // once. `_unlockAch` is 1 while any waits and `_code` names the latest.
  std::deque<std::string> _pendingPosts;
  int _unlockAch = 0;
  std::string _code;

  // Per-save progress.
  std::string _achGarcia = "0", _achManuel = "0", _achLove = "0", _achSerafim = "0",
              _achVilaLobos = "0", _achBrian = "0";
  std::string _ach4Value = "0";
  std::array<std::array<std::string, 4>, 6> _ach8Progress;
  std::string _ach10Progress = "0";

  // Which unlocked slots the office's trophy shelf has posted this session.
  std::array<bool, kAchCount> _shelfPosted{};

  // Run-time progress (not saved).
  int _ach9Start = 0;
  int _ach9Progress = 0;
  int _ach14Time = 0;

  // Back to the start of a game: the progress holders only; unlocked slots stay.
  void resetProgress();
  // The holder of a suspect's mark, nullptr for another key.
  std::string* suspectHolder(const std::string& key);

  // How long a post waits after the sign-in has started, and how often the
  // manager tries again while the service cannot be reached.
  static constexpr int kPostDelay = 60;
  static constexpr int kRetryDelay = 300;

  // The local hour (0..23); tests replace it.
  static std::function<int()>& hourSource();

  // Writes the slot's entry, marks it unlocked and posts it (or keeps the
  // post until it can be sent).
  void unlockSlot(int slot);

 private:
  void post(int slot);
  void queuePost(const std::string& id);
  void sendPending();
};

// The running manager, or nullptr.
AchManager* achManager();

// The only ways in.
void unlockAch(const std::string& code);
int getAchievement(int slot);
void ach3Pros(const std::string& name);
void ach4Pros();
void checkAch8Pros();
void checkAch10Pros();
void achLogin();

// The scrambling key and check value of a slot's settings entry.
std::string achEntryKey(int slot);
std::string achCheckValue(int slot);

}  // namespace velsor
