// Saving and loading: the slot file line by line, a game carried through a
// save and a load, and slot files that were cut short or damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

#include "characters/inventory.h"
#include "conversation/interact.h"
#include "runtime/files.h"
#include "saving/save_file.h"
#include "shell/achievements.h"
#include "shell/config.h"
#include "shell/curtains.h"
#include "shell/find.h"
#include "shell/globals.h"
#include "shell/rc4.h"
#include "support/game_boot.h"
#include "support/lifecycle.h"

using namespace velsor;
using testsupport::GameBoot;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

std::string plainOf(const std::string& line, const std::string& key) {
  std::string plain;
  EXPECT_TRUE(unscrambleFromStore(line, key, plain)) << line;
  return plain;
}

std::vector<std::string> inventoryKeys() {
  std::vector<std::string> keys;
  for (const rt::Ref<>& r : g.itemsList) keys.push_back(itemKey(r.get()));
  return keys;
}

struct Saving : ::testing::Test {
  GameBoot game;
  void SetUp() override {
    ASSERT_TRUE(testsupport::startExploring(game, "savefile2"));
    game.step(2);
  }
  // Loads `text` from slot 2 and lets the room change and the curtains run.
  bool loadText(const std::string& text) {
    game.userDir().write("savefile2", text);
    bool ok = loadGame();
    game.step(2);
    return ok;
  }
  void expectPlayable() {
    EXPECT_GE(g.act, 1);
    EXPECT_LE(g.act, 6);
    EXPECT_GE(g.vhsNumber, 0);
    EXPECT_LE(g.vhsNumber, 9);
    for (const char* k : kConvKeys) EXPECT_GE(g.convsInds.get(k), 1) << k;
    for (const char* k : kQuestKeys) EXPECT_GE(g.questsInds.get(k), 1) << k;
    EXPECT_NE(rt::roomName(), "rm_menu");
    EXPECT_NE(g.player.get(), nullptr);
    EXPECT_NE(g.bot.get(), nullptr);
    for (const rt::Ref<>& r : g.itemsList) EXPECT_NE(r.get(), nullptr);
    AchManager* a = achManager();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->_ach4Value == "0" || a->_ach4Value == "1");
    for (const auto& row : a->_ach8Progress)
      for (const std::string& c : row) EXPECT_TRUE(c == "0" || c == "1");
  }
};

// --- The file --------------------------------------------------------------------------------

