// The interview data reader on small blocks: the grammar (sections in any
// order, tab and space handling, phase headers), and the broken blocks that
// must end the interview rather than be played (a missing block, no phase
// section before the next block, a short record, a bad answer number).
#include <gtest/gtest.h>

#include <sstream>

#include "interview/interview_data.h"

using namespace velsor;

namespace {

// getline drops the line ends, so a final newline adds no empty line. ok is set by hand to stand
// for a file that was read.
DataLines linesOf(const std::string& text) {
  DataLines f;
  f.ok = true;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) f.lines.push_back(l);
  return f;
}

// One ordinary block, its text sections in a given order.
std::string section(const char* tag, int n, const std::string& stem) {
  // The tags are indented by one tab and the text lines by two. Numbering from 0 lets a test tell
  // by its text which line landed at which index.
  std::string s = std::string("\t<") + tag + ">\n";
  for (int i = 0; i < n; ++i) s += "\t\t" + stem + " " + std::to_string(i) + "\n";
  return s + "\t</>\n";
}

// A header and 13 lines: two question numbers, the item, a dash, four answer numbers for
// verrinMap, a dash and four for botMap. With base 0 the maps get 0 to 3 and 4 to 7.
std::string record(int header, const std::string& item, int base) {
  std::string s = "\t#" + std::to_string(header) + "\n\t1\n\t2\n\t" + item + "\n\t-\n";
  for (int i = 0; i < 4; ++i) s += "\t" + std::to_string(base + i) + "\n";
  s += "\t-\n";
  for (int i = 0; i < 4; ++i) s += "\t" + std::to_string(base + 4 + i) + "\n";
  return s;
}

std::string phases(int n) {
  std::string s = "\t<phases>\n";
  for (int r = 1; r <= n; ++r) s += record(r, "item" + std::to_string(r), 0);
  return s + "\t</>\n";
}

// Each letter of order adds one section, and a letter left out omits it. Three rounds give 9
// questions a side and six give 18, while the answers stay at 8. The phases come last whatever the
// order.
std::string block(const std::string& key, const std::string& order = "vba", int rounds = 3) {
  std::string s = "<" + key + ">\n";
  for (char c : order) {
    if (c == 'v') s += section("verrin", 3 * rounds, "V");
    if (c == 'b') s += section("bot", 3 * rounds, "B");
    if (c == 'a') s += section("answers", 8, "A");
  }
  return s + phases(rounds);
}

}  // namespace

TEST(InterviewData, ReadsABlockIntoItsArrays) {
  // love1 follows love to show that the key is matched whole and that reading stops at the next
  // block.
  const InterviewBlock b = readInterviewBlock(linesOf(block("love") + block("love1")), "love");
  ASSERT_TRUE(b.ok) << b.fault;
  ASSERT_EQ(b.verrinArray.size(), 9u);
  EXPECT_EQ(b.verrinArray[4], "V 4");
  EXPECT_EQ(b.botArray[8], "B 8");
  EXPECT_EQ(b.answersArray[7], "A 7");
  ASSERT_EQ(b.correctArray.size(), 3u);
  EXPECT_EQ(b.correctArray[1], (std::array<std::string, 3>{"1", "2", "item2"}));
  EXPECT_EQ(b.verrinMap[2], (std::array<std::string, 4>{"0", "1", "2", "3"}));
  EXPECT_EQ(b.botMap[0], (std::array<std::string, 4>{"4", "5", "6", "7"}));
}

TEST(InterviewData, SectionsReadTheSameInAnyOrder) {
  const InterviewBlock a = readInterviewBlock(linesOf(block("k", "vba")), "k");
  const InterviewBlock b = readInterviewBlock(linesOf(block("k", "abv")), "k");
  ASSERT_TRUE(a.ok && b.ok);
  EXPECT_EQ(a.verrinArray, b.verrinArray);
  EXPECT_EQ(a.botArray, b.botArray);
  EXPECT_EQ(a.answersArray, b.answersArray);
}

