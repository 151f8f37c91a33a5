// The data-file grammar and the readers: tags, sections, markers, the
// question table, cues, which file a conversation reads, and the item-text,
// phrase and taxi readers.
#include <gtest/gtest.h>

#include "conversation/conv_record.h"
#include "conversation/data_files.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "support/temp_dir.h"

using namespace velsor;

namespace {

// Builds in memory what the readers otherwise get from a file, so a test can state its data
// inline. Lines are split at line feeds and a trailing carriage return is dropped. A final line
// feed adds no empty line: "a\nb\n" gives two lines, while "a\n\nb" gives three.
DataLines linesOf(const std::string& text) {
  DataLines f;
  f.ok = true;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a line feed runs to the end of the text; start then passes the size and
    // the loop ends.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    f.lines.push_back(line);
    start = end + 1;
  }
  // Indexing comes last because the tag look-ups work on the complete list of lines.
  f.index();
  return f;
}

// The order is chosen to catch prefix matches: love1 stands before love, and conv10 before conv1,
// so a search that ignored the closing bracket would stop at the wrong block first.
const char* kTwoKeys =
    "<love1>\n"
    "\t<conv1>\n\t<lines>\n\t\t2\n\t\t0\n\t\tI am love1.\n\t\t3\n\t</>\n\t<other>\n\t</>\n"
    "<love>\n"
    "\t<conv10>\n\t<lines>\n\t\t2\n\t\t0\n\t\tLove, ten.\n\t\t3\n\t</>\n\t<other>\n\t</>\n"
    "\t<conv1>\n\t<lines>\n\t\t2\n\t\t0\n\t\tLove, one.\n\t\t3\n\t</>\n\t<other>\n\t</>\n";

}  // namespace

TEST(ConvGrammar, CleanStringDropsTabsAndSpacesUnlessKept) {
  // Tabs go in both modes. With 1 the spaces stay, even the one at the end; with 0 they go too, so
  // a number written as "1 0" becomes "10".
  EXPECT_EQ(clean_string("\t\tHello there \t", 1), "Hello there ");
  EXPECT_EQ(clean_string("\t 1 0 ", 0), "10");
}

TEST(ConvGrammar, TagsMatchWithTheirClosingBracket) {
  const DataLines f = linesOf(kTwoKeys);
  const ConvRecord love1 = readConvRecord(f, "love", 1);
  ASSERT_TRUE(love1.usable());
  // Texts and their codes are counted from index 1, so a record with one line has arrays of size
  // 2.
  EXPECT_EQ(love1.convArray[1], "Love, one.");  // neither love1's block nor conv10
  const ConvRecord love10 = readConvRecord(f, "love", 10);
  EXPECT_EQ(love10.convArray[1], "Love, ten.");
  const ConvRecord other = readConvRecord(f, "love1", 1);
  EXPECT_EQ(other.convArray[1], "I am love1.");
}

TEST(ConvGrammar, AMissingNumberIsNotReadFromTheNextBlock) {
  // love1 has no conv10: the search stops at love's block.
  const ConvRecord r = readConvRecord(linesOf(kTwoKeys), "love1", 10);
  // A search that ran past the end of love1 would find love's conv10 and return "Love, ten." under
  // the wrong key.
  EXPECT_FALSE(r.found);
  EXPECT_FALSE(r.usable());
}

TEST(ConvGrammar, LinesSkipBlankLinesButKeepSpacesOnlyTexts) {
  // After the head values 2 and 0, the empty line and the line with only a tab are passed over.
  // The three spaces are a text, and the 0 after them is its code; if that line were dropped,
  // every later text and code would change places.
  const ConvRecord r = readConvRecord(linesOf("<a>\n<conv1>\n<lines>\n2\n0\n\n\t\n   \n0\nEnd.\n3\n</>\n<other>\n</>\n"),
                                      "a", 1);
  ASSERT_TRUE(r.usable());
  ASSERT_EQ(r.convArray.size(), 3u);
  EXPECT_EQ(r.convArray[1], "   ");
  EXPECT_EQ(r.mapArray[1], "0");
  EXPECT_EQ(r.convArray[2], "End.");
  EXPECT_EQ(r.mapArray[2], "3");
}