TEST_F(Saving, AFreshGameWritesTheStartValuesLineByLine) {
  g.currentRoom = "set00";
  g.openingAct = 0;
  ASSERT_TRUE(saveGame());
  const std::string text = game.userDir().read("savefile2");
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\n\n");  // the empty last line
  const auto l = linesOf(text);
  ASSERT_EQ(l.size(), 130u);  // 129 values, no items, and the empty line
  EXPECT_EQ(l[0], "set00");
  EXPECT_EQ(l[1], "0");
  EXPECT_EQ(l[2], "#");  // an empty inventory: the separator at once
  for (int i = 3; i < 18; ++i) EXPECT_EQ(l[i], "1") << i;
  EXPECT_EQ(l[18], "#");
  for (int i = 19; i < 32; ++i) EXPECT_EQ(l[i], "1") << i;
  EXPECT_EQ(l[32], "#");
  EXPECT_EQ(l[33], "1");  // act
  EXPECT_EQ(l[34], "1");  // tutorial
  for (int i = 35; i < 110; ++i) EXPECT_EQ(l[i], "0") << i;
  EXPECT_EQ(l[110], "00000000");
  EXPECT_EQ(l[111], "#");
  const char* suspectKeys[] = {"achGarcia", "achManuel", "achLove", "achSerafim", "achVilaLobos", "achBrian"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(plainOf(l[112 + i], configValue("keys", suspectKeys[i])), "0");
  EXPECT_EQ(l[118], "#");
  EXPECT_EQ(plainOf(l[119], configValue("keys", "ach4Value")), "0");
  EXPECT_EQ(l[120], "#");
  for (int r = 0; r < 6; ++r)
    EXPECT_EQ(plainOf(l[121 + r], configValue("keys", "ach8Row" + std::to_string(r))), "0000");
  EXPECT_EQ(l[127], "#");
  EXPECT_EQ(plainOf(l[128], configValue("keys", "ach10Progress")), "0");
  EXPECT_EQ(l[129], "");

  // The slot's date and time, with no leading zeros.
  rt::IniFile ini(game.userDir().file("settings.ini"));
  EXPECT_TRUE(std::regex_match(ini.readString("Saves", "saveDate2", ""),
                               std::regex("[1-9][0-9]?-[1-9][0-9]?-[0-9]{4}")));
  EXPECT_TRUE(std::regex_match(ini.readString("Saves", "saveTime2", ""),
                               std::regex("(0|[1-9][0-9]?)h(0|[1-9][0-9]?)")));
  EXPECT_FALSE(ini.keyExists("Saves", "saveDate1"));
}

TEST_F(Saving, NoSlotOrABadSlotNameWritesNothing) {
  for (const char* slot : {"", "savefile4", "../savefile1", "settings.ini"}) {
    g.saveSlot = slot;
    EXPECT_FALSE(saveGame()) << slot;
  }
  EXPECT_EQ(game.userDir().read("settings.ini").find("Saves"), std::string::npos);
}

TEST_F(Saving, ASaveThatCannotBeWrittenKeepsTheOldFileAndDate) {
  rt::IniFile before(game.userDir().file("settings.ini"));
  before.writeString("Saves", "saveDate2", "1-1-2020");
  ASSERT_TRUE(before.close());
  // The slot's name is taken by a folder: the file cannot be replaced.
  std::filesystem::create_directory(game.userDir().file("savefile2"));
  EXPECT_FALSE(saveGame());
  rt::IniFile ini(game.userDir().file("settings.ini"));
  EXPECT_EQ(ini.readString("Saves", "saveDate2", ""), "1-1-2020");
  EXPECT_FALSE(ini.keyExists("Saves", "saveTime2"));
}

// --- A game through a save and a load ---------------------------------------------------------

TEST_F(Saving, AGameComesBackAsItWasSaved) {
  g.currentRoom = "rm_level4";
  g.openingAct = 0;  // an act opening is saved in the act's first room only
  for (const char* k : {"idCard", "restaurantPhoto", "vhs", "doorKey"}) handOverItem(k);
  int n = 2;
  for (const char* k : kConvKeys) g.convsInds.set(k, n++);
  for (const char* k : kQuestKeys) g.questsInds.set(k, n++);
  n = 0;
  for (auto& [name, p] : storyValues()) *p = n++ % 2;
  g.act = 3;
  g.vhsNumber = 4;
  g.manuelInterviewed = 1;
  g.vhsArray = {1, 0, 1, 1, 0, 0, 0, 1};
  AchManager* a = achManager();
  ASSERT_NE(a, nullptr);
  ach3Pros("love");
  ach3Pros("brian");
  ach4Pros();
  a->_ach8Progress[3] = {"1", "0", "1", "1"};
  a->_ach10Progress = "7";
  std::vector<int> values;
  for (auto& [name, p] : storyValues()) values.push_back(*p);
  ASSERT_TRUE(saveGame());
  const std::string first = game.userDir().read("savefile2");
  EXPECT_EQ(linesOf(first)[2], "idCard");
  EXPECT_EQ(linesOf(first)[3], "restaurantPhoto");

  // Another game in between: everything off.
  for (auto& [name, p] : storyValues()) *p = 0;
  g.itemsList.clear();
  g.vhsArray.fill(0);
  for (const char* k : kConvKeys) g.convsInds.set(k, 1);
  a->resetProgress();
  g.standUp = "off";
  g.cantSave = 1;  // the lock of the game thrown away

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ASSERT_TRUE(loadGame());
    std::vector<int> now;
    for (auto& [name, p] : storyValues()) now.push_back(*p);
    EXPECT_EQ(now, values);
    n = 2;
    for (const char* k : kConvKeys) EXPECT_EQ(g.convsInds.get(k), n++) << k;
    for (const char* k : kQuestKeys) EXPECT_EQ(g.questsInds.get(k), n++) << k;
    EXPECT_EQ(g.vhsArray, (std::array<int, 8>{1, 0, 1, 1, 0, 0, 0, 1}));
    EXPECT_EQ(inventoryKeys(), (std::vector<std::string>{"idCard", "restaurantPhoto", "vhs", "doorKey"}));
    for (const rt::Ref<>& r : g.itemsList) {
      auto* i = dynamic_cast<Interact*>(r.get());
      ASSERT_NE(i, nullptr);
      EXPECT_FALSE(i->visible);
      EXPECT_TRUE(i->persistent);
      EXPECT_EQ(i->isNew, 0);
    }
    EXPECT_EQ(a->_achLove, suspectMarker("love"));
    EXPECT_EQ(a->_achBrian, suspectMarker("brian"));
    EXPECT_EQ(a->_achGarcia, "0");
    EXPECT_EQ(a->_ach4Value, "1");
    EXPECT_EQ(a->_ach8Progress[3], (std::array<std::string, 4>{"1", "0", "1", "1"}));
    EXPECT_EQ(a->_ach8Progress[2], (std::array<std::string, 4>{"0", "0", "0", "0"}));
    EXPECT_EQ(a->_ach10Progress, "7");
    EXPECT_EQ(g.openingAct, 0);
    EXPECT_EQ(g.curtainMode, 1);
    EXPECT_EQ(g.standUp, "on");  // Manuel's first interview won
    EXPECT_EQ(g.cantSave, 0);
    ASSERT_NE(g.player.get(), nullptr);
    EXPECT_DOUBLE_EQ(g.player->x, 624);
    EXPECT_DOUBLE_EQ(g.bot->x, 564);
    EXPECT_DOUBLE_EQ(g.bot->y, 190);
    EXPECT_EQ(g.bot->visible, g.hasBot == 1);
    game.step(2);
    EXPECT_EQ(rt::roomName(), "rm_level");
    EXPECT_EQ(rt::instancesNamed("verrin").size(), 1u);
    EXPECT_EQ(rt::instancesNamed("bot").size(), 1u);
    // A save of the loaded game is the same file.
    g.currentRoom = "rm_level4";
    g.openingAct = 0;
    ASSERT_TRUE(saveGame());
    EXPECT_EQ(game.userDir().read("savefile2"), first);
  }
  // The curtains open on the loaded game.
  EXPECT_GE(game.stepUntil([] { return g.curtainMode == 0; }, 300), 0);
}

