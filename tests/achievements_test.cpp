// Achievements: unlocking, the scrambled settings entries, persistence across
// a restart, the per-frame checks, and what reaches the online service.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runtime/files.h"
#include "shell/achievements.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/online.h"
#include "shell/rc4.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"

using namespace velsor;
using testsupport::BootOptions;
using testsupport::GameBoot;

namespace {

class FakeService : public OnlineService {
 public:
  bool network = false, signedInNow = false, up = true;
  int signIns = 0;
  std::vector<std::string> posts;
  bool networkConnected() const override { return network; }
  bool signedIn() const override { return signedInNow; }
  bool available() const override { return up; }
  void startSignIn() override {
    ++signIns;
    if (network) signedInNow = true;
  }
  void postAchievement(const std::string& id, int percent) override {
    posts.push_back(id + "@" + std::to_string(percent));
  }
  void postScore(const std::string&, long long) override {}
  void showLeaderboards() override {}
};

struct Achievements : ::testing::Test {
  FakeService* service = nullptr;
  std::unique_ptr<GameBoot> game;
  void boot(const std::string& settings = "") {
    auto s = std::make_unique<FakeService>();
    service = s.get();
    setOnlineService(std::move(s));
    testsupport::BootOptions o;
    if (!settings.empty()) o.settings = settings;
    game = std::make_unique<GameBoot>(o);
    game->step(2);
  }
  void TearDown() override {
    game.reset();
    setOnlineService(nullptr);
    AchManager::hourSource() = nullptr;
  }
  std::string entry(const char* code) {
    rt::IniFile ini(game->userDir().file("settings.ini"));
    return ini.readString("Axs", code, "");
  }
  void restart() {
    rt::restartGame();
    game->step(2);
  }
};

TEST_F(Achievements, SlotZeroUnlocksWithTheLastOfTheOthers) {
  boot();
  const auto& t = achievementTable();
  for (int i = 1; i < 14; ++i) unlockAch(t[i].code);
  EXPECT_EQ(getAchievement(0), 0);
  EXPECT_EQ(entry("ET"), "");
  unlockAch(t[14].code);
  EXPECT_EQ(getAchievement(0), 1);
  EXPECT_FALSE(entry("ET").empty());
  // Unknown codes and slots change nothing.
  unlockAch("ZZ");
  EXPECT_EQ(getAchievement(15), 0);
  EXPECT_EQ(getAchievement(-1), 0);
}

TEST_F(Achievements, StoredEntriesAreCheckedAndADamagedOneCountsAsLocked) {
  // Entries as a real unlock writes them, then a few damaged ones.
  std::string good = scrambleForStore(achCheckValue(4), achEntryKey(4));
  std::string otherKey = scrambleForStore(achCheckValue(3), "zz");
  std::string settings = "[Settings]\nlanguage=EN_us\n[Axs]\nOT=" + good + "\nAS=" + otherKey +
                         "\nSM=not scrambled\nMQ=%%%\nDB=\n";
  boot(settings);
  for (int i = 0; i < kAchCount; ++i) EXPECT_EQ(getAchievement(i), i == 4 ? 1 : 0) << i;
  // The damaged entries stay as they were until their slot is unlocked.
  EXPECT_EQ(entry("SM"), "not scrambled");
  unlockAch("SM");
  EXPECT_EQ(getAchievement(1), 1);
  EXPECT_NE(entry("SM"), "not scrambled");
  // Writing an entry keeps the rest of the file.
  rt::IniFile ini(game->userDir().file("settings.ini"));
  EXPECT_EQ(ini.readString("Settings", "language", ""), "EN_us");
  EXPECT_EQ(ini.readString("Axs", "OT", ""), good);
}

TEST_F(Achievements, UnlocksLastAcrossARestartAndAreNotTouchedByANewGame) {
  boot();
  const auto& t = achievementTable();
  for (int i = 1; i < kAchCount; ++i) unlockAch(t[i].code);
  ASSERT_EQ(getAchievement(0), 1);
  restart();
  ASSERT_NE(achManager(), nullptr);
  for (int i = 0; i < kAchCount; ++i) EXPECT_EQ(getAchievement(i), 1) << i;
  // Progress belongs to the save and starts afresh.
  EXPECT_EQ(achManager()->_ach10Progress, "0");
  achManager()->resetProgress();
  EXPECT_EQ(getAchievement(7), 1);
}

TEST_F(Achievements, ProgressCountsTowardsItsSlots) {
  boot();
  AchManager* m = achManager();
  ASSERT_NE(m, nullptr);
  // Riled suspects: only the six keys count; the sixth unlocks "AS".
  ach3Pros("bob");
  for (const char* k : {"garcia", "manuel", "love", "serafim", "vilaLobos"}) ach3Pros(k);
  EXPECT_EQ(getAchievement(3), 0);
  EXPECT_EQ(m->_achGarcia, suspectMarker("garcia"));
  EXPECT_EQ(suspectMarker("garcia").size(), 3u);
  ach3Pros("brian");
  EXPECT_EQ(getAchievement(3), 1);
  // 23 hotel doors do not make "TJ", the 24th does.
  for (auto& row : m->_ach8Progress) row.fill("1");
  m->_ach8Progress[5][3] = "0";
  checkAch8Pros();
  EXPECT_EQ(getAchievement(8), 0);
  m->_ach8Progress[5][3] = "1";
  checkAch8Pros();
  EXPECT_EQ(getAchievement(8), 1);
  // The tenth shower unlocks "GF" and the count starts again; later showers
  // are not counted.
  for (int i = 0; i < 9; ++i) checkAch10Pros();
  EXPECT_EQ(m->_ach10Progress, "9");
  EXPECT_EQ(getAchievement(10), 0);
  checkAch10Pros();
  EXPECT_EQ(getAchievement(10), 1);
  EXPECT_EQ(m->_ach10Progress, "0");
  checkAch10Pros();
  EXPECT_EQ(m->_ach10Progress, "0");
  ach4Pros();
  EXPECT_EQ(m->_ach4Value, "1");
}

TEST_F(Achievements, TheFadoCountsOnlyInTheRestaurantAndTheHourOnce) {
  boot();
  AchManager* m = achManager();
  int hour = 2;
  AchManager::hourSource() = [&] { return hour; };
  g.currentRoom = "rm_park";
  m->_ach9Start = 1;
  game->step(100);
  EXPECT_EQ(m->_ach9Progress, 0);
  g.currentRoom = "rm_restaurant";
  game->step(5669);
  EXPECT_EQ(getAchievement(9), 0);
  game->step(1);
  EXPECT_EQ(getAchievement(9), 1);
  EXPECT_EQ(m->_ach9Start, 0);

  service->network = true;
  service->signedInNow = true;
  service->posts.clear();
  hour = 3;
  game->step(5);
  EXPECT_EQ(getAchievement(14), 1);
  EXPECT_EQ(service->posts, std::vector<std::string>{"velsor_ach_S3@100"});
}

TEST_F(Achievements, PostsWaitUntilTheyCanBeSentAndNoneIsLost) {
  boot();
  // Offline: both unlocks are recorded at once, both posts wait.
  unlockAch("DB");
  unlockAch("QZ");
  EXPECT_EQ(getAchievement(5), 1);
  EXPECT_EQ(getAchievement(7), 1);
  game->step(400);
  EXPECT_TRUE(service->posts.empty());
  EXPECT_EQ(achManager()->_unlockAch, 1);
  // The network comes back: the manager signs in, and 60 frames later both
  // posts go, oldest first, each once.
  service->network = true;
  ASSERT_GE(game->stepUntil([&] { return !service->posts.empty(); }, 700), 0);
  EXPECT_EQ(service->posts, (std::vector<std::string>{"velsor_ach_DB@100", "velsor_ach_QZ@100"}));
  EXPECT_EQ(achManager()->_unlockAch, 0);
  // Signed in: an unlock posts at once, also for a slot already unlocked.
  service->posts.clear();
  unlockAch("DB");
  EXPECT_EQ(service->posts, std::vector<std::string>{"velsor_ach_DB@100"});
}

TEST_F(Achievements, TheLastSlotAndSlotZeroBothWaitWhenOffline) {
  boot();
  const auto& t = achievementTable();
  for (int i = 1; i < kAchCount; ++i) unlockAch(t[i].code);
  EXPECT_EQ(achManager()->_pendingPosts.size(), 15u);
  service->network = true;
  ASSERT_GE(game->stepUntil([&] { return service->posts.size() == 15; }, 700), 0);
  EXPECT_EQ(service->posts.back(), "velsor_ach_ET@100");
}

TEST(LocalService, RecordsWhatIsPostedInTheUserFolder) {
  setOnlineService(nullptr);
  GameBoot game;
  game.step(2);
  unlockAch("PA");
  onlineService().postScore("velsor_lb_standup", 15200);
  onlineService().showLeaderboards();
  game.step(70);
  std::string record = game.userDir().read(LocalOnlineService::kRecordFile);
  EXPECT_NE(record.find("signin\n"), std::string::npos);
  EXPECT_NE(record.find("achievement velsor_ach_PA 100\n"), std::string::npos);
  EXPECT_NE(record.find("score velsor_lb_standup 15200\n"), std::string::npos);
  EXPECT_NE(record.find("leaderboards\n"), std::string::npos);
  EXPECT_TRUE(onlineService().signedIn());
  setOnlineService(nullptr);
}

TEST(LocalService, TheRecordKeepsItsLastLinesOverManyStarts) {
  setOnlineService(nullptr);
  // A full record, its last line cut short by a killed write.
  std::string full;
  for (size_t i = 0; i < LocalOnlineService::kRecordLines; ++i) full += "signin\n";
  BootOptions o;
  o.files = {{LocalOnlineService::kRecordFile, full + "achievement velsor_ach_"}};
  for (int start = 0; start < 3; ++start) {
    {
      GameBoot game(o);
      game.step(5);
      std::string record = game.userDir().read(LocalOnlineService::kRecordFile);
      EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), long(LocalOnlineService::kRecordLines)) << start;
      EXPECT_TRUE(record.ends_with("\nsignin\n")) << start;
      o.files = {{LocalOnlineService::kRecordFile, record}};
    }
    setOnlineService(nullptr);  // the next start is a new process
  }
}

TEST(AchievementTexts, EveryTrophyHasItsTitlesAndTextsInBothLanguages) {
  const auto& t = achievementTable();
  EXPECT_STREQ(t[0].titlePT, "Cum catano!");
  EXPECT_STREQ(t[13].titlePT, "Lêndea Viva!");
  for (const AchievementInfo& a : t) {
    EXPECT_EQ(std::string(a.code).size(), 2u);
    for (const char* s : {a.titleEN, a.titlePT, a.descEN, a.descPT, a.descVerrinEN,
                          a.descVerrinPT, a.sprite})
      EXPECT_GT(std::string(s).size(), 1u) << a.code;
  }
}

}  // namespace