TEST(ConvGrammar, RecordSectionsGoWhereTheyBelong) {
  // One record holding each kind of section, with different values in each, so that an entry
  // stored in the wrong list shows up.
  const std::string text =
      "<garcia>\n\t<conv1>\n\t<lines>\n\t\t2\n\t\t0\n"
      "\t\tHi.\n\t\t4\n\t\t...\n\t\t5\n\t\tAnswer.\n\t\t11\n\t\tCut in!\n\t\t6\n\t\tAfter.\n\t\t3\n\t</>\n"
      "\t<questions>\n\t\tWho?\n\t\tBye.\n\t</>\n"
      "\t<atq>\n\t\t3\n\t\t0\n\t</>\n"
      "\t<qta>\n\t\t1\n\t\t3\n\t\t#\n\t\t1\n\t\t0\n\t\t-1\n\t\t--\n\t</>\n"
      "\t<crowd>\n\t\t1\n\t\t4\n\t\t4\n\t</>\n\ttypes\n\t\t0\n\t\t1\n\t\t9\n\t</>\n"
      "\t<reaction>\n\t\twhatever\n\t</>\n"
      "\t<animations>\n\t\t#\n\t\t4\n\t\tanim_noLamp\n\t</>\n"
      "\t<other>\n\t\t4\n\t\tserafim\n\t</>\n";
  const ConvRecord r = readConvRecord(linesOf(text), "garcia", 1);
  ASSERT_TRUE(r.usable());
  // Five texts plus the unused place at index 0.
  EXPECT_EQ(r.convArray.size(), 6u);
  EXPECT_EQ(r.questions.npc_questions, (std::vector<std::string>{"Who?", "Bye."}));
  EXPECT_EQ(r.questions.answer_to_question, (std::vector<std::string>{"3", "0"}));
  // The first two numbers of the table are its rows and its columns, and cells are addressed by
  // row, then column. The row between the markers is 1, 0, -1.
  EXPECT_EQ(r.questions.matrixWidth, 1);
  EXPECT_EQ(r.questions.matrixHeight, 3);
  EXPECT_EQ(r.questions.cell(0, 0), "1");
  EXPECT_EQ(r.questions.cell(0, 2), "-1");
  ASSERT_EQ(r.crowdList.size(), 3u);
  // Crowd indexes and types stand in two separate sections and are joined by position: the third
  // index, 4, meets the third type, 9. A repeated index keeps its own entry.
  EXPECT_EQ(r.crowdList[2].index, "4");
  EXPECT_EQ(r.crowdList[2].value, "9");
  ASSERT_EQ(r.animationList.size(), 1u);
  EXPECT_EQ(r.animationList[0].value, "anim_noLamp");
  // The section is read in pairs, so its two lines make one entry.
  EXPECT_EQ(r.otherSize, 1);
  EXPECT_EQ(r.otherNPCArray[0], "serafim");
}

TEST(ConvGrammar, MarkersCountOnlyFromTheSecondCharacter) {
  // In column 1 "#" is an entry of the question table and no cue marker.
  const std::string text =
      "<a>\n<conv1>\n<lines>\n2\n0\nHi.\n6\nBye.\n3\n</>\n"
      "<qta>\n1\n4\n\t#\n1\n#\n-2\n\t--\n</>\n"
      "<animations>\n#\n1\nanim_noLamp\n\t#\n1\nanim_toze_rising\n</>\n<other>\n</>\n";
  const ConvRecord r = readConvRecord(linesOf(text), "a", 1);
  // The table declares one row of four. The tabbed "#" opens the row, then 1, the "#" in column 1
  // and -2 fill its first three cells.
  EXPECT_EQ(r.questions.cell(0, 0), "1");
  EXPECT_EQ(r.questions.cell(0, 1), "#");
  EXPECT_EQ(r.questions.cell(0, 2), "-2");
  // The first cue starts with an unindented "#", so nothing opens it and anim_noLamp is left out.
  // Only the cue behind the tabbed marker is stored.
  ASSERT_EQ(r.animationList.size(), 1u);
  EXPECT_EQ(r.animationList[0].value, "anim_toze_rising");
}