TEST_F(Saving, AnEarlierGameLeavesTheStandUpShowOn) {
  g.standUp = "on";
  g.manuelInterviewed = 0;
  g.currentRoom = "set01";
  ASSERT_TRUE(saveGame());
  ASSERT_TRUE(loadGame());
  EXPECT_EQ(g.standUp, "on");
  g.standUp = "off";
  ASSERT_TRUE(loadGame());
  rt::IniFile ini(game.userDir().file("settings.ini"));
  EXPECT_EQ(ini.readString("Settings", "standUp", ""), "off");
}

// --- Damaged files ------------------------------------------------------------------------------

TEST_F(Saving, AMissingOrEmptySlotIsRefusedAndTheGameGoesOn) {
  g.act = 2;
  g.saveSlot = "savefile1";
  EXPECT_FALSE(loadGame());
  game.userDir().write("savefile1", "");
  EXPECT_FALSE(loadGame());
  game.step(2);
  EXPECT_EQ(g.act, 2);
  EXPECT_EQ(rt::roomName(), "set00");
  EXPECT_NE(g.player.get(), nullptr);
}

TEST_F(Saving, AFileCutShortAtAnyLineLoadsPlayable) {
  g.currentRoom = "rm_park";
  g.act = 4;
  for (const char* k : {"hair", "vhs"}) handOverItem(k);
  g.vhsNumber = 2;
  ach3Pros("garcia");
  ASSERT_TRUE(saveGame());
  const std::string whole = game.userDir().read("savefile2");
  const auto l = linesOf(whole);
  for (size_t cut = 1; cut <= l.size(); ++cut) {
    SCOPED_TRACE(cut);
    std::string text;
    for (size_t i = 0; i < cut; ++i) text += l[i] + "\n";
    text.pop_back();  // and the last line without its line end
    ASSERT_TRUE(loadText(text));
    expectPlayable();
    EXPECT_EQ(rt::roomName(), "rm_park");
  }
  // Cut inside the inventory: no further items, and a new game's values
  // from there on, not those of the game the load replaced.
  for (const char* k : kConvKeys) g.convsInds.set(k, 9);
  g.act = 4;
  g.tutorial = 0;
  ASSERT_TRUE(loadText("rm_park\n0\nhair\n"));
  EXPECT_EQ(inventoryKeys(), std::vector<std::string>{"hair"});
  EXPECT_EQ(g.act, 1);
  EXPECT_EQ(g.tutorial, 1);
  for (const char* k : kConvKeys) EXPECT_EQ(g.convsInds.get(k), 1) << k;
}

