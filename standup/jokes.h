// The stand-up show's words: the jokes file of each language, the joke table
// that holds its jokes during a show, and the choice of the next joke.
//
// The file, one item a line: a heading (not used), the robot's opening
// lines, "-1", its closing lines, "0" (which is also the group line of the
// first joke), then five-line joke records: group number, setup, the right
// punchline, two wrong ones. Jokes are told in runs of three from one group,
// then three from the next, round the groups; a run that finds fewer than
// three untold jokes in its group reloads the whole table first.
//
// The reader takes what it can from a damaged file and stops at the first
// thing it cannot read; the show then uses what it has, and a file without a
// group of three jokes cannot start a show at all. The checker lists every
// departure from the format, for the data tests.
#pragma once

#include <string>
#include <vector>

namespace velsor {

inline constexpr int kMaxJokes = 100;
inline constexpr int kJokesPerRun = 3;  // groupChangeJokes

struct Joke {
  std::string setup, right, wrong1, wrong2;
  int group = 0;  // -1 once told
};

// What the reader made of one jokes file.
struct JokesFile {
  bool opened = false;
  std::vector<std::string> introLines, byeLines;
  std::vector<Joke> jokes;  // file order, at most kMaxJokes

  // The highest group number, 0 at least.
  int maxJokeGroup() const;
  // The groups that hold at least a run's worth of jokes, lowest first.
  std::vector<int> usableGroups() const;
  // Whether a show can be played from it.
  bool playable() const { return !usableGroups().empty(); }
};

// "convs/standupJokes_EN_us.qvd.gm" for "EN_us", the PT file for any other
// language, under the data root.
std::string jokesFilePath(const std::string& language);
std::string jokesFileName(const std::string& language);  // without the root

// Reads a file given by its game path (missing: `opened` false, nothing in it).
JokesFile readJokesFile(const std::string& gamePath);
// Reads the text of a file (for the checker and tests).
JokesFile parseJokes(const std::string& text);

// Every problem of a jokes file, one line each ("file: line N: what"); empty
// when the file follows the format and the authoring rules of the show.
std::vector<std::string> checkJokesFile(const std::string& root, const std::string& rel);
std::vector<std::string> checkJokesText(const std::string& rel, const std::string& text);

// The joke table of a running show (the global `jokeGrid` and `jokeNum`)
// and the controller's joke-choice fields.
class JokeChoice {
 public:
  // A show starts: the table from the file, every joke untold.
  void start(const JokesFile& file, std::string gamePath);
  // Chooses the joke of number `jokeCounter` (from 1). Returns false only
  // when there is no joke to tell.
  bool choose(int jokeCounter);
  // The chosen joke (valid after choose() returned true).
  const Joke& current() const { return grid_[groupJokeList[selJoke]]; }
  int currentIndex() const { return groupJokeList[selJoke]; }
  // The chosen joke is told: it leaves the run's list and the table marks it.
  void markTold();

  const std::vector<Joke>& grid() const { return grid_; }
  int jokeNum() const { return static_cast<int>(grid_.size()); }

  int jokeGroup = -1;
  int maxJokeGroup = 0;
  std::vector<int> groupJokeList;
  int selJoke = -1;
  int reloads = 0;  // how often the table was loaded afresh during the show

 private:
  void reload();
  std::vector<Joke> grid_;
  std::vector<Joke> fresh_;  // the table as loaded at the show's start
  std::vector<int> groups_;  // usableGroups() of the show's first load
  std::string path_;
  int run_ = -1;
};

}  // namespace velsor