TEST(ConvGrammar, ShortQuestionRowsLeaveEmptySlotsNotStaleIds) {
  const std::string text =
      "<a>\n<conv1>\n<lines>\n2\n0\nHi.\n4\n.\n5\n</>\n<qta>\n2\n4\n\t#\n1\n0\n\t--\n\t#\n2\n1\n2\n3\n\t--\n</>\n"
      "<other>\n</>\n";
  // Two rows of four are declared, but the first holds only 1 and 0. Its other cells must read
  // "-2", the value of an empty slot, and not the 2 and 3 of the row below.
  const ConvRecord r = readConvRecord(linesOf(text), "a", 1);
  EXPECT_EQ(r.questions.cell(0, 1), "0");
  EXPECT_EQ(r.questions.cell(0, 2), "-2");
  EXPECT_EQ(r.questions.cell(0, 3), "-2");
  // The count leaves out the key in the first cell: row one has one entry after its key, row two
  // has three.
  EXPECT_EQ(r.questions.rowEntries, (std::vector<int>{1, 3}));
  // Writes beyond the declared size are dropped, never out of the grid.
  EXPECT_EQ(r.questions.cell(5, 9), "-2");
}

TEST(ConvGrammar, QuestionTableCountsAreBoundedByWhatTheFileHolds) {
  // The counts a damaged file may carry: far too big, not finite, negative,
  // not a number. None may size the grid beyond the file or the menu.
  const char* counts[] = {"3000000000", "99999999999999999999", "1e300", "inf", "nan", "-5", "x", "2.7"};
  for (const char* c : counts) {
    SCOPED_TRACE(c);
    // The same damaged text stands for the row count and for the column count, so both limits are
    // tried with each value.
    const std::string text = std::string("<a>\n<conv1>\n<lines>\n2\n0\nHi.\n4\n</>\n<qta>\n") + c + "\n" + c +
                             "\n\t#\n1\n0\n\t--\n</>\n<other>\n</>\n";
    const ConvRecord r = readConvRecord(linesOf(text), "a", 1);
    EXPECT_TRUE(r.closed);
    const QuestionTable& q = r.questions;
    EXPECT_GE(q.matrixWidth, 0);
    // Six lines: the two counts, the opening marker, two cells and the closing marker.
    EXPECT_LE(q.matrixWidth, 6);  // the lines its section has
    EXPECT_LE(q.matrixHeight, 6);
    EXPECT_EQ(q.question_to_answer.size(), static_cast<size_t>(q.matrixWidth));
    // The declared count is kept apart from the grid, so it may be larger than the rows really
    // made but never smaller.
    EXPECT_GE(q.declaredRows, q.matrixWidth);
  }
  const ConvRecord huge = readConvRecord(
      linesOf("<a>\n<conv1>\n<lines>\n2\n0\nHi.\n4\n</>\n<qta>\n3000000000\n2\n\t#\n1\n0\n\t--\n</>\n<other>\n</>\n"), "a", 1);
  // 3000000000 does not fit a 32-bit int. The declared number survives unchanged while the grid
  // stays small, and the row that is present can still be read.
  EXPECT_EQ(huge.questions.declaredRows, 3000000000LL);
  EXPECT_EQ(huge.questions.cell(0, 1), "0");
  // Cut before its column count, a table has no grid, not rows without
  // cells; a second table replaces the first whole.
  const char* cut[] = {"<a>\n<conv1>\n<qta>\n2\n</>\n<other>\n</>\n",
                       "<a>\n<conv1>\n<qta>\n2\n3\n</>\n<qta>\n1\n</>\n<other>\n</>\n"};
  for (const char* text : cut) {
    SCOPED_TRACE(text);
    const QuestionTable q = readConvRecord(linesOf(text), "a", 1).questions;
    // In the second text a full 2 by 3 size comes first, but the later table has no column count
    // and leaves nothing of it behind.
    EXPECT_EQ(q.matrixWidth, 0);
    EXPECT_TRUE(q.question_to_answer.empty());
    // "-2" is the filler for empty cells, so looking it up as a row key must not hit a row that
    // has no contents.
    EXPECT_EQ(q.findRow("-2"), -1);
  }
}

TEST(ConvGrammar, EmptyCrowdAndOtherSections) {
  const std::string text =
      "<a>\n<conv1>\n<lines>\n2\n0\nHi.\n3\n</>\n<crowd>\n</>\ntypes\n0\n</>\n<other>\n</>\n"
      "<conv2>\n<lines>\n2\n0\nTwo.\n3\n</>\n<other>\n</>\n";
  // The type 0 has no crowd index to pair with, so it must not make an entry of its own.
  const ConvRecord r = readConvRecord(linesOf(text), "a", 1);
  EXPECT_TRUE(r.usable());
  EXPECT_TRUE(r.crowdList.empty());
  EXPECT_EQ(r.otherSize, 0);
  EXPECT_EQ(r.convArray.size(), 2u);  // the next record is not read
}