TEST_F(Saving, GarbageAndWrongTypesLoadAsSaneValues) {
  struct Case {
    const char* what;
    std::string text;
  };
  std::string story77;
  for (int i = 0; i < 77; ++i) story77 += i == 0 ? "9\n" : (i == 70 ? "-3\n" : "x\n");
  const Case cases[] = {
      {"binary", std::string("\x00\xff\xfe\n\n#\x01\r\n\xc3", 10)},
      {"unknown room and items",
       "rm_nowhere\n7\nsword\nhair\nhair\nrestPhoto\n#\n0\n-4\nabc\n#\n#\n" + story77 + "11x1zz\n"},
      {"only separators", "#\n#\n#\n#\n#\n#\n#\n#\n"},
      {"act 0 with a tape", "set02\n1\nvhs\n#\n#\n#\n0\n"},
      {"long lines", std::string(100000, 'a') + "\n" + std::string(100000, '#') + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(loadText(c.text));
    expectPlayable();
  }
  // What the mends gave.
  ASSERT_TRUE(loadText(cases[1].text));
  EXPECT_EQ(rt::roomName(), "set00");  // the bedroom for a room the game does not know
  EXPECT_EQ(g.openingAct, 0);
  EXPECT_EQ(inventoryKeys(), (std::vector<std::string>{"hair", "restaurantPhoto"}));
  EXPECT_EQ(g.act, 6);
  EXPECT_EQ(g.vhsNumber, 0);
  EXPECT_EQ(g.convsInds.get("garcia"), 1);
  EXPECT_EQ(g.convsInds.get("bot"), 1);
  EXPECT_EQ(g.vhsArray, (std::array<int, 8>{1, 1, 0, 1, 0, 0, 0, 0}));
  ASSERT_TRUE(loadText(cases[3].text));
  EXPECT_EQ(g.act, 1);
  EXPECT_EQ(g.vhsNumber, 1);  // a tape held counts at least one
  EXPECT_EQ(rt::roomName(), "set00");  // act 1 opens in the bedroom
}

TEST_F(Saving, AnEditorsByteOrderMarkAndAnOpeningInTheWrongRoom) {
  // The mark before the room's name is skipped, not read as its first letters.
  EXPECT_EQ(readSaveText("\xEF\xBB\xBFset02\n0\n#\n").room, "set02");
  // An act opening goes on only in the act's first room: one paired with
  // another room (which nothing a player does can save) is sent there; a
  // plain save keeps its room.
  struct Case {
    int act;
    const char* room;
    int opening;
    const char* loadsIn;
  } cases[] = {
      {3, "set00", 1, "set01"}, {2, "rm_park", 1, "set03"}, {4, "set01", 1, "rm_police"},
      {5, "set01", 1, "set00"}, {1, "set02", 1, "set00"},   {3, "set00", 0, "set00"},
      {2, "set03", 1, "set03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.act) + " " + c.room + " " + std::to_string(c.opening));
    std::string text = std::string(c.room) + "\n" + std::to_string(c.opening) + "\n#\n";
    for (size_t i = 0; i < kConvKeys.size(); ++i) text += "1\n";
    text += "#\n";
    for (size_t i = 0; i < kQuestKeys.size(); ++i) text += "1\n";
    text += "#\n" + std::to_string(c.act) + "\n";
    const SaveData d = readSaveText(text);
    EXPECT_EQ(d.room, c.loadsIn);
    EXPECT_EQ(d.openingAct, c.opening);
  }
}

TEST_F(Saving, DamagedProgressLinesFallBackOneByOne) {
  g.currentRoom = "set01";
  AchManager* a = achManager();
  ASSERT_NE(a, nullptr);
  ach3Pros("garcia");
  ach3Pros("manuel");
  for (auto& row : a->_ach8Progress) row = {"1", "1", "0", "1"};
  a->_ach10Progress = "5";
  ASSERT_TRUE(saveGame());
  auto l = linesOf(game.userDir().read("savefile2"));
  ASSERT_EQ(l.size(), 130u);
  l[113] = l[112];                                                   // Garcia's line as Manuel's
  l[119] = scrambleForStore("2", configValue("keys", "ach4Value"));  // a taxi flag neither 0 nor 1
  l[123] = scrambleForStore("x111", configValue("keys", "ach8Row2"));
  l[124] = "zz";                                                     // not hex at all
  l[125] = scrambleForStore("1111", "nope");                         // under the wrong key
  l[128] = scrambleForStore("abc", configValue("keys", "ach10Progress"));
  std::string text;
  for (const std::string& s : l) text += s + "\n";
  ASSERT_TRUE(loadText(text));
  EXPECT_EQ(a->_achGarcia, suspectMarker("garcia"));
  EXPECT_EQ(a->_achManuel, "0");
  EXPECT_EQ(a->_ach4Value, "0");
  const std::array<std::string, 4> zeros{"0", "0", "0", "0"}, kept{"1", "1", "0", "1"};
  for (int r : {0, 1, 5}) EXPECT_EQ(a->_ach8Progress[r], kept) << r;
  for (int r : {2, 3}) EXPECT_EQ(a->_ach8Progress[r], zeros) << r;
  for (const std::string& c : a->_ach8Progress[4]) EXPECT_TRUE(c == "0" || c == "1");
  EXPECT_EQ(a->_ach10Progress, "0");
}

}  // namespace
