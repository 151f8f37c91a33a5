/*
 * Reads conversation records out of tagged text lines and lists which records a file holds. A
 * reader finds the block and record tags, then hands each section to its loader, which fills the
 * record and returns the index where it stopped, normally the closing line, so that the caller's
 * loop steps past it. Sections cut short keep what was complete instead of failing, and the found
 * and closed flags tell the caller how far reading got. Lookups outside a record's data return a
 * fixed "-2" or an empty string.
 */
#include "conversation/conv_record.h"

#include <algorithm>
#include <cctype>

#include "runtime/text.h"

namespace velsor {

namespace {

// The lookups return these two by reference, so they have to outlive every call.
const std::string kNoCell = "-2";
const std::string kEmpty;

// A count as written: 0 for no number or a negative one, and saturated far
// below where a whole number would overflow.
constexpr long long kCountCeiling = 1LL << 40;
// The ceiling is tested before the cast because converting a double too large for long long is
// undefined. A fraction is cut off: 2.9 gives 2.
long long countFrom(const std::string& line) {
  double v = 0;
  // Written as !(v > 0) so that a NaN counts as no number too; v <= 0 would let it through.
  if (!rt::parseReal(clean_string(line, 0), v) || !(v > 0)) return 0;
  if (v >= static_cast<double>(kCountCeiling)) return kCountCeiling;
  return static_cast<long long>(v);
}

// A count cut to a bound.
int boundedCount(long long declared, long long bound) { return static_cast<int>(std::min(declared, bound)); }

}  // namespace

const std::string& QuestionTable::cell(int row, int col) const {
  if (row < 0 || row >= static_cast<int>(question_to_answer.size())) return kNoCell;
  const auto& r = question_to_answer[row];
  if (col < 0 || col >= static_cast<int>(r.size())) return kNoCell;
  return r[col];
}

// Despite its name, matrixWidth is the number of rows. A row whose key was never written holds
// "-2" in column 0, so a search for "-2" finds such a row.
int QuestionTable::findRow(const std::string& key) const {
  for (int r = 0; r < matrixWidth; ++r)
    if (cell(r, 0) == key) return r;
  return -1;
}

const std::string& QuestionTable::question(int id) const {
  if (id < 0 || id >= static_cast<int>(npc_questions.size())) return kEmpty;
  return npc_questions[id];
}

const std::string& ConvRecord::codeAt(int k) const {
  if (k < 0 || k >= static_cast<int>(mapArray.size())) return kEmpty;
  return mapArray[k];
}

const std::string& ConvRecord::lineAt(int k) const {
  if (k < 0 || k >= static_cast<int>(convArray.size())) return kEmpty;
  return convArray[k];
}

// --- Section readers -------------------------------------------------------------------

size_t loadLines(const DataLines& f, size_t i, ConvRecord& r) {
  const size_t n = f.size();
  // Lines come in pairs, a text and then its code. Empty lines are skipped only where a text is
  // expected; straight after a text, an empty line is taken as its code. Both arrays grow
  // together, so index k means the same line in each.
  while (i < n && !holdsClose(f.at(i))) {
    std::string text = clean_string(f.at(i), 1);
    if (!text.empty()) {
      ++i;
      // A text whose code line is missing ends the section there.
      if (i >= n || holdsClose(f.at(i))) {
        r.convArray.push_back(std::move(text));
        r.mapArray.push_back("");
        return std::min(i, n);
      }
      r.convArray.push_back(std::move(text));
      r.mapArray.push_back(clean_string(f.at(i), 0));
    }
    ++i;
  }
  return i;
}

size_t loadQuestions(const DataLines& f, size_t i, ConvRecord& r) {
  // Empty lines are stored as well, because a question's id is its position in the list: dropping
  // one would shift the ids after it. The answer list below works the same way.
  for (; i < f.size() && !holdsClose(f.at(i)); ++i) r.questions.npc_questions.push_back(clean_string(f.at(i), 1));
  return i;
}

size_t loadATQ(const DataLines& f, size_t i, ConvRecord& r) {
  for (; i < f.size() && !holdsClose(f.at(i)); ++i)
    r.questions.answer_to_question.push_back(clean_string(f.at(i), 0));
  return i;
}

size_t loadQTA(const DataLines& f, size_t i, ConvRecord& r) {
  const size_t n = f.size();
  if (i >= n || holdsClose(clean_string(f.at(i), 0))) return std::min(i, n);
  QuestionTable& q = r.questions;
  // A second table in one record takes the first one's place whole.
  q.question_to_answer.clear();
  q.rowEntries.clear();
  q.matrixWidth = q.matrixHeight = 0;
  q.declaredColumns = 0;
  q.declaredRows = countFrom(f.at(i));
  // No grid can have more rows or columns than its section has lines.
  size_t close = i;
  while (close < n && !holdsClose(f.at(close))) ++close;
  const long long left = static_cast<long long>(close - i);
  ++i;
  // A table cut short before its column count has no grid at all.
  if (i >= n || holdsClose(f.at(i))) return std::min(i, n);
  q.matrixWidth = boundedCount(q.declaredRows, std::min<long long>(kMaxMenuRows, left));
  q.declaredColumns = countFrom(f.at(i));
  q.matrixHeight = boundedCount(q.declaredColumns, std::min<long long>(kMaxMenuColumns, left));
  ++i;
  q.question_to_answer.assign(q.matrixWidth, std::vector<std::string>(q.matrixHeight, "-2"));
  q.rowEntries.assign(1, 0);
  // Entries outside the grid are dropped without stopping the read. They still count in
  // rowEntries, so a row can report more entries than the grid holds.
  auto put = [&](int row, int col, std::string v) {
    if (row < q.matrixWidth && col < q.matrixHeight) q.question_to_answer[row][col] = std::move(v);
  };
  int row = 0, col = 1;
  for (; i < n && !holdsClose(f.at(i)); ++i) {
    const std::string& raw = f.at(i);
    if (isMarker(raw, "#")) {
      ++i;
      if (i >= n || holdsClose(f.at(i))) break;
      put(row, 0, clean_string(f.at(i), 0));
    } else if (isMarker(raw, "--")) {
      ++row;
      col = 1;
      // Only rows 0 to 255 get a count; the size test further down skips the entries of later
      // rows, so a long run of "--" cannot grow the list.
      if (row < kMaxMenuRows * 4) q.rowEntries.resize(row + 1, 0);
    } else {
      put(row, col, clean_string(raw, 0));
      ++col;
      if (row < static_cast<int>(q.rowEntries.size())) ++q.rowEntries[row];
    }
  }
  // A last row closed by its "--" leaves an empty count behind it.
  if (!q.rowEntries.empty() && q.rowEntries.back() == 0) q.rowEntries.pop_back();
  return std::min(i, n);
}

size_t loadCrowd(const DataLines& f, size_t i, ConvRecord& r) {
  const size_t n = f.size();
  // An empty index list ends the section here, and the types after it are not read.
  if (i >= n || holdsClose(f.at(i))) return std::min(i, n);
  std::vector<std::string> indices, types;
  for (; i < n && !holdsClose(f.at(i)); ++i) indices.push_back(clean_string(f.at(i), 0));
  if (i >= n) return n;
  i += 2;  // the closing line of the indices, then the one separator line
  for (; i < n && !holdsClose(f.at(i)); ++i) types.push_back(clean_string(f.at(i), 0));
  // An index without a type has no cue.
  for (size_t k = 0; k < indices.size() && k < types.size(); ++k) r.crowdList.push_back({indices[k], types[k]});
  // When the indices' closing line is the file's last line, the jump of two leaves i at n + 1,
  // hence the cut to n.
  return std::min(i, n);
}

size_t loadAnimations(const DataLines& f, size_t i, ConvRecord& r) {
  const size_t n = f.size();
  // A second animation section replaces the first, whereas crowd cues from several sections add
  // up.
  r.animationList.clear();
  for (; i < n && !holdsClose(f.at(i)); ++i) {
    if (!isMarker(f.at(i), "#")) continue;
    if (i + 1 >= n || holdsClose(f.at(i + 1))) return std::min(i + 1, n);
    if (i + 2 >= n || holdsClose(f.at(i + 2))) return std::min(i + 2, n);
    r.animationList.push_back({clean_string(f.at(i + 1), 0), clean_string(f.at(i + 2), 0)});
    // Stops on the value line, the third of the entry; the loop's ++i then moves on to the line
    // after it.
    i += 2;
  }
  return std::min(i, n);
}

size_t loadOther(const DataLines& f, size_t i, ConvRecord& r) {
  const size_t n = f.size();
  while (i < n && !holdsClose(f.at(i))) {
    if (!clean_string(f.at(i), 1).empty()) {
      std::string index = clean_string(f.at(i), 0);
      ++i;
      // Nothing is stored until the second line of the pair is known, so an id without a partner
      // is dropped and both arrays keep the same length.
      if (i >= n || holdsClose(f.at(i))) break;
      r.otherIDArray.push_back(std::move(index));
      r.otherNPCArray.push_back(clean_string(f.at(i), 0));
    }
    ++i;
  }
  r.otherSize = static_cast<int>(r.otherIDArray.size());
  return std::min(i, n);
}

// --- Records ------------------------------------------------------------------------------

ConvRecord readConvRecord(const DataLines& f, const std::string& key, int number) {
  ConvRecord r;
  r.fileRead = f.ok;
  if (!f.ok || key.empty()) return r;
  const std::string charTag = "<" + key + ">";
  const std::string convTag = "<conv" + std::to_string(number) + ">";
  const size_t n = f.size();
  const size_t blockLine = f.findTag(charTag);
  if (blockLine >= n) return r;
  // This search can run past the end of the character's block. If garcia has no conv7 but the next
  // character does, it finds that one's tag, and the nextBlock test below refuses it.
  size_t i = f.findTag(convTag, blockLine);
  if (i >= n) return r;
  // The next character's block comes first: this one lacks the number.
  if (f.nextBlock(blockLine) < i) return r;
  r.found = true;
  // Kept so that the record's own tag line is not taken for the start of the next record in the
  // last test of the loop.
  const size_t recordLine = i;
  r.firstLine = i;
  for (; i < n; ++i) {
    r.lastLine = i;
    const std::string& line = f.at(i);
    if (holdsTag(line, "<questions>")) {
      i = loadQuestions(f, i + 1, r);
    } else if (holdsTag(line, "<atq>")) {
      i = loadATQ(f, i + 1, r);
    } else if (holdsTag(line, "<qta>")) {
      i = loadQTA(f, i + 1, r);
    } else if (holdsTag(line, "<lines>")) {
      i = loadLines(f, i + 1, r);
    } else if (holdsTag(line, "<crowd>")) {
      i = loadCrowd(f, i + 1, r);
    } else if (holdsTag(line, "<reaction>")) {
      // Recognised and skipped: its lines are only looked at for tags.
    } else if (holdsTag(line, "<animations>")) {
      i = loadAnimations(f, i + 1, r);
    } else if (holdsTag(line, "<other>")) {
      r.lastLine = loadOther(f, i + 1, r);
      // Set once the "<other>" tag is reached, even if the file ends inside that section; lastLine
      // is then the file's line count.
      r.closed = true;
      break;
    } else if (i > recordLine && (isConvTag(clean_string(line, 0)) || isBlockTag(line))) {
      // Ran into the next record without an "<other>" section.
      break;
    }
  }
  return r;
}

ConvRecord readItemConvRecord(const DataLines& f, const std::string& blockTag, const std::string& key) {
  ConvRecord r;
  r.fileRead = f.ok;
  if (!f.ok || key.empty()) return r;
  const std::string objTag = "<" + key + ">";
  const size_t n = f.size();
  size_t i = f.findTag(objTag, f.findTag(blockTag));
  if (i >= n) return r;
  const size_t objLine = i;
  for (; i < n; ++i) {
    if (holdsTag(f.at(i), "<lines>")) {
      loadLines(f, i + 1, r);
      r.found = true;
      // Object records end with their lines and need no "<other>" section, so closed is set here
      // to let usable() accept them.
      r.closed = true;
      return r;
    }
    // The next object: this one has no lines.
    if (i > objLine && isBlockTag(f.at(i))) return r;
  }
  return r;
}

std::vector<RecordName> listConvRecords(const DataLines& f) {
  std::vector<RecordName> out;
  std::string block;
  for (size_t i = 0; i < f.size(); ++i) {
    const std::string s = clean_string(f.at(i), 0);
    if (isBlockTag(f.at(i))) {
      block = s.substr(1, s.size() - 2);
    } else if (isConvTag(s)) {
      // For "<conv12>", 8 characters long, this takes 2 characters from position 5, "12". It
      // relies on isConvTag having accepted only tags with a number there, since std::stoi throws
      // on anything else.
      out.push_back({block, std::stoi(s.substr(5, s.size() - 6)), i});
    }
  }
  return out;
}

std::vector<ItemRecordName> listItemConvRecords(const DataLines& f) {
  std::vector<ItemRecordName> out;
  std::string block;
  for (size_t i = 0; i < f.size(); ++i) {
    if (!isBlockTag(f.at(i))) continue;
    const std::string s = clean_string(f.at(i), 0);
    const std::string name = s.substr(1, s.size() - 2);
    // Only "act" plus a single digit counts as a block: "act2" does, while "act10" would be listed
    // as an object. The cast is needed because std::isdigit is undefined for negative char values.
    const bool actBlock = name.size() == 4 && name.compare(0, 3, "act") == 0 && std::isdigit(static_cast<unsigned char>(name[3]));
    if (actBlock || name == "all")
      block = name;
    else
      out.push_back({block, name, i});
  }
  return out;
}

}  // namespace velsor
