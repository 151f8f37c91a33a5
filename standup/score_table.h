// The stand-up show's local table of the seven best shows, kept in section
// "Standup" of the one settings file: keys Name0..Name6 and Score0..Score6,
// each value RC4-scrambled under `encryptKey` and stored as hex. A show's
// score enters it under the robot's name when it beats a place, and the
// table can be looked at from the stand-up menu.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "runtime/engine.h"

namespace velsor {

inline constexpr int kScoreEntries = 7;  // maxEntries
inline constexpr const char* kScoreSection = "Standup";
// The name a show's score enters the table under: the robot on stage.
inline constexpr const char* kShowName = "PIMBO";

struct ScoreTable {
  std::vector<std::string> names;  // place 1 first
  std::vector<int> scores;
};

const std::array<std::pair<const char*, int>, kScoreEntries>& defaultScoreTable();
// The table's scrambling key (six small letters, from the game's
// configuration).
std::string scoreTableKey();

// Reads the table; when the section is missing, writes the defaults and
// gives them. A missing name reads "A" and a missing score 0, as does a
// value that does not unscramble to a name or a whole number.
ScoreTable loadScoreTable(const std::string& key);
// Writes every name and score; false when the file could not be written.
bool saveScoreTable(const ScoreTable& t, const std::string& key);
// Puts a score in at its place (below equal scores), the last place falling
// off. Returns the place index 0..6, or -1 when it does not enter.
int enterScore(ScoreTable& t, const std::string& name, int score);

// The table on screen, over the closed curtains, with the menu's Back.
class StandupScoreBoard : public rt::Instance {
  RT_OBJECT(StandupScoreBoard, rt::Instance, "objStandup_scoreTable")
 public:
  ScoreTable table;
  int highlight = -1;   // the place the last show took
  int showScore = -1;   // the last show's score, -1 when not after a show
  void onCreate() override;
  void onDraw() override;
};

bool standupScoreTableShowing();

}  // namespace velsor