// The tag look-up of a read file finds what a scan of the lines with
// holdsTag finds, for every tag and start line.
TEST(ConvGrammar, TheTagLookUpAgreesWithALineByLineScan) {
  // Awkward lines on purpose: tags inside other text, doubled, nested, split over two lines, with
  // a space after the bracket, two on one line, and keys that are prefixes of others. An index
  // that took only the first tag of a line would differ from the scan here.
  const DataLines f = linesOf(
      "<love1>\n"
      "\t<conv12>\n"
      "x<love>y\n"
      "<<love>\n"
      "< love>\n"
      "<conv1><conv1>\n"
      "\t\t</>\n"
      "<love\n"
      "love>\n"
      "<a<b>\n"
      "<garcia>\n"
      "\t<conv1>\n"
      "\t<lines>  </>\n"
      "<toze1>\n");
  const char* tags[] = {"<love>", "<love1>", "<conv1>", "<conv12>", "</>", "< love>", "<a<b>",
                        "<b>",    "<garcia>", "<lines>", "<toze>", "<toze1>", "love>", "<love", ""};
  for (const char* tag : tags) {
    // The start may equal the number of lines. Both searches then return that number, which is
    // also their answer when the tag does not occur.
    for (size_t from = 0; from <= f.size(); ++from) {
      size_t scan = from;
      while (scan < f.size() && !holdsTag(f.at(scan), tag)) ++scan;
      EXPECT_EQ(f.findTag(tag, from), scan) << tag << " from " << from;
    }
  }
  // Here the search starts one line later than the line given, so a block tag on that line itself
  // is not the answer.
  for (size_t after = 0; after < f.size(); ++after) {
    size_t scan = after + 1;
    while (scan < f.size() && !isBlockTag(f.at(scan))) ++scan;
    EXPECT_EQ(f.nextBlock(after), scan) << after;
  }
}

TEST(ConvGrammar, ARecordWithoutOtherStopsAtTheNextRecord) {
  const std::string text =
      "<a>\n<conv1>\n<lines>\n2\n0\nFirst.\n3\n</>\n"
      "<conv2>\n<lines>\n2\n0\nSecond.\n0\nMore.\n3\n</>\n<other>\n</>\n";
  // Without its closing section the record runs into conv2. The reader stops there and keeps what
  // it has, but reports it as not closed, and a record that is found yet not closed does not count
  // as usable.
  const ConvRecord r = readConvRecord(linesOf(text), "a", 1);
  EXPECT_TRUE(r.found);
  EXPECT_FALSE(r.closed);
  EXPECT_FALSE(r.usable());
  EXPECT_EQ(r.convArray.size(), 2u);  // conv2's lines were not added
}

TEST(ConvGrammar, CrlfFilesWithAByteOrderMarkReadLikeLfFiles) {
  testsupport::TempDir dir;
  // The byte order mark sits directly before the first tag, and each line ends with a carriage
  // return that would otherwise stay on the codes, making "3" compare unequal.
  dir.write("c.qvd.gm", "\xEF\xBB\xBF<a>\r\n<conv1>\r\n<lines>\r\n2\r\n0\r\nHi.\r\n3\r\n</>\r\n<other>\r\n</>\r\n");
  const ConvRecord r = readConvRecord(readDataLines(dir.file("c.qvd.gm")), "a", 1);
  ASSERT_TRUE(r.usable());
  EXPECT_EQ(r.mapArray[1], "3");
  // A missing file is reported through ok.
  EXPECT_FALSE(readDataLines(dir.file("missing.qvd.gm")).ok);
}

