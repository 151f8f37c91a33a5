#include "standup/jokes.h"

#include <algorithm>
#include <map>
#include <set>

#include "runtime/files.h"
#include "runtime/system.h"
#include "runtime/text.h"
#include "standup/show_random.h"

namespace velsor {

namespace {

constexpr size_t kMaxLineChars = 140;      // a balloon line
constexpr size_t kMaxPunchlineChars = 50;  // one button row

// The file's lines: LF or CRLF ends, a byte-order mark dropped, and no
// phantom empty line after the final line break.
std::vector<std::string> splitLines(const std::string& text) {
  std::string t = text;
  if (rt::startsWith(t, "\xEF\xBB\xBF")) t.erase(0, 3);
  std::vector<std::string> lines = rt::split(t, '\n');
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (std::string& l : lines)
    if (!l.empty() && l.back() == '\r') l.pop_back();
  return lines;
}

bool isMarker(const std::string& line, const char* marker) { return rt::trim(line) == marker; }

// A group number: a whole number, 0 or more.
bool groupNumber(const std::string& line, int& out) {
  const std::string t = rt::trim(line);
  if (t.empty() || t.size() > 4) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  out = std::stoi(t);
  return true;
}

size_t firstZero(const std::vector<std::string>& lines) {
  for (size_t i = 1; i < lines.size(); ++i)
    if (isMarker(lines[i], "0")) return i;
  return lines.size();
}

JokesFile parseLines(const std::vector<std::string>& lines) {
  JokesFile f;
  f.opened = true;
  const size_t zero = firstZero(lines);
  // Opening and closing lines: after the heading, up to the "0".
  bool closing = false;
  for (size_t i = 1; i < zero; ++i) {
    if (isMarker(lines[i], "-1")) {
      closing = true;
      continue;
    }
    if (rt::trim(lines[i]).empty()) continue;
    (closing ? f.byeLines : f.introLines).push_back(lines[i]);
  }
  // Records from the "0" on; the reader stops at the first one it cannot
  // read whole, and after the hundredth.
  for (size_t i = zero; i + 4 < lines.size() && f.jokes.size() < static_cast<size_t>(kMaxJokes); i += 5) {
    Joke j;
    if (!groupNumber(lines[i], j.group)) break;
    j.setup = lines[i + 1];
    j.right = lines[i + 2];
    j.wrong1 = lines[i + 3];
    j.wrong2 = lines[i + 4];
    if (rt::trim(j.setup).empty() || rt::trim(j.right).empty() || rt::trim(j.wrong1).empty() ||
        rt::trim(j.wrong2).empty())
      break;
    f.jokes.push_back(std::move(j));
  }
  return f;
}

std::vector<int> groupsWithRuns(const std::vector<Joke>& jokes) {
  std::map<int, int> count;
  for (const Joke& j : jokes)
    if (j.group >= 0) ++count[j.group];
  std::vector<int> out;
  for (auto& [g, n] : count)
    if (n >= kJokesPerRun) out.push_back(g);
  return out;
}

}  // namespace

int JokesFile::maxJokeGroup() const {
  int m = 0;
  for (const Joke& j : jokes) m = std::max(m, j.group);
  return m;
}

std::vector<int> JokesFile::usableGroups() const { return groupsWithRuns(jokes); }

std::string jokesFileName(const std::string& language) {
  return language == "EN_us" ? "convs/standupJokes_EN_us.qvd.gm" : "convs/standupJokes_PT.qvd.gm";
}

std::string jokesFilePath(const std::string& language) {
  // The data root of the jokes: "assets/" on the desktop.
  return "assets/" + jokesFileName(language);
}

JokesFile parseJokes(const std::string& text) { return parseLines(splitLines(text)); }

JokesFile readJokesFile(const std::string& gamePath) {
  std::string text;
  const std::string path = rt::assetPath(gamePath);
  if (path.empty() || !rt::readWholeFile(path, text)) return JokesFile{};
  return parseJokes(text);
}

// --- The checker ----------------------------------------------------------------------

std::vector<std::string> checkJokesText(const std::string& rel, const std::string& text) {
  std::vector<std::string> out;
  auto add = [&](const std::string& what) { out.push_back(rel + ": " + what); };
  auto at = [&](size_t i, const std::string& what) { add("line " + std::to_string(i + 1) + ": " + what); };

  if (rt::startsWith(text, "\xEF\xBB\xBF")) add("starts with a byte-order mark");
  const std::vector<std::string> raw = rt::split(text, '\n');
  for (size_t i = 0; i < raw.size(); ++i)
    if (!raw[i].empty() && raw[i].back() == '\r') at(i, "ends with a carriage return");
  if (text.size() >= 2 && text.substr(text.size() - 2) == "\n\n") add("ends with an empty line");

  const std::vector<std::string> lines = splitLines(text);
  if (lines.empty()) {
    add("is empty");
    return out;
  }
  if (isMarker(lines[0], "0") || isMarker(lines[0], "-1")) at(0, "the heading reads \"" + rt::trim(lines[0]) + "\"");
  for (size_t i = 0; i < lines.size(); ++i)
    if (rt::trim(lines[i]).empty()) at(i, "is empty");

  const size_t zero = firstZero(lines);
  size_t minus = lines.size();
  for (size_t i = 1; i < zero; ++i)
    if (isMarker(lines[i], "-1")) {
      if (minus == lines.size()) minus = i;
      else at(i, "a second \"-1\" among the closing lines");
    }
  if (zero == lines.size()) add("no \"0\" line ends the closing lines");
  if (minus == lines.size()) add("no \"-1\" line ends the opening lines");

  const JokesFile f = parseLines(lines);
  if (f.introLines.empty()) add("has no opening line");
  if (f.byeLines.empty()) add("has no closing line");
  auto longLine = [&](size_t i, size_t limit, const char* what) {
    if (rt::utf8Length(lines[i]) > limit)
      at(i, std::string(what) + " is longer than " + std::to_string(limit) + " characters");
  };
  for (size_t i = 1; i < zero && i < lines.size(); ++i) longLine(i, kMaxLineChars, "the line");

  // Records, read as the reader reads them, with the reason it stops.
  size_t i = zero;
  int records = 0;
  for (; i < lines.size(); i += 5) {
    if (records == kMaxJokes) {
      at(i, "more than " + std::to_string(kMaxJokes) + " joke records");
      break;
    }
    int group;
    if (!groupNumber(lines[i], group)) {
      at(i, "\"" + lines[i] + "\" is no group number");
      break;
    }
    if (i + 4 >= lines.size()) {
      at(i, "the joke record is cut short");
      break;
    }
    longLine(i + 1, kMaxLineChars, "the setup");
    for (size_t k = i + 2; k <= i + 4; ++k) {
      longLine(k, kMaxPunchlineChars, "the punchline");
      if (lines[k].find('#') != std::string::npos) at(k, "a punchline holds a line break (\"#\")");
    }
    std::set<std::string> three = {rt::trim(lines[i + 2]), rt::trim(lines[i + 3]), rt::trim(lines[i + 4])};
    if (three.size() < 3) at(i + 2, "two punchlines of the joke are the same");
    ++records;
  }

  // Groups: 0 to the highest without a gap, two at least, and each a whole
  // number of runs (a group that is not wastes jokes at its reload).
  std::map<int, int> count;
  for (const Joke& j : f.jokes) ++count[j.group];
  const int top = f.maxJokeGroup();
  if (!f.jokes.empty() && top < 1) add("holds one joke group only; a show needs two at least");
  for (int gnum = 0; gnum <= top && !f.jokes.empty(); ++gnum) {
    const int n = count.count(gnum) ? count[gnum] : 0;
    if (n == 0) add("group " + std::to_string(gnum) + " has no jokes (a gap in the numbering)");
    else if (n < kJokesPerRun) add("group " + std::to_string(gnum) + " holds " + std::to_string(n) + " jokes, fewer than " + std::to_string(kJokesPerRun));
    else if (n % kJokesPerRun != 0) add("group " + std::to_string(gnum) + " holds " + std::to_string(n) + " jokes, not a whole number of runs of " + std::to_string(kJokesPerRun));
  }
  if (f.jokes.empty()) add("holds no joke records");
  std::set<std::string> setups;
  for (const Joke& j : f.jokes)
    if (!setups.insert(j.setup).second) add("the setup \"" + j.setup + "\" is told twice");
  return out;
}

std::vector<std::string> checkJokesFile(const std::string& root, const std::string& rel) {
  std::string text;
  if (!rt::readWholeFile(root + "/" + rel, text)) return {rel + ": missing or unreadable"};
  return checkJokesText(rel, text);
}

// --- The joke choice ---------------------------------------------------------------------

void JokeChoice::start(const JokesFile& file, std::string gamePath) {
  path_ = std::move(gamePath);
  fresh_ = file.jokes;
  grid_ = fresh_;
  groups_ = file.usableGroups();
  maxJokeGroup = file.maxJokeGroup();
  jokeGroup = -1;
  groupJokeList.clear();
  selJoke = -1;
  run_ = -1;
  reloads = 0;
}

void JokeChoice::reload() {
  ++reloads;
  // The file again, as each show's start reads it; a file that went bad
  // meanwhile gives way to the table as the show first loaded it.
  JokesFile again = readJokesFile(path_);
  if (again.playable() && again.usableGroups() == groups_) grid_ = again.jokes;
  else grid_ = fresh_;
}

bool JokeChoice::choose(int jokeCounter) {
  if (groups_.empty()) return false;
  const int run = std::max(0, jokeCounter - 1) / kJokesPerRun;
  // The run's group: round the groups that can give a run. For a file whose
  // groups run 0 to the highest, that is the run number modulo the number
  // of groups.
  const int group = groups_[static_cast<size_t>(run) % groups_.size()];
  // A new run begins with every new run number (with one group only, the
  // group alone would never change).
  for (int attempt = 0; attempt < 2 && (run != run_ || group != jokeGroup); ++attempt) {
    jokeGroup = group;
    run_ = run;
    groupJokeList.clear();
    for (size_t j = 0; j < grid_.size(); ++j)
      if (grid_[j].group == group) groupJokeList.push_back(static_cast<int>(j));
    rt::debugPrint("n\xC2\xBA piadas: " + std::to_string(groupJokeList.size()));
    if (groupJokeList.size() >= static_cast<size_t>(kJokesPerRun)) break;
    // Too few untold jokes for a run: every joke is untold once more.
    jokeGroup = -1;
    run_ = -1;
    reload();
  }
  if (groupJokeList.empty()) return false;
  selJoke = showrand::range(0, static_cast<int>(groupJokeList.size()) - 1);
  return true;
}

void JokeChoice::markTold() {
  if (selJoke < 0 || selJoke >= static_cast<int>(groupJokeList.size())) return;
  grid_[groupJokeList[selJoke]].group = -1;
  groupJokeList.erase(groupJokeList.begin() + selJoke);
  selJoke = -1;
}

}  // namespace velsor
