// The jokes file: the reader on damaged files (it takes what it can and
// never stalls), the checker's report on them, and the choice of jokes in
// runs of three per group with its reloads.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "standup/jokes.h"
#include "standup/show_random.h"
#include "support/bare_engine.h"

using namespace velsor;

namespace {

// A file with `groups[i]` jokes in group i (-1 leaves the group out), the
// setups named "G<group>J<n>".
std::string jokesText(const std::vector<int>& groups, int intro = 1, int bye = 1) {
  std::string t = "Test jokes\n";
  for (int i = 0; i < intro; ++i) t += "Hello " + std::to_string(i) + "\n";
  t += "-1\n";
  for (int i = 0; i < bye; ++i) t += "Bye " + std::to_string(i) + "\n";
  bool first = true;
  for (size_t g = 0; g < groups.size(); ++g)
    for (int j = 0; j < groups[g]; ++j) {
      const std::string n = "G" + std::to_string(g) + "J" + std::to_string(j);
      if (!first) t += std::to_string(g) + "\n";
      else if (g != 0) t += "0\n" + std::to_string(g) + "\n";  // an empty group 0
      else t += "0\n";
      first = false;
      t += n + "\n" + n + " right\n" + n + " wrong\n" + n + " flat\n";
    }
  if (first) t += "0\n";
  return t;
}

std::string replaced(std::string s, const std::string& a, const std::string& b) {
  for (size_t p = s.find(a); p != std::string::npos; p = s.find(a, p + b.size())) s.replace(p, a.size(), b);
  return s;
}

struct Jokes : ::testing::Test, testsupport::BareEngine {
  void SetUp() override { seed(1); }
  void TearDown() override { showrand::setSource({}); }
  void seed(uint64_t s) {
    showrand::setSource([s]() mutable {
      s = s * 6364136223846793005ULL + 1442695040888963407ULL;
      return static_cast<double>(s >> 11) / 9007199254740992.0;
    });
  }
  // Tells `n` jokes as the show does; the setups in order.
  std::vector<std::string> tell(const std::string& text, int n, JokeChoice* keep = nullptr) {
    dir.write("convs/jokes.gm", text);
    JokeChoice c;
    c.start(readJokesFile("assets/convs/jokes.gm"), "assets/convs/jokes.gm");
    std::vector<std::string> told;
    for (int j = 1; j <= n; ++j) {
      if (!c.choose(j)) break;
      told.push_back(c.current().setup);
      c.markTold();
    }
    if (keep) *keep = c;
    return told;
  }
};

struct Damage {
  const char* name;
  std::string text;
  size_t intro, bye, jokes;
  std::set<int> usable;
  const char* reported;  // part of the checker's report
};

TEST_F(Jokes, TheReaderTakesWhatItCanFromADamagedFile) {
  const std::string good = jokesText({3, 3});
  std::string hundredAndOne = jokesText({101});
  const std::vector<Damage> cases = {
      {"CRLF and a byte-order mark", "\xEF\xBB\xBF" + replaced(good, "\n", "\r\n"), 1, 1, 6, {0, 1}, "carriage return"},
      {"trailing empty lines", good + "\n\n", 1, 1, 6, {0, 1}, "is empty"},
      {"no -1", replaced(good, "-1\n", ""), 2, 0, 6, {0, 1}, "no \"-1\""},
      {"no 0", "Test jokes\nHello\n-1\nBye\n", 1, 1, 0, {}, "no \"0\""},
      {"a gap in the groups", jokesText({3, 0, 3}), 1, 1, 6, {0, 2}, "a gap"},
      {"one group", jokesText({4}), 1, 1, 4, {0}, "one joke group"},
      {"a short group", jokesText({3, 2}), 1, 1, 5, {0}, "fewer than 3"},
      {"101 records", hundredAndOne, 1, 1, 100, {0}, "more than 100"},
      {"a record cut short", good.substr(0, good.rfind("G1J2 wrong")), 1, 1, 5, {0}, "cut short"},
      {"a word for a group", replaced(good, "\n1\nG1J1\n", "\none\nG1J1\n"), 1, 1, 4, {0}, "no group number"},
      {"no opening or closing lines", jokesText({3, 3}, 0, 0), 0, 0, 6, {0, 1}, "no opening line"},
      {"empty", "", 0, 0, 0, {}, "is empty"},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    const JokesFile f = parseJokes(c.text);
    EXPECT_EQ(f.introLines.size(), c.intro);
    EXPECT_EQ(f.byeLines.size(), c.bye);
    EXPECT_EQ(f.jokes.size(), c.jokes);
    const std::vector<int> usable = f.usableGroups();
    EXPECT_EQ(std::set<int>(usable.begin(), usable.end()), c.usable);
    EXPECT_EQ(f.playable(), !c.usable.empty());
    bool reported = false;
    for (const std::string& p : checkJokesText("jokes", c.text)) reported |= p.find(c.reported) != std::string::npos;
    EXPECT_TRUE(reported) << c.reported;
    // Every show that can start tells jokes on and on without stalling.
    if (f.playable()) {
      EXPECT_EQ(tell(c.text, 120).size(), 120u);
    }
  }
}

TEST_F(Jokes, AMissingFileCannotStartAShow) {
  const JokesFile f = readJokesFile("assets/convs/none.gm");
  EXPECT_FALSE(f.opened);
  EXPECT_FALSE(f.playable());
  JokeChoice c;
  c.start(f, "assets/convs/none.gm");
  EXPECT_FALSE(c.choose(1));
  EXPECT_FALSE(checkJokesFile(dir.path(), "convs/none.gm").empty());
}

TEST_F(Jokes, RunsOfThreeGoRoundTheGroupsAndReloadWhenAGroupRunsShort) {
  JokeChoice c;
  const std::vector<std::string> told = tell(jokesText({3, 3, 3}), 12, &c);
  ASSERT_EQ(told.size(), 12u);
  for (int j = 0; j < 12; ++j) EXPECT_EQ(told[j].substr(0, 2), "G" + std::to_string((j / 3) % 3)) << j;
  // Jokes 1 to 9 are all different; joke 10 found group 0 told out, so the
  // table was loaded afresh and 10 to 12 are group 0's three again.
  EXPECT_EQ(std::set<std::string>(told.begin(), told.begin() + 9).size(), 9u);
  EXPECT_EQ(std::set<std::string>(told.begin() + 9, told.end()).size(), 3u);
  EXPECT_EQ(c.reloads, 1);
  bool counted = false;
  for (const std::string& l : engine->debugLog()) counted |= l == "n\xC2\xBA piadas: 3";
  EXPECT_TRUE(counted);
}

TEST_F(Jokes, AGroupOfFiveReloadsOnItsSecondRunAndDrawsFromAllFive) {
  for (uint64_t s = 1; s <= 20; ++s) {
    seed(s);
    JokeChoice c;
    const std::vector<std::string> told = tell(jokesText({5, 3}), 9, &c);
    ASSERT_EQ(told.size(), 9u);
    EXPECT_EQ(c.reloads, 1);
    // The second run of group 0 may draw a joke its first run told.
    std::set<std::string> run3(told.begin() + 6, told.end());
    EXPECT_EQ(run3.size(), 3u);
    for (const std::string& t : run3) EXPECT_EQ(t.substr(0, 2), "G0");
  }
}

TEST_F(Jokes, TheShippedFilesTellFortyEightJokesBeforeOneRepeats) {
  for (const char* file : {"standupJokes_EN_us.qvd.gm", "standupJokes_PT.qvd.gm"}) {
    std::string text;
    ASSERT_TRUE(rt::readWholeFile(std::string(VELSOR_SOURCE_DIR) + "/assets/convs/" + file, text));
    for (uint64_t s = 1; s <= 10; ++s) {
      seed(s);
      const std::vector<std::string> told = tell(text, 48);
      EXPECT_EQ(std::set<std::string>(told.begin(), told.end()).size(), 48u) << file << " seed " << s;
    }
  }
}

}  // namespace