TEST(InterviewData, TabsGoSpacesStayAndTabOnlyLinesAreSkipped) {
  // The line of two tabs vanishes, the line of three spaces is kept as question 0, and the third
  // loses its inner tab but not its trailing spaces. With the eight lines added below the section
  // holds ten, which is enough for three rounds.
  std::string text = "<k>\n\t<verrin>\n\t\t\n   \n\tA\tquestion  \n";
  for (int i = 1; i < 9; ++i) text += "\tq\n";
  text += "\t</>\n" + section("bot", 9, "B") + section("answers", 8, "A");
  // Phase values lose their spaces and tabs; an item key its inner spaces.
  text += "\t<phases>\n\t#1\n 1 \n\t\t2\n\tho tel Key\n-\n0\n1\n2\n3\n-\n4\n5\n6\n7\n";
  text += record(2, "x", 0) + record(3, "y", 0) + "\t</>\n";
  const InterviewBlock b = readInterviewBlock(linesOf(text), "k");
  ASSERT_TRUE(b.ok) << b.fault;
  EXPECT_EQ(b.verrinArray[0], "   ");
  EXPECT_EQ(b.verrinArray[1], "Aquestion  ");
  EXPECT_EQ(b.correctArray[0], (std::array<std::string, 3>{"1", "2", "hotelKey"}));
}

TEST(InterviewData, OnlyAnIndentedHashOpensARecord) {
  // "#" in the first column is a remark; the record after it is the first.
  std::string text = block("k");
  // 10 is the length of the phases header line with its tab and newline, so the remark lands right
  // before the first record.
  const size_t at = text.find("\t<phases>\n") + 10;
  text.insert(at, "#not a record\n");
  const InterviewBlock b = readInterviewBlock(linesOf(text), "k");
  ASSERT_TRUE(b.ok) << b.fault;
  EXPECT_EQ(b.correctArray.size(), 3u);
}

// Six rounds of three questions make 18 lines a side. The same three-round block that passes under
// other keys is refused under brianLove.
TEST(InterviewData, TheDoubleInterviewNeedsSixRoundsAndSplitsByStarter) {
  const InterviewBlock six = readInterviewBlock(linesOf(block("brianLove", "vba", 6)), "brianLove");
  ASSERT_TRUE(six.ok) << six.fault;
  EXPECT_FALSE(readInterviewBlock(linesOf(block("brianLove", "vba", 3)), "brianLove").ok);
  for (int starter : {0, 1}) {
    // The split changes the block in place, so each starter gets a fresh copy of the six-round
    // block.
    InterviewBlock b = six;
    splitDoubleInterviewQuestions(b, starter);
    // Starter 1 lets the bot open and 0 the detective; whoever opens keeps the first nine lines
    // and the other side keeps the last nine.
    const auto& opener = starter == 1 ? b.botArray : b.verrinArray;
    const auto& second = starter == 1 ? b.verrinArray : b.botArray;
    const std::string o = starter == 1 ? "B " : "V ", s = starter == 1 ? "V " : "B ";
    EXPECT_EQ(opener[0], o + "0");  // to Love in rounds 1, 3 and 5: lines 0-8
    EXPECT_EQ(opener[8], o + "8");
    EXPECT_EQ(second[0], s + "9");  // to Brian in rounds 2, 4 and 6: lines 9-17
    EXPECT_EQ(second[8], s + "17");
  }
}

struct Broken {
  const char* name;
  std::string text;
  const char* fault;  // part of the reason given
};

class InterviewDataBroken : public ::testing::TestWithParam<Broken> {};