TEST(ConvGrammar, FileChoiceByKeyRoomActAndQuest) {
  // Each row gives the inputs and then the expected file, key and number. The room can override
  // the act's file, and a quest takes its own file in place of the act's. In the alley the key
  // also changes to tablet and the number to 0.
  struct Case {
    std::string key;
    int quest, questNumber, act;
    std::string room, file, readKey;
    int number;
  } cases[] = {
      {"marisa", 0, -1, 3, "rm_restaurant", "misc_PT.qvd.gm", "marisa", 4},
      {"garcia", 0, -1, 2, "rm_dlcAlley", "misc_PT.qvd.gm", "tablet", 0},
      {"garcia", 1, 2, 2, "rm_police", "qsts/PT/qst2_PT.qvd.gm", "garcia", 4},
      {"love", 0, -1, 2, "rm_hotelLobby", "convs/PT/cvs22_PT.qvd.gm", "love", 4},
      {"love", 0, -1, 3, "set01", "convs/PT/cvs3_PT.qvd.gm", "love", 4},
      {"garcia", 0, -1, 2, "rm_police", "convs/PT/cvs2_PT.qvd.gm", "garcia", 4},
  };
  for (const Case& c : cases) {
    // Every case asks for conversation 4, so any other number in the result was set by the choice
    // itself.
    const ConvSource s = conversationSource(c.key, 4, c.quest, c.questNumber, c.act, c.room, "PT");
    EXPECT_EQ(s.file, c.file) << c.key << " " << c.room;
    EXPECT_EQ(s.key, c.readKey);
    EXPECT_EQ(s.number, c.number);
  }
}

TEST(ConvTexts, ItemTextsKeepTheFirstRecordAndSkipNonOpeners) {
  // The four lines after the key are taken by position as look, over, desc and bad. The blank line
  // therefore counts, leaving look empty and "Knife" in over. The second knife record changes none
  // of these.
  const ItemTexts t = readItemTexts(linesOf(
      "<item>\n\tknife\n\t\n\tKnife\n\tSharp.\n\tNo.\n</>\n"
      "<item>\n\tknife\n\tSecond look.\n\tX\n\tY\n\tZ\n</>\n"
      "<a/b>\n\tnotAKey\n\t1\n\t2\n\t3\n\t4\n"));
  EXPECT_EQ(t.keys, (std::vector<std::string>{"knife"}));
  EXPECT_EQ(t.items_look.at("knife"), "");
  EXPECT_EQ(t.items_over.at("knife"), "Knife");
  EXPECT_EQ(t.items_desc.at("knife"), "Sharp.");
  EXPECT_EQ(t.items_bad.at("knife"), "No.");
}

TEST(ConvTexts, PhraseHeadersTakeTheFirstKeyInOrder) {
  // The first header names both bob and kid, yet yields a single list under bob. Its count covers
  // the lines up to the "--" and leaves the header out.
  const DataLines f = linesOf(
      "#bob and kid\n\tOne.\n\tTwo.\n--\n#toze\n\tA.\n--\n"
      "<marisa>\n<conv1>\n<lines>\n2\n0\nA #tony line inside a record.\n3\n</>\n<other>\n</>\n");
  const std::vector<PhraseHeader> h = findPhraseHeaders(f);
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[0].key, "bob");
  EXPECT_EQ(h[0].count, 2u);
  EXPECT_EQ(h[1].key, "toze");
  EXPECT_EQ(h[1].count, 1u);
  // A header inside a conversation record starts a list there, which runs
  // to the end of the file (the data checker reports it).
  EXPECT_EQ(h[2].key, "tony");
  // The four lines after the header are the code 3, the closing tag, the other tag and its closing
  // tag.
  EXPECT_EQ(h[2].count, 4u);
}

TEST(ConvTexts, TaxiRemarksAndTheRobotsBlock) {
  const DataLines f = linesOf(
      "<taxi>\n\tOne remark.\n\tTwo remarks.\n</>\n<bot>\n<empty>\n\tEmpty pockets.\n</>\n<null>\n\tNot ready.\n</>\n"
      "<jokes>\n\tJoke one.\n\tJoke two.\n</>\n");
  EXPECT_EQ(readTaxiPhrases(f), (std::vector<std::string>{"One remark.", "Two remarks."}));
  const BotPhrases b = readBotPhrases(f);
  ASSERT_TRUE(b.found);
  EXPECT_EQ(b.emptyInventory, "Empty pockets.");
  EXPECT_EQ(b.nullInterview, "Not ready.");
  EXPECT_EQ(b.jokes, (std::vector<std::string>{"Joke one.", "Joke two."}));

  // A block without the inner tags still counts as found, and its plain lines must not be taken
  // for jokes.
  const BotPhrases none = readBotPhrases(linesOf("<taxi>\n</>\n<bot>\n1\n2\n3\n4\n5\n6\n7\n</>\n"));
  EXPECT_TRUE(none.found);
  EXPECT_TRUE(none.jokes.empty());
  // The search for the block starts at the second line.
  EXPECT_FALSE(readBotPhrases(linesOf("<bot>\n")).found);
}
