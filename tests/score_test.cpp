// The score reader of our music tool: what a score's lines become as timed
// notes (swing, ties, chord patterns, drum grooves, doubled parts), and the
// mistakes it stops the build for, with their line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/soundgen/score.h"

namespace {

using soundgen::Note;
using soundgen::Score;

Score read(const std::string& text) {
  Score s;
  std::string error;
  EXPECT_TRUE(soundgen::parseScore(text, 1, s, error)) << error;
  return s;
}

std::vector<int> keysOn(const Score& s, int channel) {
  std::vector<int> out;
  for (const Note& n : s.notes)
    if (n.channel == channel) out.push_back(n.key);
  return out;
}

const std::string kHead = "tempo 60\nhumanize 0 0\n";

TEST(Score, MistakesStopTheReadingWithTheirLine) {
  struct Case {
    const char* what;
    std::string body;
    std::string expected;
  } cases[] = {
      {"a bar one beat short", "part a program=flute\nsection A\n  chords | C | G |\n  a | c4:4 d e | f:1 |\n",
       "line 6: bar 1 holds 3"},
      {"a part longer than its section", "part a program=flute\nsection A\n  chords | C |\n  a | c4:1 | d:1 |\n",
       "lasts 2.000000 bars, the section 1"},
      {"a tie between two notes", "part a program=flute\nsection A\n  chords | C |\n  a | c4:2~ d:2 |\n", "tie"},
      {"a chord we cannot name", "part a program=flute pattern=p\npattern p 4: 1:1\nsection A\n  chords | Cblue |\n",
       "line 6: chord 'Cblue': unknown quality"},
      {"a drum we do not have", "part d drums\ngroove g\n  gong x...\n", "line 5: unknown drum 'gong'"},
      {"a pattern that is not written", "part a program=flute\nsection A\n  chords | C |\n  a = nothing\n",
       "no pattern named 'nothing'"},
      {"a form naming no section", "part a program=flute\nsection A\n  chords | C |\n  a | c4:1 |\nform A B\n",
       "no section 'B'"},
      {"an instrument General MIDI lacks", "part a program=kazoo\n", "'kazoo' is not a General MIDI instrument"},
      {"drums filling the wrong number of bars", "part d kit=jazz\ngroove g\n  kick x...\nsection A\n  chords | C | C |\n  d g\n",
       "fill 1 bars, not 2"},
  };
  for (const Case& c : cases) {
    Score s;
    std::string error;
    EXPECT_FALSE(soundgen::parseScore(kHead + c.body, 1, s, error)) << c.what;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
}

// At 60 a minute a quarter lasts a second; the off-beat eighth is played late
// by the swing, a tie makes one long note, and the piece is as long as its bars.
TEST(Score, NotesFallWhereTheSwingAndTiesPutThem) {
  Score s = read(kHead + "swing 0.66\npart a program=flute gate=1\nsection A\n  chords | C | C |\n"
                         "  a | c4:8 d e f g:2~ | g4:2 r:2 |\n");
  ASSERT_EQ(s.notes.size(), 5u);
  const double starts[] = {0, 0.66, 1, 1.66, 2};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(s.notes[k].start, starts[k], 1e-9) << k;
  EXPECT_NEAR(s.notes[0].length, 0.66, 1e-9);  // to the swung off-beat
  EXPECT_NEAR(s.notes[4].length, 4.0, 1e-9);   // g:2 tied over the bar line to g:2
  EXPECT_EQ(s.notes[4].key, 67);
  EXPECT_NEAR(s.length, 8.0, 1e-9);
  EXPECT_EQ(s.bars, 2);
}

// A walking bass from the chords: root, third, fifth, then a half step into
// the next chord's root; the last bar walks into the first, so the loop joins.
TEST(Score, PatternsWalkIntoTheNextChordAndRoundTheLoop) {
  Score s = read(kHead + "part bass program=acoustic_bass center=e2 pattern=walk\n"
                         "pattern walk 4: 1:4 3 5 A ; 2: 1:4 A\n"
                         "section A\n  chords | C | G7 | Am D7 |\n");
  const std::vector<int> expected = {36, 40, 43, 44,   // C: C E G, then A flat down to G
                                     43, 47, 50, 46,   // G7: G B D, then B flat down to A
                                     45, 39,           // Am takes the two-beat variant: A, E flat to D
                                     38, 37};          // D7: D, then D flat down to the first bar's C
  EXPECT_EQ(keysOn(s, 0), expected);
}

TEST(Score, DrumGroovesDivideTheBarByTheirSteps) {
  Score s = read(kHead + "part d kit=jazz vel=80\ngroove g\n  kick x...\n  ride x..x..x..x..\n"
                         "section A\n  chords | C |\n  d g\n");
  std::vector<std::pair<int, double>> hits;
  for (const Note& n : s.notes) {
    EXPECT_EQ(n.channel, 9);
    hits.push_back({n.key, n.start});
  }
  const std::vector<std::pair<int, double>> expected = {{36, 0}, {51, 0}, {51, 1}, {51, 2}, {51, 3}};
  EXPECT_EQ(hits, expected);
}

// A doubling part plays the leader's line an octave away where it has none
// of its own, and keeps to its own line where it has one.
TEST(Score, FollowingPartsDoubleTheLineWhereTheyHaveNone) {
  Score s = read(kHead + "part lead program=trumpet\npart echo program=vibraphone transpose=-12 follow=lead\n"
                         "section A\n  chords | C |\n  lead | c5:2 e:2 |\n"
                         "section B\n  chords | C |\n  lead | g5:1 |\n  echo | r:2 a4:2 |\nform A B\n");
  EXPECT_EQ(keysOn(s, 0), (std::vector<int>{72, 76, 79}));
  EXPECT_EQ(keysOn(s, 1), (std::vector<int>{60, 64, 57}));
}

// Close voicings stay near the part's centre and move little from chord to chord.
TEST(Score, VoicingsStayCloseToTheirCentre) {
  Score s = read(kHead + "part keys program=electric_piano_1 center=c4 pattern=v\npattern v 4: V:1\n"
                         "section A\n  chords | Dm7 | G7 | Cmaj7 | A7 |\n");
  std::vector<std::vector<int>> chords(4);
  for (const Note& n : s.notes) chords[size_t(n.start + 1e-9) / 4].push_back(n.key);
  for (size_t c = 0; c < 4; ++c) {
    ASSERT_EQ(chords[c].size(), 4u);
    for (int key : chords[c]) EXPECT_NEAR(key, 60, 9) << "chord " << c;
    if (c > 0) {
      int moved = 0;
      for (size_t k = 0; k < 4; ++k) moved += std::abs(chords[c][k] - chords[c - 1][k]);
      EXPECT_LE(moved, 8) << "from chord " << c - 1 << " to " << c;
    }
  }
}

}  // namespace