// Besides failing, the reader must give the expected reason, so a block refused on other grounds
// does not pass.
TEST_P(InterviewDataBroken, IsNotPlayed) {
  const InterviewBlock b = readInterviewBlock(linesOf(GetParam().text), "k");
  EXPECT_FALSE(b.ok);
  EXPECT_NE(b.fault.find(GetParam().fault), std::string::npos) << b.fault;
  // Nothing of the next block is taken.
  for (const std::string& q : b.verrinArray) EXPECT_NE(q.rfind("W ", 0), 0u) << q;
  // The next block has three records of its own, so reading on into it could push the count past
  // three.
  EXPECT_LE(b.correctArray.size(), 3u);
}

namespace {

// Cuts from the phases header to the end, so the block stops after its last text section and more
// text can be appended.
std::string withoutPhases(const std::string& key) {
  std::string s = block(key);
  return s.substr(0, s.find("\t<phases>"));
}

// Every text line starts with W, so a question taken from this block by mistake can be told from
// those of k.
std::string nextBlock() {
  std::string s = "<other>\n" + section("verrin", 9, "W") + section("bot", 9, "W") + section("answers", 8, "W");
  return s + phases(3);
}

std::string shortRecord() {
  std::string s = block("k");
  const size_t at = s.find("\t#2\n");
  // Record 2 loses its last two lines: the header of record 3 comes too soon.
  const size_t end = s.find("\t#3\n");
  std::string rec = s.substr(at, end - at);
  rec = rec.substr(0, rec.rfind("\t", rec.size() - 2));
  rec = rec.substr(0, rec.rfind("\t", rec.size() - 2));
  return s.substr(0, at) + rec + s.substr(end);
}

std::string answerPastTheEnd() {
  std::string s = block("k");
  // The last such line closes the third record's botMap. With eight answers the valid numbers are
  // 0 to 7, so 8 is the first one out of range; the 3 skips the tab, the digit and the newline.
  const size_t at = s.rfind("\t7\n");
  return s.substr(0, at) + "\t8\n" + s.substr(at + 3);
}

std::string answerNotANumber() {
  std::string s = block("k");
  const size_t at = s.rfind("\t7\n");
  return s.substr(0, at) + "\tseven\n" + s.substr(at + 3);
}

std::string unclosedSection() {
  return "<k>\n\t<verrin>\n\t\tV 0\n\t\tV 1\n";
}

}  // namespace

// The names become parts of test names, where GoogleTest allows no spaces, so they are written as
// one word. MissingBlock offers kk to show that a key merely starting with k does not match.
INSTANTIATE_TEST_SUITE_P(
    Cases, InterviewDataBroken,
    ::testing::Values(Broken{"MissingBlock", block("kk") + block("other"), "no block <k>"},
                      Broken{"NoPhasesBeforeTheNextBlock", withoutPhases("k") + nextBlock(), "no phase section"},
                      Broken{"NoPhasesAtAll", withoutPhases("k"), "no phase section"},
                      Broken{"ShortRecord", shortRecord(), "holds 11 of its 13 lines"},
                      Broken{"AnswerPastTheEnd", answerPastTheEnd(), "answer \"8\""},
                      Broken{"AnswerNotANumber", answerNotANumber(), "answer \"seven\""},
                      Broken{"TwoRecordsOnly", withoutPhases("k") + "\t<phases>\n" + record(1, "a", 0) +
                                                   record(2, "b", 0) + "\t</>\n",
                             "holds 2 phase records"},
                      Broken{"SectionNeverClosed", unclosedSection(), "has no closing line"},
                      Broken{"PhasesNeverClosed", withoutPhases("k") + "\t<phases>\n" + record(1, "a", 0),
                             "no closing line"}),
    [](const ::testing::TestParamInfo<Broken>& i) { return std::string(i.param.name); });

// With 2 and 4 as the second argument, that number goes into the file name. With 5 it is the third
// argument that does, behind sd.
TEST(InterviewData, FileNames) {
  EXPECT_EQ(interviewFile("EN_us", 2, -1), "itrvws/EN_us/intrvw2_EN_us.qvd.gm");
  EXPECT_EQ(interviewFile("PT", 5, 2), "itrvws/PT/intrvw_sd2_PT.qvd.gm");
  EXPECT_EQ(interviewFile("PT", 4, 0), "itrvws/PT/intrvw4_PT.qvd.gm");
}

