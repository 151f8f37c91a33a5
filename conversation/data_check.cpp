/*
 * Checks the game's data files under one root folder, in both languages, and returns the findings
 * as text, one string each. `checkDataFiles` drives the work: it goes through the files by kind,
 * and each kind has a check that reads the file and appends to one shared `Report`. The
 * conversation, object and interview checks also build a skeleton of each record, its structure
 * without the texts, which `compareLanguages` sets against the other language. The rule tables
 * near the end list the records the story can start and the codes they may end with;
 * `checkStoryRules` tests the files against them.
 */
#include "conversation/data_check.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "conversation/conv_record.h"
#include "conversation/item_conv.h"
#include "conversation/item_keys.h"
#include "conversation/texts.h"
#include "conversation/uniconv.h"
#include "interview/evidence.h"
#include "interview/interview_data.h"
#include "runtime/text.h"
#include "standup/jokes.h"

namespace velsor {

namespace {

// Findings keep the order in which the checks run. The list is open to callers because the joke
// check returns finished messages, which are appended without a file prefix.
class Report {
 public:
  void add(const std::string& file, const std::string& what) { out.push_back(file + ": " + what); }
  std::vector<std::string> out;
};

// A plain decimal without sign or leading zeros.
bool plainIndex(const std::string& s, int& v) {
  // Six digits at most keep `std::stoi` within the range of int. "0" and "12" pass; "", "-1" and
  // "07" fail and leave `v` untouched. Leading zeros are refused because indexes are elsewhere
  // matched as text against `std::to_string`, where "07" would not equal "7".
  if (s.empty() || s.size() > 6) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  if (s.size() > 1 && s[0] == '0') return false;
  v = std::stoi(s);
  return true;
}

// Code 4 is not an end code, since it opens a menu; a check that accepts a menu as the last line
// has to name it separately.
bool isEndCode(const std::string& c) { return c == "3" || c == "5" || c == "9" || c == "10"; }

// The biggest balloon holds five wrapped lines of text: about this many
// characters.
constexpr size_t kBalloonChars = 170;

// In UTF-8, every byte after the first of a character has the form 10xxxxxx. Leaving those out
// counts characters rather than bytes: "Tozé" takes five bytes and counts as 4. Without this,
// accented Portuguese text would seem longer than it shows.
size_t characters(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string tooLong(int k, const std::string& text) {
  return "line " + std::to_string(k) + " holds " + std::to_string(characters(text)) +
         " characters, more than the biggest balloon shows (" + std::to_string(kBalloonChars) + ")";
}

bool known(const std::vector<std::string>& keys, const std::string& k) {
  return std::find(keys.begin(), keys.end(), k) != keys.end();
}

// The result, such as "<bot> <conv3>", serves both as the label in messages and as the map key by
// which the two languages are paired, so it must hold nothing that depends on the language.
std::string recordName(const std::string& key, int number) { return "<" + key + "> <conv" + std::to_string(number) + ">"; }

// What must be the same in both languages: everything but the texts.
std::string skeleton(const ConvRecord& r) {
  std::ostringstream s;
  s << "lines " << r.convArray.size() << "; opener " << (r.convArray.empty() ? "" : r.convArray[0]) << "; codes";
  for (size_t k = 1; k < r.mapArray.size(); ++k) s << ' ' << r.mapArray[k];
  s << "; crowd";
  for (const CuePair& c : r.crowdList) s << ' ' << c.index << '=' << c.value;
  s << "; animations";
  for (const CuePair& c : r.animationList) s << ' ' << c.index << '=' << c.value;
  s << "; other";
  // The speaker names may be fewer than the speaker indexes; a missing name is written as empty,
  // so the lack shows up as a difference.
  for (size_t k = 0; k < r.otherIDArray.size(); ++k)
    s << ' ' << r.otherIDArray[k] << '=' << (k < r.otherNPCArray.size() ? r.otherNPCArray[k] : "");
  const QuestionTable& q = r.questions;
  s << "; questions " << q.npc_questions.size() << "; answers";
  for (const std::string& a : q.answer_to_question) s << ' ' << a;
  s << "; menu " << q.matrixWidth << 'x' << q.matrixHeight;
  for (const auto& row : q.question_to_answer) {
    s << " |";
    for (const std::string& c : row) s << ' ' << c;
  }
  return s.str();
}

// --- One conversation record ----------------------------------------------------------------

void checkConvRecord(Report& rep, const std::string& file, const std::string& name, const ConvRecord& r,
                     bool questFileRecord) {
  // Checks one record on its own, without the other language. A record that is not found or has no
  // lines ends the check at once, because the later tests index its lines. Other faults are
  // collected and the check goes on, so one run shows as many of them as possible.
  auto bad = [&](const std::string& what) { rep.add(file, name + ": " + what); };
  if (!r.found) {
    bad("the record cannot be found in its character's block");
    return;
  }
  if (!r.closed) bad("the record has no closing <other> section");
  // Index 0 holds the opener and lines run from 1 to n - 1, hence at least two entries. The code
  // is read from `mapArray` at the same index as the text, so both arrays must run in parallel.
  const int n = static_cast<int>(r.convArray.size());
  if (n < 2) {
    bad("the record has no lines");
    return;
  }
  if (r.convArray[0].empty()) bad("the opener is empty");
  const QuestionTable& q = r.questions;
  auto inside = [&](int k) { return k >= 1 && k < n; };
  for (int k = 1; k < n; ++k) {
    const std::string& c = r.mapArray[k];
    const std::string at = "line " + std::to_string(k);
    if (characters(r.convArray[k]) > kBalloonChars) bad(tooLong(k, r.convArray[k]));
    LineCode code;
    // An unknown code ends the tests for this line only, because the ones below depend on the
    // parsed value.
    if (!parseLineCode(c, code)) {
      bad(at + ": unknown action code \"" + c + "\"");
      continue;
    }
    if (code == LineCode::taxiMenu) bad(at + ": code 7 belongs to the taxi driver only");
    if (code == LineCode::endToPartner && questFileRecord) bad(at + ": code 9 in a quest conversation");
    const bool leadsOn = code == LineCode::verrinSpeaks || code == LineCode::botSpeaks ||
                         code == LineCode::partnerSpeaks || code == LineCode::phoneSpeaks ||
                         code == LineCode::otherSpeaks || code == LineCode::playAnimation;
    if (leadsOn && !inside(k + 1)) bad(at + ": code " + c + " leads past the last line");
    // The menu finds its row through the number of the line that opens it, written as text.
    if (code == LineCode::questionMenu && q.findRow(std::to_string(k)) < 0)
      bad(at + ": code 4 but no question-table row keyed " + std::to_string(k));
    // The cue is looked up under the number of the code 6 line itself. The cue section further
    // down makes the opposite test, that each cue sits on a line with code 6; together they pair
    // the two.
    if (code == LineCode::playAnimation) {
      bool found = false;
      for (const CuePair& a : r.animationList)
        if (a.index == std::to_string(k)) found = true;
      if (!found) bad(at + ": code 6 but no animation cue for line " + std::to_string(k));
    }
    if (code == LineCode::otherSpeaks) {
      bool found = false;
      for (size_t o = 0; o < r.otherIDArray.size(); ++o)
        if (r.otherIDArray[o] == std::to_string(k + 1)) found = true;
      if (!found) bad(at + ": code 11 but no other speaker for line " + std::to_string(k + 1));
    }
  }
  // A menu may stand last, since the conversation then goes on through its answers.
  const std::string& last = r.mapArray[n - 1];
  if (!isEndCode(last) && last != "4") bad("the last line's code \"" + last + "\" does not end the conversation");

  // Answers: every question a menu offers needs an answer line of the
  // record (the entry at the exit's index is only a placeholder).
  std::set<int> asked;
  // In the question table `matrixWidth` counts the rows and `matrixHeight` the columns, the key in
  // column 0 included. Question ids therefore start at column 1. The special entries "-1" and "-2"
  // are not plain indexes and drop out here, and the set makes a question offered in several rows
  // be judged once.
  for (int row = 0; row < q.matrixWidth; ++row)
    for (int col = 1; col < q.matrixHeight; ++col) {
      int id = 0;
      if (plainIndex(q.cell(row, col), id)) asked.insert(id);
    }
  for (int id : asked) {
    int line = 0;
    // An id beyond the answer table becomes an empty text, which `plainIndex` refuses, so it is
    // reported by the same message as an answer pointing outside the record.
    const std::string a = id < static_cast<int>(q.answer_to_question.size()) ? q.answer_to_question[id] : "";
    if (!plainIndex(a, line) || !inside(line))
      bad("answer of question " + std::to_string(id) + " (\"" + a + "\") is no line of the record");
  }
  // Menu grid.
  if (q.declaredRows > q.matrixWidth)
    bad("the question table declares " + std::to_string(q.declaredRows) + " rows, more than the menu holds (" +
        std::to_string(q.matrixWidth) + ")");
  if (q.declaredColumns > q.matrixHeight)
    bad("the question table declares " + std::to_string(q.declaredColumns) + " columns, more than the menu holds (" +
        std::to_string(q.matrixHeight) + ")");
  // A record without a question table skips the grid tests. One with only stray entries still
  // enters, so that a table declared with no rows is not passed over.
  if (q.matrixWidth > 0 || !q.question_to_answer.empty()) {
    if (static_cast<long long>(q.rowEntries.size()) != q.declaredRows)
      bad("the question table declares " + std::to_string(q.declaredRows) + " rows and holds " +
          std::to_string(q.rowEntries.size()));
    // Two columns are the least a menu can have: the row's key and one entry.
    if (q.matrixHeight < 2) bad("the question table has no columns");
    for (int row = 0; row < q.matrixWidth; ++row) {
      const std::string rn = "question-table row " + std::to_string(row);
      int key = 0;
      // The order of the tests matters: the key is parsed, then checked against the record's
      // lines, and only then used as an index into the codes.
      if (!plainIndex(q.cell(row, 0), key) || !inside(key) || r.mapArray[key] != "4")
        bad(rn + ": its key \"" + q.cell(row, 0) + "\" is no line with code 4");
      // `rowEntries` leaves out the key, so a full row has one entry fewer than the grid has
      // columns.
      if (row < static_cast<int>(q.rowEntries.size()) && q.rowEntries[row] != q.matrixHeight - 1)
        bad(rn + ": holds " + std::to_string(q.rowEntries[row]) + " entries, not " + std::to_string(q.matrixHeight - 1));
      // A row must offer a way out: either an exit entry, or an answer whose line has a code other
      // than 3. If all its answers end with code 3 and there is no "-1", the row is reported.
      bool exit = false, leaves = false;
      for (int col = 1; col < q.matrixHeight; ++col) {
        const std::string& e = q.cell(row, col);
        // "-2" marks a cell that offers nothing; it is passed over without counting as an exit.
        if (e == "-2") continue;
        if (e == "-1") {
          exit = true;
          // The exit's text is taken from the question at the index of the row's last entry. With
          // 5 columns, that is the key and four entries, it is question 3, so at least four
          // question texts are needed.
          if (q.matrixHeight - 2 >= static_cast<int>(q.npc_questions.size()))
            bad(rn + ": the exit has no text at question " + std::to_string(q.matrixHeight - 2));
          continue;
        }
        int id = 0;
        // The id must lie within both tables: the first gives the text on the menu, the second the
        // line that answers it, and the second is indexed just below.
        if (!plainIndex(e, id) || id >= static_cast<int>(q.npc_questions.size()) ||
            id >= static_cast<int>(q.answer_to_question.size())) {
          bad(rn + ": entry \"" + e + "\" is no question with an answer");
          continue;
        }
        int line = 0;
        if (plainIndex(q.answer_to_question[id], line) && inside(line) && r.mapArray[line] != "3") leaves = true;
      }
      if (!exit && !leaves) bad(rn + ": no exit and no answer that moves on");
    }
  }
  // Cues and other speakers.
  for (const CuePair& c : r.crowdList) {
    int line = 0, type = 0;
    if (!plainIndex(c.index, line) || !inside(line)) bad("crowd cue at \"" + c.index + "\" is no line of the record");
    // The accepted types are those that `fireCrowdCue` and the strip have a branch for: 0 to 3 for
    // the audience, 5 to 10 for the characters. Type 4 is passed to the strip but has no sprite or
    // sound there.
    if (!plainIndex(c.value, type) || type > 10 || type == 4) bad("crowd cue type \"" + c.value + "\" is unknown");
  }
  for (const CuePair& a : r.animationList) {
    int line = 0, next = 0;
    if (!plainIndex(a.index, line) || !inside(line) || r.mapArray[line] != "6")
      bad("animation cue at \"" + a.index + "\" is no line with code 6");
    // Only the result of the lookup counts here, telling whether the cue's name is known.
    if (!animationCueNext(a.value, next)) bad("animation cue \"" + a.value + "\" is unknown");
  }
  for (size_t o = 0; o < r.otherIDArray.size(); ++o) {
    int line = 0;
    if (!plainIndex(r.otherIDArray[o], line) || !inside(line) || r.mapArray[line - 1] != "11")
      bad("other speaker at \"" + r.otherIDArray[o] + "\" is no line after a code 11");
    const std::string who = o < r.otherNPCArray.size() ? r.otherNPCArray[o] : "";
    if (!known(otherSpeakerKeys(), who)) bad("other speaker \"" + who + "\" is no speaker the game knows");
  }
}

// --- Conversation files ------------------------------------------------------------------------

struct FileRecords {
  // `ok` tells an unreadable file from a file without records. The caller compares languages only
  // when both are set, so a missing file is reported once and not again for each of its records.
  bool ok = false;
  std::map<std::string, std::string> skeletons;  // record name -> skeleton
};

// Lists the records first, then reads each by character and number. A repeated name is reported
// and skipped, because the lookup goes by that name and could not tell the two apart. Records with
// faults still get a skeleton, so they are compared with the other language as well.
FileRecords checkConvFile(Report& rep, const std::string& root, const std::string& rel, bool quest) {
  FileRecords out;
  const DataLines f = readDataLines(root + "/" + rel);
  if (!f.ok) {
    rep.add(rel, "missing or unreadable");
    return out;
  }
  out.ok = true;
  for (const RecordName& name : listConvRecords(f)) {
    const std::string rn = recordName(name.key, name.number);
    if (name.key.empty()) {
      rep.add(rel, rn + " stands outside any character's block");
      continue;
    }
    if (out.skeletons.count(rn)) {
      rep.add(rel, rn + " appears twice");
      continue;
    }
    const ConvRecord r = readConvRecord(f, name.key, name.number);
    checkConvRecord(rep, rel, rn, r, quest);
    out.skeletons[rn] = skeleton(r);
  }
  return out;
}

// The miscellany file holds both conversation records and phrase lists, and this check makes sure
// they do not run into each other. It gathers the line range of each record and reports a phrase
// header that falls inside one, since the dialogue line would then be taken as the start of a
// list.
void checkMiscPhrases(Report& rep, const std::string& root, const std::string& rel) {
  const DataLines f = readDataLines(root + "/" + rel);
  if (!f.ok) return;  // reported with the conversation files
  std::vector<std::pair<size_t, size_t>> records;
  for (const RecordName& name : listConvRecords(f)) {
    const ConvRecord r = readConvRecord(f, name.key, name.number);
    records.emplace_back(r.firstLine, r.lastLine);
  }
  std::map<std::string, size_t> counts;
  for (const PhraseHeader& h : findPhraseHeaders(f)) {
    // Both ends of the range belong to the record. Lines are counted from 0 in the data and from 1
    // in the message.
    for (const auto& [a, b] : records)
      if (h.line >= a && h.line <= b)
        rep.add(rel, "line " + std::to_string(h.line + 1) + " of a conversation record starts the phrase list of \"" +
                         h.key + "\"");
    if (counts.count(h.key)) rep.add(rel, "the phrase list of \"" + h.key + "\" appears twice");
    // With two lists of the same key the later count replaces the earlier one, and the minimum
    // below is tested against the later list.
    counts[h.key] = h.count;
    // The phrases stand directly under their header, so phrase k is at the header's line + 1 + k.
    for (size_t k = 0; k < h.count; ++k)
      if (clean_string(f.at(h.line + 1 + k), 1).empty())
        rep.add(rel, "the phrase list of \"" + h.key + "\" holds an empty phrase");
  }
  // This runs over the keys the game needs, not over those in the file; an absent list and one
  // with fewer than 4 phrases get different messages. Lists under other keys are not reported.
  for (const std::string& k : phraseKeys()) {
    auto it = counts.find(k);
    if (it == counts.end())
      rep.add(rel, "no phrase list for \"" + k + "\"");
    else if (it->second < 4)
      rep.add(rel, "the phrase list of \"" + k + "\" holds " + std::to_string(it->second) + " phrases, fewer than 4");
  }
}

// --- Item conversations --------------------------------------------------------------------------

std::map<std::string, std::string> checkItemConvFile(Report& rep, const std::string& root, const std::string& rel) {
  // Object conversations follow the pattern of the character ones but with a smaller set of codes
  // and a shorter skeleton. An unreadable file returns an empty map, and since the caller compares
  // the maps in any case, the records of the other language are then reported as missing too.
  std::map<std::string, std::string> out;
  const DataLines f = readDataLines(root + "/" + rel);
  if (!f.ok) {
    rep.add(rel, "missing or unreadable");
    return out;
  }
  for (const ItemRecordName& name : listItemConvRecords(f)) {
    const std::string rn = "<" + name.block + "> <" + name.key + ">";
    if (name.block.empty()) {
      rep.add(rel, rn + " stands outside any act block");
      continue;
    }
    if (out.count(rn)) {
      rep.add(rel, rn + " appears twice");
      continue;
    }
    const ConvRecord r = readItemConvRecord(f, "<" + name.block + ">", name.key);
    auto bad = [&](const std::string& what) { rep.add(rel, rn + ": " + what); };
    const int n = static_cast<int>(r.convArray.size());
    if (!r.found || n < 2) {
      bad("the record has no lines");
      // The record is entered with an empty skeleton, so the comparison treats it as present and
      // reports a difference rather than a missing record.
      out[rn] = "";
      continue;
    }
    for (int k = 1; k < n; ++k) {
      const std::string& c = r.mapArray[k];
      if (characters(r.convArray[k]) > kBalloonChars) bad(tooLong(k, r.convArray[k]));
      // Code 10 is absent here although `isEndCode` accepts it. A last line with code 10 is
      // therefore reported as one that cannot run, not as a missing end.
      static const std::set<std::string> allowed{"0", "1", "2", "3", "5", "8", "9"};
      if (!allowed.count(c)) {
        bad("line " + std::to_string(k) + ": code \"" + c + "\" cannot run in an object conversation");
        continue;
      }
      if (!isEndCode(c) && k + 1 >= n) bad("line " + std::to_string(k) + ": code " + c + " leads past the last line");
    }
    if (!isEndCode(r.mapArray[n - 1])) bad("the last line does not end the conversation");
    std::string sk = "lines " + std::to_string(n) + " opener " + r.convArray[0] + " codes";
    for (int k = 1; k < n; ++k) sk += " " + r.mapArray[k];
    out[rn] = sk;
  }
  return out;
}

// --- Item texts -------------------------------------------------------------------------------------

std::set<std::string> checkItemTexts(Report& rep, const std::string& root, const std::string& rel, bool requireAll) {
  // An item record is an opening line followed by five lines, the first of which is the key. The
  // returned set is used to compare the keys of the two languages.
  std::set<std::string> keys;
  const DataLines f = readDataLines(root + "/" + rel);
  if (!f.ok) {
    rep.add(rel, "missing or unreadable");
    return keys;
  }
  // A line opens a record if it holds "<" and no "/" anywhere, not just at its start. That is why
  // a text containing "<" is reported below: it would pass this test too.
  auto opens = [](const std::string& l) { return l.find('<') != std::string::npos && l.find('/') == std::string::npos; };
  for (size_t i = 0; i < f.size(); ++i) {
    if (!opens(f.at(i))) continue;
    if (i + 5 >= f.size()) rep.add(rel, "line " + std::to_string(i + 1) + ": a record with fewer than five lines");
    for (size_t k = 1; k <= 5; ++k)
      if (opens(f.at(i + k)))
        rep.add(rel, "line " + std::to_string(i + k + 1) + ": a text holding \"<\" would open a record");
    const std::string key = clean_string(f.at(i + 1), 1);
    if (key.empty() || key.find(' ') != std::string::npos)
      rep.add(rel, "line " + std::to_string(i + 2) + ": key \"" + key + "\" is empty or holds a space");
    if (keys.count(key)) rep.add(rel, "key \"" + key + "\" has two records");
    keys.insert(key);
    // The jump skips the record's own lines, so they are not tested as opening lines of further
    // records. From index 10 the loop's own step then leads to 16.
    i += 5;
  }
  // This part is optional, so the form of the texts can be checked before the whole set has been
  // written.
  if (requireAll)
    for (const std::string& k : requiredItemTextKeys())
      if (!keys.count(k)) rep.add(rel, "no item text for \"" + k + "\"");
  return keys;
}

// --- Taxi file ---------------------------------------------------------------------------------------

void checkTaxiFile(Report& rep, const std::string& root, const std::string& rel) {
  // The taxi file has two parts: the driver's remarks and the robot's phrases. Both the number of
  // remarks and the text of each are tested, and without a <bot> block the check stops, as there
  // are no robot lines to look at.
  const DataLines f = readDataLines(root + "/" + rel);
  if (!f.ok) {
    rep.add(rel, "missing or unreadable");
    return;
  }
  const std::vector<std::string> remarks = readTaxiPhrases(f);
  if (static_cast<int>(remarks.size()) < kTaxiRemarkRange)
    rep.add(rel, "holds " + std::to_string(remarks.size()) + " taxi remarks, fewer than 16");
  for (size_t k = 0; k < remarks.size(); ++k)
    if (remarks[k].empty()) rep.add(rel, "taxi remark " + std::to_string(k + 1) + " is empty");
  const BotPhrases b = readBotPhrases(f);
  if (!b.found) {
    rep.add(rel, "no <bot> block");
    return;
  }
  if (b.emptyInventory.empty()) rep.add(rel, "the robot's empty-inventory line is empty");
  if (b.nullInterview.empty()) rep.add(rel, "the robot's not-ready line is empty");
  if (b.jokes.empty()) rep.add(rel, "the robot has no jokes");
  for (size_t k = 0; k < b.jokes.size(); ++k)
    if (b.jokes[k].empty()) rep.add(rel, "joke " + std::to_string(k + 1) + " is empty");
}

// Works on maps from a record's name to its skeleton. The English side is the reference: a record
// that is missing or different there is reported under the Portuguese file, with the Portuguese
// skeleton first and the English one after the slash. The second loop finds records only the
// Portuguese file has and reports them under the English one. Maps with empty values compare names
// alone.
template <class Map>
void compareLanguages(Report& rep, const std::string& enFile, const std::string& ptFile, const Map& en,
                      const Map& pt) {
  for (const auto& [name, sk] : en) {
    auto it = pt.find(name);
    if (it == pt.end())
      rep.add(ptFile, name + " is missing (" + enFile + " holds it)");
    else if (it->second != sk)
      rep.add(ptFile, name + " differs from " + enFile + ": " + it->second + " / " + sk);
  }
  for (const auto& entry : pt)
    if (!en.count(entry.first)) rep.add(enFile, entry.first + " is missing (" + ptFile + " holds it)");
}

// --- Interview files -----------------------------------------------------------------------------

// A question line is drawn wrapped in the list balloon, where two lines fit;
// an answer in the answer balloon, where six do.
constexpr size_t kLongestQuestion = 90;
constexpr size_t kLongestAnswer = 300;

// What must be the same in both languages: the block's counts and its phase
// table.
std::string interviewSkeleton(const InterviewBlock& b) {
  // Each phase is written as its right choices followed by the detective's and the robot's map
  // rows. The two maps are read with the index of `correctArray`, so they need at least as many
  // rows. The texts count only by their number.
  std::ostringstream s;
  s << "questions " << b.verrinArray.size() << "/" << b.botArray.size() << "; answers " << b.answersArray.size()
    << "; phases";
  for (size_t r = 0; r < b.correctArray.size(); ++r) {
    s << " |";
    for (const std::string& v : b.correctArray[r]) s << ' ' << v;
    for (const std::string& v : b.verrinMap[r]) s << ' ' << v;
    for (const std::string& v : b.botMap[r]) s << ' ' << v;
  }
  return s.str();
}

// Checks one suspect's block against the rounds its key stands for and the evidence the player can
// show. A block that could not be read properly gives just the reader's own message, since counts
// taken from it would only add noise.
void checkInterviewBlock(Report& rep, const std::string& file, const std::string& key, const InterviewBlock& b,
                         const std::vector<std::string>& evidence) {
  auto bad = [&](const std::string& what) { rep.add(file, "<" + key + ">: " + what); };
  if (!b.ok) {
    bad(b.fault);
    return;
  }
  const size_t rounds = static_cast<size_t>(roundsOfBlock(key));
  for (const auto& [who, lines] : {std::pair<const char*, const std::vector<std::string>*>{"detective", &b.verrinArray},
                                   {"robot", &b.botArray}}) {
    // Each round has three questions per speaker, so a block of 4 rounds needs 12 lines for the
    // detective and 12 for the robot.
    if (lines->size() != 3 * rounds)
      bad("holds " + std::to_string(lines->size()) + " " + who + " question lines, not " + std::to_string(3 * rounds));
    for (const std::string& q : *lines)
      if (rt::utf8Length(q) > kLongestQuestion) bad("the " + std::string(who) + "'s question \"" + q + "\" is too long for the list");
  }
  for (size_t a = 0; a < b.answersArray.size(); ++a)
    if (rt::utf8Length(b.answersArray[a]) > kLongestAnswer)
      bad("answer " + std::to_string(a) + " is too long for the answer balloon");
  for (size_t r = 0; r < b.correctArray.size(); ++r) {
    const std::string rec = "phase record " + std::to_string(r + 1);
    // Columns 0 and 1 of a phase hold the right question of the detective and of the robot,
    // numbered 0 to 2 within the three on offer; column 2 holds the item that goes with them.
    for (int col : {0, 1}) {
      const std::string& q = b.correctArray[r][static_cast<size_t>(col)];
      if (q != "0" && q != "1" && q != "2")
        bad(rec + ": the " + (col == 0 ? "detective" : "robot") + "'s right question \"" + q + "\" is no question 0, 1 or 2");
    }
    // An item outside the suspect's evidence could not be presented, so the phase would have no
    // right answer the player can give.
    const std::string& item = b.correctArray[r][2];
    if (std::find(evidence.begin(), evidence.end(), item) == evidence.end())
      bad(rec + ": item \"" + item + "\" is not in the suspect's evidence");
  }
}

// Every interview file of the game, both languages, every block it can start.
void checkInterviewFiles(Report& rep, const std::string& root) {
  // One entry names either an act or a quest. A positive `quest` selects the quest's blocks;
  // otherwise the act does, with -1 standing for no quest.
  struct File {
    int act, quest;
  };
  const File files[] = {{1, -1}, {2, -1}, {3, -1}, {4, -1}, {0, 1}, {0, 2}};
  for (const File& fl : files) {
    const std::vector<std::string>& keys = fl.quest > 0 ? interviewBlocksOfQuest(fl.quest) : interviewBlocksOfAct(fl.act);
    // Index 0 is the first data language and 1 the second, in the skeletons, the read flags and
    // the names alike.
    std::map<std::string, std::string> skeletons[2];
    bool read[2] = {false, false};
    std::string names[2];
    for (int l = 0; l < 2; ++l) {
      const std::string lang = dataLanguages()[static_cast<size_t>(l)];
      names[l] = interviewFile(lang, fl.act, fl.quest);
      const DataLines f = readDataLines(root + "/" + names[l]);
      if (!f.ok) {
        rep.add(names[l], "missing or unreadable");
        continue;
      }
      read[l] = true;
      std::set<std::string> seen;
      // This pass goes over the blocks the file holds, to find repeated ones and ones the game
      // does not start. The next pass goes over the blocks the game starts, so a missing one is
      // noticed as well.
      for (const std::string& k : interviewBlockKeys(f)) {
        if (seen.count(k)) rep.add(names[l], "<" + k + "> appears twice");
        seen.insert(k);
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) rep.add(names[l], "<" + k + "> is no block the game starts");
      }
      for (const std::string& k : keys) {
        const InterviewBlock b = readInterviewBlock(f, k);
        checkInterviewBlock(rep, names[l], k, b, interviewEvidence(fl.act, fl.quest, k));
        // Blocks that were not found stay out of the map, so the comparison reports them as
        // missing instead of comparing an empty skeleton.
        if (b.found) skeletons[l]["<" + k + ">"] = interviewSkeleton(b);
      }
    }
    if (read[0] && read[1]) compareLanguages(rep, names[0], names[1], skeletons[0], skeletons[1]);
  }
}

// The list is split at spaces and compared word by word, so in "10" the code "1" is not found, as
// a plain text search would have it. It serves for allowed and for forbidden codes alike.
bool allowedEnd(const char* codes, const std::string& c) {
  std::istringstream in(codes);
  std::string w;
  while (in >> w)
    if (w == c) return true;
  return false;
}

// The story's rules: every record a selector, hook, room or door can start.
void checkStoryRules(Report& rep, const std::string& root, const std::string& lang) {
  // Each file read once, with the records it holds.
  struct Read {
    // Keeps a file's lines next to the names of its records, so the many rules on one file cost
    // one reading, and existence can be tested before a record is parsed.
    DataLines lines;
    std::set<std::pair<std::string, std::string>> records;  // (block or character, key or number)
  };
  std::map<std::string, Read> files;
  // The cache goes by file name alone, so `items` counts only on the first reading; object and
  // character conversations must therefore be in different files. The returned reference stays
  // good while more files are added, because a `std::map` does not move its entries. An unreadable
  // file is cached too, without records.
  auto readOnce = [&](const std::string& file, bool items) -> const Read& {
    auto it = files.find(file);
    if (it != files.end()) return it->second;
    Read r;
    r.lines = readDataLines(root + "/" + file);
    if (items)
      for (const ItemRecordName& n : listItemConvRecords(r.lines)) r.records.insert({n.block, n.key});
    else
      for (const RecordName& n : listConvRecords(r.lines)) r.records.insert({n.key, std::to_string(n.number)});
    return files.emplace(file, std::move(r)).first->second;
  };
  // One record the game can ask for: it exists, its endings carry the allowed
  // codes, it plays the cues the scene needs and uses none of the codes it must not.
  auto checkRecord = [&](const std::string& file, const char* key, int number, const char* endCodes, const char* why,
                         const char* cues, const char* noCodes) {
    const Read& f = readOnce(file, false);
    if (!f.lines.ok) return;  // reported with the conversation files
    const std::string rn = recordName(key, number);
    if (!f.records.count({key, std::to_string(number)})) {
      rep.add(file, rn + " is missing: " + why);
      return;
    }
    const ConvRecord r = readConvRecord(f.lines, key, number);
    for (size_t k = 1; k < r.mapArray.size(); ++k) {
      const std::string& c = r.mapArray[k];
      // The line a question menu stands in for is never shown, its code never read.
      if (r.mapArray[k - 1] == "4") continue;
      if (isEndCode(c) && !allowedEnd(endCodes, c))
        rep.add(file, rn + ": line " + std::to_string(k) + " ends with code " + c + ", not " + endCodes + ": " + why);
      if (noCodes && allowedEnd(noCodes, c))
        rep.add(file, rn + ": line " + std::to_string(k) + " uses code " + c + ": " + why);
    }
    // The cues are one text separated by spaces, and null means that none are needed. It is turned
    // into an empty text first because a string cannot be built from a null pointer.
    std::istringstream in(cues ? cues : "");
    std::string cue;
    while (in >> cue) {
      // It is enough that the cue stands somewhere in the record; neither its line nor the order
      // of several cues is tested.
      const bool plays = std::any_of(r.animationList.begin(), r.animationList.end(),
                                     [&](const CuePair& a) { return a.value == cue; });
      if (!plays) rep.add(file, rn + " does not play the cue " + cue + ": " + why);
    }
  };
  // The file comes from `conversationSource`, the same question of act, character and number the
  // game has to answer, so the table need not say where a record is kept.
  for (const StoryRecordRule& rule : storyRecordRules())
    checkRecord(conversationSource(rule.key, rule.number, 0, -1, rule.act, "", lang).file, rule.key, rule.number,
                rule.endCodes, rule.why, rule.cues, nullptr);
  // Quest 0 stands for the miscellany file. These are the rules that can also forbid codes.
  for (const QuestRecordRule& rule : questRecordRules())
    checkRecord(rule.quest > 0 ? questFile(lang, rule.quest) : miscFile(lang), rule.key, rule.number, rule.endCodes,
                rule.why, rule.cues, rule.noCodes);
  // Act 0 stands for the block "all", which is kept in a file of its own; a rule for act 2 looks
  // in the block "act2" of the other file.
  for (const StoryItemRule& rule : storyItemRules()) {
    const std::string file = itemConvFile(lang, rule.act == 0);
    const Read& f = readOnce(file, true);
    if (!f.lines.ok) continue;
    const std::string block = rule.act == 0 ? "all" : "act" + std::to_string(rule.act);
    const std::string rn = "<" + block + "> <" + rule.key + ">";
    if (!f.records.count({block, rule.key})) {
      rep.add(file, rn + " is missing: the game starts it");
      continue;
    }
    // With no random start and no limit on the end codes, a record only has to exist, so it is not
    // read.
    if (rule.randomLines == 0 && !rule.endCodes) continue;
    const ConvRecord r = readItemConvRecord(f.lines, "<" + block + ">", rule.key);
    for (int k = 1; k <= rule.randomLines; ++k)
      if (k >= static_cast<int>(r.mapArray.size()) || !isEndCode(r.mapArray[k]))
        rep.add(file, rn + ": a random start may open at line " + std::to_string(k) + ", which does not end it");
    if (rule.endCodes)
      for (size_t k = 1; k < r.mapArray.size(); ++k)
        if (isEndCode(r.mapArray[k]) && !allowedEnd(rule.endCodes, r.mapArray[k]))
          rep.add(file, rn + ": line " + std::to_string(k) + " ends with code " + r.mapArray[k] + ", not " +
                            rule.endCodes);
  }
}

}  // namespace

// The common reasons of the story's rules.
constexpr const char* kAny = "3 5";
// The texts named "Why" are printed at the end of a message to tell the writer of the data what
// depends on the code. The others are lists of codes, separated by spaces, as `allowedEnd` reads
// them.
constexpr const char* kAnyWhy = "the game starts it; the next talk's rule picks the next number";
constexpr const char* kAfterInterviewWhy = "an interview's outcome starts it";
constexpr const char* kRepeats = "5";
constexpr const char* kRepeatsWhy = "the stored number repeats it; advancing would walk into the next story step";
constexpr const char* kOpens = "10";
constexpr const char* kOpensWhy = "the talk before an interview opens it";

// Each row gives the act, the character, the record number, the allowed end codes, the reason and,
// where needed, the cues the record must play. The end code decides whether the stored number
// moves on (3), stays (5) or an interview opens (10), and hooks and rules depend on that number.
// So when a hook or rule changes the number it looks for, the row here has to change with it. The
// table is built on the first call and then shared.
const std::vector<StoryRecordRule>& storyRecordRules() {
  static const std::vector<StoryRecordRule> rules = {
      // Act 1: Garcia's tutorial.
      {1, "garcia", 1, "3", "his first talk ends the tutorial's start (the badge); his next talk is 2"},
      {1, "garcia", 2, "5", "his talk while the tutorial runs repeats; advancing would open the interview"},
      {1, "garcia", 3, "10", "the talk before his interview opens it"},
      {1, "garcia", 4, "5", "after a lost interview his number is 2 again and must stay there"},
      {1, "garcia", 5, "3 5", "the end of the tutorial, won by the detective: he leaves"},
      {1, "garcia", 6, "5", "after a lost interview his number is 2 again and must stay there"},
      {1, "garcia", 7, "3 5", "the end of the tutorial, won by the robot: he leaves"},
      // Act 1: the robot.
      {1, "bot", 1, "3", "the crate's talk: the robot's next talk is the key's"},
      {1, "bot", 2, "3", "the key's talk, after the catch"},
      {1, "bot", 3, "5", "its talk for the rest of act 1 repeats"},
      {1, "agente1", 1, "5", "the agent's talk repeats"},

      // Acts 2 to 5. "3 5" marks a record whose next number the next talk's
      // rule (or the room) picks anyway: it may advance or not, but it must
      // neither open an interview nor hand the hook over without exploring.
      // Act 2: the robot and the taxi driver, started by the rooms and the first ride.
      {2, "bot", 1, kAny, kAnyWhy},
      {2, "bot", 2, kAny, kAnyWhy},
      {2, "bot", 3, kAny, kAnyWhy},
      {2, "bot", 4, "3 5", "the first ride's end starts it; the hotel picture follows any end"},
      {2, "bot", 5, "3 5", "the police street starts it once the chef is in the cage; its end closes the act"},
      {2, "taxi", 1, "3", "the first ride's talk: the arrival's talk is the next number"},
      {2, "taxi", 2, kAny, kAnyWhy},
      // Act 2: Garcia.
      {2, "garcia", 1, "3", "his first talk calls the taxi; the next talk is 2"},
      {2, "garcia", 2, kRepeats, kRepeatsWhy},
      {2, "garcia", 3, kAny, kAnyWhy},
      {2, "garcia", 4, kAny, kAnyWhy},
      {2, "garcia", 5, kAny, kAnyWhy},
      {2, "garcia", 6, kOpens, kOpensWhy},
      {2, "garcia", 7, kAny, kAfterInterviewWhy},
      {2, "garcia", 8, kAny, kAfterInterviewWhy},
      {2, "garcia", 9, kAny, kAfterInterviewWhy},
      {2, "garcia", 10, "3", "his cracked interview: its hook at 11 hands over the photo"},
      {2, "garcia", 11, kAny, kAnyWhy},
      {2, "garcia", 12, "3", "after the office call: the hook at 13 lets the widow be phoned"},
      {2, "garcia", 13, "3", "the taxi brings Serafim: the hook at 14 allows saving and shows Serafim again"},
      {2, "garcia", 14, kRepeats, kRepeatsWhy},
      {2, "garcia", 15, "3", "the taxi brings Manel: the hook at 16 allows saving"},
      {2, "garcia", 16, kRepeats, kRepeatsWhy},
      {2, "garcia", 17, "3", "the taxi brings the chef: the hook at 18 allows saving"},
      {2, "garcia", 18, "5", "three in the cells: at 19 the hook would send the detective out"},
      {2, "garcia", 19, "5", "the door's talk: the hook sends the detective out at this number"},
      {2, "garcia", 20, "5", "his talk in many states: at 21 the hook hands over the knife and sends him out"},
      {2, "garcia", 21, "5", "the door's talk: the hook hands over the knife and the oil at this number"},
      {2, "garcia", 22, kAny, kAnyWhy},
      {2, "garcia", 23, kAny, kAnyWhy},
      // Act 2: Serafim.
      {2, "serafim", 1, kRepeats, kRepeatsWhy},
      {2, "serafim", 2, "5", "the lobby's talk repeats; 3 belongs after the chef's docket"},
      {2, "serafim", 3, kAny, kAnyWhy},
      {2, "serafim", 4, kAny, kAnyWhy},
      {2, "serafim", 5, kOpens, kOpensWhy},
      {2, "serafim", 6, kAny, kAfterInterviewWhy},
      {2, "serafim", 7, kAny, kAfterInterviewWhy},
      {2, "serafim", 8, kAny, kAfterInterviewWhy},
      {2, "serafim", 9, kAny, kAfterInterviewWhy},
      {2, "serafim", 10, kAny, kAnyWhy},
      {2, "serafim", 12, kAny, kAnyWhy},
      {2, "serafim", 13, kAny, kAnyWhy},
      // Act 2: Manel.
      {2, "manuel", 17, kAny, kAnyWhy},
      {2, "manuel", 1, kAny, kAnyWhy},
      {2, "manuel", 2, kOpens, kOpensWhy},
      {2, "manuel", 3, kAny, kAfterInterviewWhy},
      {2, "manuel", 4, kAny, kAfterInterviewWhy},
      {2, "manuel", 5, kAny, kAfterInterviewWhy},
      {2, "manuel", 6, "3", "his cracked first interview: the hook at 7 hands over the handcuffs"},
      {2, "manuel", 7, "5", "the hook at 7 hands over the handcuffs still missing; at 8 it would not"},
      {2, "manuel", 18, kAny, kAnyWhy},
      {2, "manuel", 8, kAny, kAnyWhy},
      {2, "manuel", 9, kOpens, kOpensWhy},
      {2, "manuel", 10, kAny, kAfterInterviewWhy},
      {2, "manuel", 11, kAny, kAfterInterviewWhy},
      {2, "manuel", 12, kAny, kAfterInterviewWhy},
      {2, "manuel", 13, kAny, kAfterInterviewWhy},
      {2, "manuel", 14, kAny, kAnyWhy},
      {2, "manuel", 15, kAny, kAnyWhy},
      {2, "manuel", 16, kAny, kAnyWhy},
      // Act 2: Brian, Filo, the rookie.
      {2, "brian", 1, kRepeats, kRepeatsWhy},
      {2, "brian", 2, "5", "the lobby's talk repeats; 3 belongs after Manel's interview"},
      {2, "brian", 3, kAny, kAnyWhy},
      {2, "filomena", 1, "5", "her talk before Garcia's repeats; 2 belongs after it"},
      {2, "filomena", 2, "3", "her talk after Garcia's: the fallback is 3"},
      {2, "filomena", 3, "5", "her fallback repeats; 4 belongs to the end of the act"},
      {2, "filomena", 4, kRepeats, kRepeatsWhy},
      {2, "agente1", 1, kAny, kAnyWhy},
      {2, "agente1", 2, kRepeats, kRepeatsWhy},
      // Act 2 (read from cvs22): Love, Vila-Lobos, Stuart.
      {2, "love", 1, kAny, kAnyWhy},
      {2, "love", 2, kOpens, kOpensWhy},
      {2, "love", 3, kAny, kAfterInterviewWhy},
      {2, "love", 4, kAny, kAfterInterviewWhy},
      {2, "love", 5, kAny, kAfterInterviewWhy},
      {2, "love", 6, kAny, kAfterInterviewWhy},
      {2, "love", 7, kAny, kAnyWhy},
      {2, "love", 8, kOpens, kOpensWhy},
      {2, "love", 9, kAny, kAfterInterviewWhy},
      {2, "love", 10, kAny, kAfterInterviewWhy},
      {2, "love", 11, kAny, kAfterInterviewWhy},
      {2, "love", 12, kAny, kAfterInterviewWhy},
      {2, "love", 13, kAny, kAnyWhy},
      {2, "love", 14, kAny, kAnyWhy},
      {2, "vilaLobos", 1, kAny, kAnyWhy},
      {2, "vilaLobos", 2, "3", "the docket: the hook at 3 hands it over and rings the office phone"},
      {2, "vilaLobos", 3, "5", "his fallback repeats; advancing would open his interview from a plain talk"},
      {2, "vilaLobos", 4, kAny, kAnyWhy},
      {2, "vilaLobos", 5, kOpens, kOpensWhy},
      {2, "vilaLobos", 6, kAny, kAfterInterviewWhy},
      {2, "vilaLobos", 7, kAny, kAfterInterviewWhy},
      {2, "vilaLobos", 8, kAny, kAfterInterviewWhy},
      {2, "vilaLobos", 9, kAny, kAfterInterviewWhy},
      {2, "vilaLobos", 10, "3", "the station's door lets the act end once his number is above 10"},
      {2, "vilaLobos", 11, kRepeats, kRepeatsWhy},
      {2, "stuart", 1, kAny, kAnyWhy},
      {2, "stuart", 2, kRepeats, kRepeatsWhy},
      // Act 3.
      {3, "bot", 1, "3", "the office's approach calls the widow in; its next talk (2) is the one that leaves by taxi"},
      {3, "bot", 2, "5", "the office's talk repeats; advancing would open its interview from a plain talk"},
      {3, "bot", 3, kOpens, kOpensWhy},
      {3, "bot", 4, "5", "a lost interview's talk repeats; 5 is the cracked one's"},
      {3, "bot", 5, "3 5", "a cracked interview: its hook starts 6 at once"},
      {3, "bot", 6, "3", "the photo's zoom: the hook closes the act at 7 and starts 6 again below it"},
      {3, "bot", 7, kRepeats, kRepeatsWhy},
      {3, "love", 1, kAny, kAnyWhy},
      {3, "love", 2, kAny, kAnyWhy},
      {3, "garcia", 1, "3", "the taxi's arrival: the station reads 2 as the robot taken"},
      {3, "garcia", 2, "5", "the station reads his number 2 as the robot taken; it stays"},
      {3, "garcia", 3, kRepeats, kRepeatsWhy},
      {3, "filomena", 1, kAny, kAnyWhy},
      {3, "filomena", 2, kRepeats, kRepeatsWhy},
      // Act 4.
      {4, "garcia", 1, "3", "the act's opening talk: the hook at 2 marks him spoken to", "anim_garcia_phone_off"},
      {4, "garcia", 2, "5", "the hook at 2 plays the high five"},
      {4, "garcia", 3, "5", "Filo hands over her tracker only while his number is 3"},
      {4, "garcia", 4, kAny, kAnyWhy},
      {4, "garcia", 5, kAny, kAnyWhy},
      {4, "garcia", 6, kAny, kAnyWhy},
      {4, "garcia", 7, kAny, kAnyWhy},
      {4, "garcia", 8, kAny, kAnyWhy},
      {4, "garcia", 9, kAny, kAnyWhy},
      {4, "garcia", 10, kAny, kAnyWhy},
      {4, "garcia", 11, "3", "his walk to the detective after the double interview: the office's talk is 12"},
      {4, "garcia", 12, kAny, kAnyWhy},
      {4, "garcia", 13, kAny, kAnyWhy},
      {4, "bot", 1, "3", "the bar's talk sends the robot to the toilets; the toilets' talk is the next number"},
      {4, "bot", 2, kAny, kAnyWhy},
      {4, "bot", 3, kAny, kAnyWhy},
      {4, "bot", 4, kAny, kAnyWhy},
      {4, "love", 1, "3", "the bar: the hook at 2 sends her to the toilets"},
      {4, "love", 2, "3", "back from the toilets: the hook above 2 lets her leave; at 2 she would go again"},
      {4, "love", 3, kAny, kAnyWhy},
      {4, "love", 4, kAny, kAnyWhy},
      {4, "love", 5, kAny, kAnyWhy},
      {4, "love", 6, kOpens, kOpensWhy},
      {4, "love", 7, kAny, kAnyWhy},
      {4, "brian", 1, "3", "his room's first talk brings Garcia in; at 1 the next visit replays the lamp", "anim_noLamp"},
      {4, "brian", 2, kAny, kAnyWhy},
      {4, "brian", 3, kOpens, kOpensWhy},
      {4, "brian", 4, kAny, kAfterInterviewWhy},
      {4, "brian", 5, kAny, kAfterInterviewWhy},
      {4, "brian", 6, kAny, kAnyWhy},
      {4, "stuart", 1, kAny, kAnyWhy},
      {4, "stuart", 3, kAny, kAnyWhy},
      {4, "stuart", 4, kAny, kAnyWhy},
      {4, "stuart", 5, kAny, kAnyWhy},
      {4, "filomena", 1, "5", "her talk repeats; at 3 she would skip handing over the tracker"},
      {4, "filomena", 2, "3", "the hook at 3 hands over the tracker"},
      {4, "filomena", 3, kRepeats, kRepeatsWhy},
      {4, "manuel", 1, kAny, kAnyWhy},
      {4, "manuel", 2, kRepeats, kRepeatsWhy},
      {4, "serafim", 1, "5", "his talk repeats; 2 belongs after the coach has run"},
      {4, "serafim", 2, kRepeats, kRepeatsWhy},
      {4, "vilaLobos", 1, kRepeats, kRepeatsWhy},
      {4, "agente1", 1, kAny, kAnyWhy},
      {4, "agente1", 2, kRepeats, kRepeatsWhy},
      // Act 5.
      {5, "bot", 1, "5", "the act's opening: the detective wakes and rises", "anim_verrin_waking anim_verrin_rising"},
      {5, "garcia", 1, kAny, kAnyWhy},
      {5, "garcia", 2, kRepeats, kRepeatsWhy},
      {5, "manuel", 1, kRepeats, kRepeatsWhy},
      {5, "serafim", 1, kRepeats, kRepeatsWhy},
      {5, "vilaLobos", 1, kRepeats, kRepeatsWhy},
      {5, "stuart", 1, kRepeats, kRepeatsWhy},
      {5, "filomena", 1, kRepeats, kRepeatsWhy},
      {5, "agente1", 1, kAny, kAnyWhy},
      {5, "agente1", 2, kRepeats, kRepeatsWhy},
      {5, "zibbet", 1, "3", "one talk per use: the next use is the next number"},
      {5, "zibbet", 2, "3", "one talk per use: the next use is the next number"},
      {5, "zibbet", 3, "3", "one talk per use: the next use is the next number"},
      {5, "zibbet", 4, kRepeats, kRepeatsWhy},
  };
  return rules;
}

// Rows give the act, the object, the number of lines a random start can choose from, and the
// allowed end codes. The table is put together by a lambda because many objects repeat over
// several acts; it runs once, on the first call. An object the player can newly use belongs here,
// or its missing record goes unnoticed.
const std::vector<StoryItemRule>& storyItemRules() {
  static const std::vector<StoryItemRule> rules = [] {
    // These rows are special to one act. The loops that follow add the shower and the two cabinet
    // records for acts 1 to 6, which makes 18 rows, and 15 clue and scenery keys for acts 2 to 5,
    // which makes 60.
    std::vector<StoryItemRule> r = {
        // The act-1 rooms: the detective's monologue (its end code 3 gets him up)
        // and his hat.
        {1, "verrin", 0, "3"},
        {1, "hat"},
        {5, "hat"},
    };
    // What every act's rooms can start: the shower (a random line of five),
    // the office cabinet.
    for (int act = 1; act <= 6; ++act)
      for (StoryItemRule rule : {StoryItemRule{act, "shower", 5}, StoryItemRule{act, "cabinet"},
                                 StoryItemRule{act, "cabinetSolo"}})
        r.push_back(rule);
    // The crime scene's scenery and the clues picked up in the rooms, in every
    // act they can still be found.
    for (int act = 2; act <= 5; ++act)
      for (const char* key : {"body", "htl_window", "idCard", "knife", "oil", "gafCard", "garciaBadge", "hair",
                              "wing", "barPhoto", "flower", "brianPhoto", "soutien", "ticket", "ticketSolo"})
        r.push_back({act, key});
    // The scenery of every room, the same in every act.
    for (const char* key : {"mirror", "clock", "flyers", "pictures", "sausages", "beer", "smokes", "estrelaDraw",
                            "penisDraw", "label_greekFighter", "label_petris", "label_operation", "label_zibbet",
                            "label_bangon", "bd_window", "diploma", "diplomaSolo", "bazooka", "bazookaSolo",
                            "weapons", "weaponsSolo", "policeCabinet", "policeCabinetSolo", "will", "betDraw1",
                            "betDraw2", "officeDoorRightSolo"})
      r.push_back({0, key});
    r.push_back({0, "bd_dresser", 3});
    // Side quest 3's tape and television (the television's plain use opens at a
    // random one of five lines), and the small scenes' objects.
    r.push_back({0, "tvNormal", 5});
    // Rows with act 0 are looked up in the shared block "all" and so need one record, however many
    // acts can show the object.
    for (const char* key : {"vhs", "tvQuestNew", "tvQuestNew1", "tvQuestNew2", "tvQuestNew3", "tvQuestNew4", "tvQuestNew5",
                            "tvQuestNew6", "tvQuestNew7", "tvQuestOld", "tvQuestLast", "tvQuestAll", "bug", "raboCop",
                            "raboCopSolo"})
      r.push_back({0, key});
    // The office phone and the station's phone, by act (Garcia's call, the widow's two
    // calls, the act-3 call that brings the robot back), the act-3 monologue, and the
    // story doors that refuse in acts 3 and 4.
    for (StoryItemRule rule : {StoryItemRule{1, "phone"}, StoryItemRule{2, "phone"}, StoryItemRule{2, "phone1"},
                               StoryItemRule{2, "phone2"}, StoryItemRule{2, "policePhone"},
                               StoryItemRule{2, "policePhone1"}, StoryItemRule{3, "verrin", 0, "3"},
                               StoryItemRule{3, "phone1"}, StoryItemRule{3, "phone2"}, StoryItemRule{3, "policePhone"},
                               StoryItemRule{3, "door_police_right"}, StoryItemRule{4, "phone"},
                               StoryItemRule{4, "policePhone1"}, StoryItemRule{4, "door_police_right"},
                               StoryItemRule{4, "door_arcade_left"}, StoryItemRule{4, "door_gafBar"},
                               StoryItemRule{4, "gafBarWCDoor"}, StoryItemRule{4, "door_brianRoom_left"},
                               StoryItemRule{5, "phone"}, StoryItemRule{5, "policePhone"}, StoryItemRule{6, "phone"},
                               // The 404 corridor: the entry, the far door, its use and the spectre.
                               StoryItemRule{0, "door_404_left"}, StoryItemRule{0, "door_404_right"},
                               StoryItemRule{0, "door_404_right_2"}, StoryItemRule{0, "door_404_right_3"}})
      r.push_back(rule);
    return r;
  }();
  return rules;
}

// The same kind of table for the side quests, with the quest number in place of the act and a last
// field for codes the record must not use. Quest 0 covers records kept in the miscellany file.
const std::vector<QuestRecordRule>& questRecordRules() {
  // Short names keep the rows readable. The table outlives this call, which is fine because the
  // pointers it copies lead to string literals, and those last as long as the program.
  const char* const any = kAny;
  const char* const picked = kAnyWhy;
  const char* const outcome = kAfterInterviewWhy;
  const char* const last = "the last of its records: the stored number repeats it";
  // A row that forbids codes without asking for cues must pass null for the cues, as the office
  // talk of quest 3 does, because the fields go by position.
  static const std::vector<QuestRecordRule> rules = {
      // Quest 1: Garcia's stick.
      {1, "garcia", 1, "5", "the quest button's talk: his hook sees 1, stores 2 and starts the robot's follow-up",
       "anim_quest01_start"},
      {1, "garcia", 2, "5", "his talk before the receipt and after his confession repeats; at 3 it would open the interview"},
      {1, "garcia", 3, "10", "the talk before his quest interview opens it"},
      {1, "garcia", 4, any, outcome},
      {1, "garcia", 5, any, outcome},
      {1, "garcia", 6, any, outcome},
      {1, "garcia", 7, any, "no rule picks it; it is there so that no number finds nothing"},
      {1, "garcia", 8, any, "room 604: his hook there sets the kid with him"},
      {1, "garcia", 9, any, picked},
      {1, "garcia", 10, any, "at the station with the kid: his hook ends the quest"},
      {1, "garcia", 11, any, picked},
      {1, "estrela", 1, "3", "the street's receipt: her room's talk is 2"},
      {1, "estrela", 2, "5", "her room's talk repeats, before and after Garcia's interview"},
      {1, "kid", 1, any, picked},
      {1, "kid", 2, any, picked},
      {1, "kid", 3, "5", last},
      {1, "serafim", 1, any, "his hook hands over the register card after any quest-1 talk"},
      {1, "serafim", 2, "5", last},
      {1, "brian", 1, any, picked},
      {1, "brian", 2, "5", last},
      {1, "bot", 1, "3", "the follow-up of Garcia's first quest talk: the closing talk is 2"},
      {1, "bot", 2, any, "the closing talk after the quest-end card: its hook ends the quest"},
      // Quest 2: Manel's bet.
      {2, "manuel", 1, "3", "the quest button's talk: his fallback is 2", "anim_quest02_start"},
      {2, "manuel", 2, "5", "his fallback repeats; advancing would reach his quest interview's opener"},
      {2, "manuel", 3, any, picked},
      {2, "manuel", 4, any, picked},
      {2, "manuel", 5, "10", "the talk before his quest interview opens it"},
      {2, "manuel", 6, any, outcome},
      {2, "manuel", 7, any, outcome},
      {2, "manuel", 8, any, outcome},
      {2, "manuel", 9, any, "won by the robot: his hook locks the bar and shows the quest-end card"},
      {2, "tony", 1, any, "any quest talk of his marks him spoken to"},
      {2, "tony", 2, "5", last},
      {2, "stuart", 1, "5", "his talk before Tony's repeats; at 3 his hook would hand over the pill early"},
      {2, "stuart", 2, "3", "after Tony: his hook at 3 hands over the pill"},
      {2, "stuart", 3, "5", last},
      {2, "antonio", 1, "5", "his talk before Stuart's repeats"},
      {2, "antonio", 2, "3", "after Stuart: his hook at 3 opens Bob's door"},
      {2, "antonio", 3, "5", "his talk after Bob's door has opened repeats"},
      {2, "bob", 1, any, "his hook hands over the silks after any quest talk"},
      {2, "bob", 2, "5", last},
      {2, "serafim", 1, any, picked},
      {2, "serafim", 2, "5", last},
      {2, "bot", 1, any, "the closing talk after the quest-end card: its hook ends the quest"},
      // Quest 3: the sender.
      {3, "maria", 1, any, "her first talk: its card sets quest 3 running", "anim_quest03_start"},
      {3, "maria", 3, any, picked},
      {3, "maria", 5, any, "eight tapes found: her hook hands over the ninth"},
      {3, "maria", 6, any, picked},
      {3, "toze", 1, "5", "the street's talk before Garcia's repeats; at 2 he would lead the detective home"},
      {3, "toze", 2, any, "Garcia has sent him: his hook leads the detective home"},
      {3, "toze", 3, any, "the bedroom starts it: his hook settles him there"},
      {3, "toze", 4, any, picked},
      {3, "toze", 5, any, picked},
      {3, "toze", 6, "3", "the ninth tape watched: the office starts his stored number, which must be 7"},
      {3, "toze", 7, any, "the office's talk: no television speaks there", nullptr, "8"},
      {3, "garcia", 1, "5", "his talk before Tozé settles repeats; 2 belongs after it"},
      {3, "garcia", 2, any, picked},
      {3, "bot", 1, any, "act 6: its hook ends quest 3 and the game's last act", "anim_quest01_end"},
      // The miscellany file: the fado singer (her number starts at 1 on every visit) and the alley's tablet.
      {0, "marisa", 1, any, picked},
      {0, "marisa", 2, any, picked},
      {0, "marisa", 3, "5", last},
      {0, "tablet", 0, "5", "the game is saved at its end: advancing would save the robot's next number"},
  };
  return rules;
}

// Runs all the checks and returns the findings; an empty list means that none of them found a
// fault. The options set how many acts and quests are looked for and whether the full set of item
// texts is required. A file that cannot be read becomes a finding and does not stop the run.
std::vector<std::string> checkDataFiles(const std::string& root, const DataCheckOptions& opt) {
  Report rep;
  // The order of the languages is fixed: the first is the reference and the second is compared
  // with it.
  const std::string en = dataLanguages()[0], pt = dataLanguages()[1];

  // Conversation files.
  std::vector<std::pair<std::string, bool>> convFiles;  // (file of EN, quest)
  // Both languages get their list from the same steps, so equal positions hold the same file and
  // can be paired by index. With 5 acts and 3 quests the list has 10 entries: the acts, the extra
  // file of act 2, the quests and the miscellany file. The flag marks quest files, where code 9 is
  // not allowed.
  auto names = [&](const std::string& lang) {
    std::vector<std::pair<std::string, bool>> v;
    for (int a = 1; a <= opt.acts; ++a) v.emplace_back(actConvFile(lang, a), false);
    v.emplace_back(act2ExtraFile(lang), false);
    for (int q = 1; q <= opt.quests; ++q) v.emplace_back(questFile(lang, q), true);
    v.emplace_back(miscFile(lang), false);
    return v;
  };
  const auto enFiles = names(en), ptFiles = names(pt);
  for (size_t i = 0; i < enFiles.size(); ++i) {
    const FileRecords a = checkConvFile(rep, root, enFiles[i].first, enFiles[i].second);
    const FileRecords b = checkConvFile(rep, root, ptFiles[i].first, ptFiles[i].second);
    if (a.ok && b.ok) compareLanguages(rep, enFiles[i].first, ptFiles[i].first, a.skeletons, b.skeletons);
  }
  // The miscellany files are read a second time here, for their phrase lists. This check is silent
  // about an unreadable file and relies on the loop above having reported it.
  checkMiscPhrases(rep, root, miscFile(en));
  checkMiscPhrases(rep, root, miscFile(pt));

  // Object conversations.
  for (bool all : {false, true}) {
    // The flag picks the file: first the one with a block per act, then the one shared by all
    // acts.
    const auto a = checkItemConvFile(rep, root, itemConvFile(en, all));
    const auto b = checkItemConvFile(rep, root, itemConvFile(pt, all));
    compareLanguages(rep, itemConvFile(en, all), itemConvFile(pt, all), a, b);
  }

  // Item texts.
  const auto ka = checkItemTexts(rep, root, itemTextFile(en), opt.requireAllItemTexts);
  const auto kb = checkItemTexts(rep, root, itemTextFile(pt), opt.requireAllItemTexts);
  // The key sets become maps with empty values so that `compareLanguages` can take them; with
  // nothing to differ in, it reports just the keys that one language lacks.
  std::map<std::string, std::string> ma, mb;
  for (const auto& k : ka) ma["key \"" + k + "\""] = "";
  for (const auto& k : kb) mb["key \"" + k + "\""] = "";
  compareLanguages(rep, itemTextFile(en), itemTextFile(pt), ma, mb);

  // The story's rules.
  checkStoryRules(rep, root, en);
  // The rules run once per language because a record can be present, or end properly, in one and
  // not in the other. Unreadable conversation files are passed over here, having been reported
  // above.
  checkStoryRules(rep, root, pt);

  // Taxi files.
  checkTaxiFile(rep, root, taxiFile(en));
  checkTaxiFile(rep, root, taxiFile(pt));

  // Interview files.
  checkInterviewFiles(rep, root);

  // The stand-up show's jokes.
  for (const std::string& lang : {en, pt})
    for (const std::string& p : checkJokesFile(root, jokesFileName(lang))) rep.out.push_back(p);
  return rep.out;
}

}  // namespace velsor
