/*
 * Keeps the table of best shows: reads it from the settings, puts a score in, writes it back and
 * draws it. Names and scores are scrambled on the way to the file and unscrambled on the way in,
 * so loading and saving need the same key. enterScore() changes only the table in memory, and the
 * change lasts only if saveScoreTable() follows. The names and scores run in parallel, so they
 * must stay equally long.
 */
#include "standup/score_table.h"

#include <cerrno>
#include <cstdlib>

#include "runtime/draw.h"
#include "shell/config.h"
#include "shell/depths.h"
#include "shell/globals.h"
#include "shell/lookup.h"
#include "shell/rc4.h"
#include "shell/settings.h"

namespace velsor {

namespace {

constexpr const char* kFallbackKey = "aagwxq";

// A whole number of the stored text; 0 for anything else, never a throw.
int scoreOf(const std::string& text) {
  // The longest number in range, -2147483647, has 11 characters.
  if (text.empty() || text.size() > 11) return 0;
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  // Trailing characters void the whole text, so "12a" gives 0, not 12. The explicit bounds matter
  // where long has 64 bits and ERANGE comes too late for an int.
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || v < -2147483647L || v > 2147483647L) return 0;
  return static_cast<int>(v);
}

std::string nameKey(int i) { return "Name" + std::to_string(i); }
std::string scoreKey(int i) { return "Score" + std::to_string(i); }

}  // namespace

const std::array<std::pair<const char*, int>, kScoreEntries>& defaultScoreTable() {
  // Must run from high to low, as enterScore() stops at the first lower score. The last score of
  // -1 lets a first show of 0 points take place 7.
  static const std::array<std::pair<const char*, int>, kScoreEntries> t = {{
      {"DORVAN", 13055},
      {"KELMOT", 10110},
      {"BRISTA", 8055},
      {"ORLO", 5000},
      {"SEVRIK", 3000},
      {"TAVIN", 1337},
      {"PELL", -1},
  }};
  return t;
}

std::string scoreTableKey() { return configValue("keys", "standup", kFallbackKey); }

ScoreTable loadScoreTable(const std::string& key) {
  ScoreTable t;
  rt::IniFile ini = openSettings();
  // Defaults are written only when the whole section is missing; in a partly filled section each
  // missing key falls back alone.
  if (!ini.sectionExists(kScoreSection)) {
    for (int i = 0; i < kScoreEntries; ++i) {
      const auto& [name, score] = defaultScoreTable()[static_cast<size_t>(i)];
      ini.writeString(kScoreSection, nameKey(i), scrambleForStore(name, key));
      ini.writeString(kScoreSection, scoreKey(i), scrambleForStore(std::to_string(score), key));
      t.names.push_back(name);
      t.scores.push_back(score);
    }
    ini.close();
    return t;
  }
  for (int i = 0; i < kScoreEntries; ++i) {
    std::string name = "A", score;
    if (ini.keyExists(kScoreSection, nameKey(i))) {
      std::string plain;
      if (unscrambleFromStore(ini.readString(kScoreSection, nameKey(i), ""), key, plain)) name = plain;
    }
    int value = 0;
    if (ini.keyExists(kScoreSection, scoreKey(i)) &&
        unscrambleFromStore(ini.readString(kScoreSection, scoreKey(i), ""), key, score))
      value = scoreOf(score);
    // Pushed even when a value was unreadable, so the table comes out with all its places.
    t.names.push_back(name);
    t.scores.push_back(value);
  }
  return t;
}

bool saveScoreTable(const ScoreTable& t, const std::string& key) {
  rt::IniFile ini = openSettings();
  for (int i = 0; i < kScoreEntries && i < static_cast<int>(t.names.size()); ++i) {
    ini.writeString(kScoreSection, nameKey(i), scrambleForStore(t.names[static_cast<size_t>(i)], key));
    ini.writeString(kScoreSection, scoreKey(i), scrambleForStore(std::to_string(t.scores[static_cast<size_t>(i)]), key));
  }
  return ini.close();
}

int enterScore(ScoreTable& t, const std::string& name, int score) {
  // Taken before the inserts, so that the resizes below drop the one surplus place.
  const int n = static_cast<int>(t.scores.size());
  for (int i = 0; i < n; ++i) {
    // Equal scores are passed over: 5000 against the defaults skips the 5000 at index 3 and goes
    // in at index 4, and PELL falls off.
    if (score <= t.scores[static_cast<size_t>(i)]) continue;
    t.names.insert(t.names.begin() + i, name);
    t.scores.insert(t.scores.begin() + i, score);
    t.names.resize(static_cast<size_t>(n));
    t.scores.resize(static_cast<size_t>(n));
    return i;
  }
  return -1;
}

// --- On screen ------------------------------------------------------------------------------

void StandupScoreBoard::onCreate() { depth = kDepthMenu - 10; }

void StandupScoreBoard::onDraw() {
  const double cx = viewCentreX();
  const double top = viewTop() + 14, bottom = viewTop() + 318;
  rt::setAlpha(0.88);
  rt::setColour(0x1E1410);
  rt::drawRectangle(cx - 210, top, cx + 210, bottom, false);
  rt::setAlpha(1);
  rt::setColour(0xE8C15A);
  rt::drawRectangle(cx - 210, top, cx + 210, bottom, true);
  rt::drawRectangle(cx - 206, top + 4, cx + 206, bottom - 4, true);

  rt::setFont(rt::font("fnt_title"));
  rt::setHAlign(rt::HAlign::Center);
  rt::setVAlign(rt::VAlign::Middle);
  rt::drawTextExtColour(cx, top + 30, tr("Best shows", "Melhores espetáculos"), -1, -1, 0xE8C15A, 1);

  rt::setFont(rt::font("fnt_menu"));
  // Seven rows fit: the last lies at top + 246 and the show's line at top + 278, while an eighth
  // at top + 275 would overlap it.
  for (int i = 0; i < static_cast<int>(table.names.size()); ++i) {
    const double y = top + 72 + 29 * i;
    const rt::Colour c = i == highlight ? 0xFFE066 : 0xF4EDE1;
    rt::setHAlign(rt::HAlign::Left);
    rt::drawTextExtColour(cx - 170, y, std::to_string(i + 1) + ".", -1, -1, c, 1);
    rt::drawTextExtColour(cx - 130, y, table.names[static_cast<size_t>(i)], -1, -1, c, 1);
    rt::setHAlign(rt::HAlign::Right);
    rt::drawTextExtColour(cx + 170, y, std::to_string(table.scores[static_cast<size_t>(i)]), -1, -1, c, 1);
  }
  if (showScore >= 0) {
    rt::setHAlign(rt::HAlign::Center);
    const std::string line = std::string(tr("This show: ", "Este espetáculo: ")) + std::to_string(showScore) +
                             tr(" points", " pontos");
    rt::drawTextExtColour(cx, bottom - 26, line, -1, -1, 0xFFE066, 1);
  }
  rt::setColour(rt::c_white);
}

bool standupScoreTableShowing() { return rt::instanceExists<StandupScoreBoard>(); }

}  // namespace velsor