// --- The data checker over the interview files ------------------------------------------

#include <algorithm>
#include <filesystem>

#include "conversation/data_check.h"
#include "support/temp_dir.h"

namespace {

// Both parts must stand in the same problem line; a file named in one and a fault in another do
// not count.
bool mentions(const std::vector<std::string>& problems, const std::string& a, const std::string& b) {
  return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
    return p.find(a) != std::string::npos && p.find(b) != std::string::npos;
  });
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& l : v) s += l + "\n";
  return s;
}

// Replaces the first `from` after the line holding `after`.
void replaceAfter(std::string& text, const std::string& after, const std::string& from, const std::string& to) {
  // An empty after is found at position 0, so the search covers the whole text. If after is
  // missing, the search starts past the end and the ASSERT fails. That ASSERT leaves only this
  // helper, and the test goes on with the text unchanged.
  const size_t at = text.find(from, text.find(after));
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

}  // namespace

TEST(InterviewData, TheDataCheckerHoldsEveryInterviewFile) {
  namespace fs = std::filesystem;
  // The damage is done to a copy of the assets, so the source tree stays as it is.
  testsupport::TempDir dir;
  fs::copy(std::string(VELSOR_SOURCE_DIR) + "/assets", dir.path(), fs::copy_options::recursive);
  const std::string rel = "itrvws/PT/intrvw2_PT.qvd.gm";
  std::string text = dir.read(rel);
  // Love's first round names the knife, which she is not shown with.
  replaceAfter(text, "<love>", "\t\trestaurantPhoto\n", "\t\tknife\n");
  // Serafim's detective column asks for a question that is not there.
  replaceAfter(text, "<serafim>", "\t\t#1\n\t\t1\n", "\t\t#1\n\t\t3\n");
  // Manel's second block is gone; a block no one starts is there instead.
  replaceAfter(text, "", "<manuel1>", "<stuart>");
  // Vila-Lobos loses one of the detective's questions.
  replaceAfter(text, "<vilaLobos>", "\t\tQual é a sopa do dia?\n", "");
  // All five edits were made in memory and go to the disk together, before the checker runs once
  // over the whole folder.
  dir.write(rel, text);
  std::filesystem::remove(dir.file("itrvws/EN_us/intrvw3_EN_us.qvd.gm"));

  const std::vector<std::string> p = checkDataFiles(dir.path());
  EXPECT_TRUE(mentions(p, rel, "<love>: phase record 1: item \"knife\" is not in the suspect's evidence")) << joined(p);
  EXPECT_TRUE(mentions(p, rel, "<serafim>: phase record 1: the detective's right question \"3\"")) << joined(p);
  EXPECT_TRUE(mentions(p, rel, "<manuel1>: no block <manuel1>")) << joined(p);
  EXPECT_TRUE(mentions(p, rel, "<stuart> is no block the game starts")) << joined(p);
  EXPECT_TRUE(mentions(p, rel, "<vilaLobos>: holds 8 detective and 9 robot question lines")) << joined(p);
  // Only the PT file was edited, so its love block no longer agrees with its EN_us counterpart,
  // and one edit yields a second problem line.
  EXPECT_TRUE(mentions(p, rel, "<love> differs from itrvws/EN_us/intrvw2_EN_us.qvd.gm")) << joined(p);
  EXPECT_TRUE(mentions(p, "itrvws/EN_us/intrvw3_EN_us.qvd.gm", "missing or unreadable")) << joined(p);
  // The reverse check: each problem must name one of the damaged files or the counterpart compared
  // with it, so a complaint about an untouched interview fails the test.
  for (const std::string& line : p)
    EXPECT_TRUE(line.find("intrvw2_") != std::string::npos || line.find("intrvw3_EN_us") != std::string::npos) << line;
}
