// The stand-up show's local score table in section "Standup" of the one
// settings file: the defaults of a first entry, the round trip of names and
// scores with every other section kept, damaged values, and where a show's
// score enters.
#include <gtest/gtest.h>

#include <memory>

#include "runtime/files.h"
#include "runtime/text.h"
#include "shell/rc4.h"
#include "shell/settings.h"
#include "standup/score_table.h"
#include "support/bare_engine.h"

using namespace velsor;

namespace {

constexpr const char* kKey = "qwerty";

struct Scores : ::testing::Test, testsupport::BareEngine {
  std::string stored(const std::string& key) {
    rt::IniFile ini = openSettings();
    return ini.readString(kScoreSection, key, "");
  }
};

const std::string kOtherSections =
    "[Settings]\nlanguage=\"PT\"\nstandUp=\"on\"\nmusicVolume=\"0.5\"\n"
    "[Axs]\nDB=\"0f1e\"\n[Saves]\nsaveDate1=\"12/03/2024\"\n";

TEST_F(Scores, AFirstEntryWritesTheDefaultsBesideEveryOtherSection) {
  dir.write(kSettingsFile, kOtherSections);
  const ScoreTable t = loadScoreTable(kKey);
  ASSERT_EQ(t.names.size(), 7u);
  EXPECT_EQ(t.names.front(), "DORVAN");
  EXPECT_EQ(t.scores.front(), 13055);
  EXPECT_EQ(t.names.back(), "PELL");
  EXPECT_EQ(t.scores.back(), -1);
  rt::IniFile ini = openSettings();
  for (int i = 0; i < 7; ++i) {
    std::string name, score;
    ASSERT_TRUE(unscrambleFromStore(ini.readString(kScoreSection, "Name" + std::to_string(i), ""), kKey, name)) << i;
    ASSERT_TRUE(unscrambleFromStore(ini.readString(kScoreSection, "Score" + std::to_string(i), ""), kKey, score)) << i;
    EXPECT_EQ(name, t.names[static_cast<size_t>(i)]);
    EXPECT_EQ(score, std::to_string(t.scores[static_cast<size_t>(i)]));
    // Stored scrambled, not in the clear.
    EXPECT_EQ(ini.readString(kScoreSection, "Name" + std::to_string(i), "").find(name), std::string::npos);
  }
  EXPECT_EQ(ini.readString("Settings", "language", ""), "PT");
  EXPECT_EQ(ini.readString("Settings", "musicVolume", ""), "0.5");
  EXPECT_EQ(ini.readString("Axs", "DB", ""), "0f1e");
  EXPECT_EQ(ini.readString("Saves", "saveDate1", ""), "12/03/2024");
  // A second entry reads what the first wrote.
  const ScoreTable again = loadScoreTable(kKey);
  EXPECT_EQ(again.names, t.names);
  EXPECT_EQ(again.scores, t.scores);
}

TEST_F(Scores, NamesOfAnyCharacterAndScoresRoundTrip) {
  dir.write(kSettingsFile, kOtherSections);
  ScoreTable t = loadScoreTable(kKey);
  // Every code from 1 to 255, in seven names: line ends, "=", quotes and
  // accents must all come back.
  std::u32string all;
  for (char32_t c = 1; c < 256; ++c) all += c;
  for (size_t i = 0; i < 7; ++i) {
    t.names[i] = rt::fromU32(all.substr(i * 37, 37));
    t.scores[i] = static_cast<int>(i) * 1000 - 3;
  }
  ASSERT_TRUE(saveScoreTable(t, kKey));
  const ScoreTable back = loadScoreTable(kKey);
  EXPECT_EQ(back.names, t.names);
  EXPECT_EQ(back.scores, t.scores);
  rt::IniFile ini = openSettings();
  EXPECT_EQ(ini.readString("Axs", "DB", ""), "0f1e");
}

TEST_F(Scores, DamagedOrMissingValuesReadAsTheirDefaults) {
  dir.write(kSettingsFile, "[Standup]\n"
                           "Name0=\"" + scrambleForStore("ORLO", kKey) + "\"\n"
                           "Score0=\"" + scrambleForStore("1234", kKey) + "\"\n"
                           "Score1=\"" + scrambleForStore("12ab", kKey) + "\"\n"  // not a number
                           "Name2=\"zz\"\nScore2=\"zz\"\n"                        // not hex
                           "Score3=\"" + scrambleForStore("99999999999999", kKey) + "\"\n"
                           "Name4=\"" + scrambleForStore("ORLO", "otherk") + "\"\n"
                           "Score4=\"" + scrambleForStore("50", "otherk") + "\"\n");
  const ScoreTable t = loadScoreTable(kKey);
  EXPECT_EQ(t.names[0], "ORLO");
  EXPECT_EQ(t.scores[0], 1234);
  EXPECT_EQ(t.names[1], "A");  // missing
  EXPECT_EQ(t.scores[1], 0);
  EXPECT_EQ(t.names[2], "A");
  EXPECT_EQ(t.scores[2], 0);
  EXPECT_EQ(t.scores[3], 0);   // out of range
  EXPECT_EQ(t.scores[4], 0);   // scrambled under another key
  EXPECT_EQ(t.names[6], "A");
  EXPECT_EQ(t.scores[6], 0);
  // The section was there: nothing was written over it.
  EXPECT_EQ(stored("Score2"), "zz");
}

TEST_F(Scores, AShowsScoreEntersBelowEqualScoresAndTheLastPlaceFallsOff) {
  struct Case {
    int score, place;
  };
  for (const Case& c : {Case{20000, 0}, Case{13055, 1}, Case{5001, 3}, Case{5000, 4}, Case{0, 6}, Case{-1, -1},
                        Case{-7, -1}}) {
    ScoreTable t;
    for (const auto& [n, s] : defaultScoreTable()) {
      t.names.push_back(n);
      t.scores.push_back(s);
    }
    EXPECT_EQ(enterScore(t, "PIMBO", c.score), c.place) << c.score;
    ASSERT_EQ(t.names.size(), 7u);
    if (c.place >= 0) {
      EXPECT_EQ(t.names[static_cast<size_t>(c.place)], "PIMBO");
      EXPECT_EQ(t.scores[static_cast<size_t>(c.place)], c.score);
      EXPECT_EQ(t.names.back(), c.place == 6 ? "PIMBO" : "TAVIN");
    } else {
      EXPECT_EQ(t.names.back(), "PELL");
    }
  }
}

}  // namespace
