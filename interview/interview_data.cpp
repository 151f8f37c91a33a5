/*
 * Turns one interview's text block into an InterviewBlock, stopping at the first thing it cannot
 * make sense of. loadInterviewBlock picks the file from the globals and hands its lines to
 * readInterviewBlock, which finds the opening tag, collects text sections as they come and, at the
 * phase tag, runs readPhases and then judge. Only judge sets `ok`; the other ways out leave it
 * false with a `fault`. splitDoubleInterviewQuestions works on a block already read, because judge
 * counts the full question lists.
 */
#include "interview/interview_data.h"

#include <cctype>

#include "runtime/system.h"
#include "shell/globals.h"

namespace velsor {

namespace {

const char* const kVerrinTag = "<verrin>";
const char* const kBotTag = "<bot>";
const char* const kAnswersTag = "<answers>";
const char* const kPhasesTag = "<phases>";

bool holdsOwnTag(const std::string& line) {
  return holdsTag(line, kVerrinTag) || holdsTag(line, kBotTag) || holdsTag(line, kAnswersTag) ||
         holdsTag(line, kPhasesTag);
}

// A phase record opens at a line whose first "#" is not its first character.
bool isPhaseHeader(const std::string& line) {
  const size_t p = line.find('#');
  return p != std::string::npos && p > 0;
}

// A block's tag line: a bare "<word>" that is none of the block's own tags.
// No block may read into the next one.
bool opensAnotherBlock(const std::string& line) {
  const std::string s = clean_string(line, 0);
  // "</>" gets past this test, being three characters in angle brackets; the slash then fails the
  // character check below, so a closing line does not count as a new block.
  if (s.size() < 3 || s.front() != '<' || s.back() != '>' || holdsOwnTag(s)) return false;
  for (size_t i = 1; i + 1 < s.size(); ++i) {
    // isalnum is undefined for negative values, which a plain char can hold for accented letters.
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (!std::isalnum(c) && c != '_') return false;
  }
  return true;
}

// Reads a text section from the line after its tag. Returns the index of its
// closing line, or the file's size when it has none.
size_t readTextSection(const DataLines& f, size_t tagLine, std::vector<std::string>& out) {
  // A section tag that comes twice in a block replaces the earlier lines instead of adding to
  // them.
  out.clear();
  size_t i = tagLine + 1;
  for (; i < f.size(); ++i) {
    const std::string& line = f.at(i);
    if (holdsClose(line)) return i;
    // The file's size tells the caller that the section was not closed.
    if (opensAnotherBlock(line)) return f.size();
    // Lines left empty by the cleaning take no number, so answer 4 is the fifth line with text,
    // whatever gaps lie between.
    std::string text = clean_string(line, 1);
    if (!text.empty()) out.push_back(std::move(text));
  }
  return i;
}

// Reads the phase section from its tag line. False (with the fault) when a
// record is short or the section never closes.
bool readPhases(const DataLines& f, size_t tagLine, InterviewBlock& b) {
  for (size_t i = tagLine; i < f.size(); ++i) {
    const std::string& line = f.at(i);
    if (holdsClose(line)) return true;
    // The phase tag is itself one of the block's own tags, so the scan must not test the line it
    // starts on.
    if (i > tagLine && (holdsOwnTag(line) || opensAnotherBlock(line))) {
      b.fault = "the phase section runs into the next block (line " + std::to_string(i + 1) + ")";
      return false;
    }
    if (!isPhaseHeader(line)) continue;
    // The record is gathered whole before anything is stored, which keeps the three tables and
    // recordLines the same length. A closing line met as the fifth line after the header stops at
    // k = 4 and is reported as 4 of 13. Unlike in the text sections, an empty line takes a place
    // here.
    std::array<std::string, kPhaseRecordLines> v;
    for (int k = 0; k < kPhaseRecordLines; ++k) {
      const size_t at = i + 1 + static_cast<size_t>(k);
      const std::string& raw = f.at(at);
      if (at >= f.size() || holdsClose(raw) || isPhaseHeader(raw) || holdsOwnTag(raw) ||
          opensAnotherBlock(raw)) {
        b.fault = "phase record " + std::to_string(b.correctArray.size() + 1) + " (line " +
                  std::to_string(i + 1) + ") holds " + std::to_string(k) + " of its 13 lines";
        return false;
      }
      v[k] = clean_string(raw, 0);
    }
    b.recordLines.push_back(i);
    // v[3] and v[8] are the separators; they are counted but neither kept nor compared.
    b.correctArray.push_back({v[0], v[1], v[2]});
    b.verrinMap.push_back({v[4], v[5], v[6], v[7]});
    b.botMap.push_back({v[9], v[10], v[11], v[12]});
    // Stops on the record's last line, and the loop's own step goes past it: a header at index 40
    // has its record at 41 to 53, and the scan resumes at 54.
    i += kPhaseRecordLines;
  }
  b.fault = "the phase section has no closing line";
  return false;
}

// Digits only, so a sign or a space is refused; the six-digit limit keeps stoi within int.
bool plainNumber(const std::string& s, int& v) {
  if (s.empty() || s.size() > 6) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  v = std::stoi(s);
  return true;
}

// Whether what was read can be played; the first reason it cannot.
void judge(InterviewBlock& b, const std::string& key) {
  // The record count is settled first because the answer check below indexes the maps by round. It
  // must match exactly, while surplus question lines are accepted: "brianLove" needs 6 records and
  // at least 18 lines for each asker, other keys 3 and 9.
  const size_t rounds = static_cast<size_t>(roundsOfBlock(key));
  if (b.correctArray.size() != rounds) {
    b.fault = "holds " + std::to_string(b.correctArray.size()) + " phase records, not " +
              std::to_string(rounds);
    return;
  }
  const size_t lines = 3 * rounds;
  if (b.verrinArray.size() < lines || b.botArray.size() < lines) {
    b.fault = "holds " + std::to_string(b.verrinArray.size()) + " detective and " +
              std::to_string(b.botArray.size()) + " robot question lines, not " +
              std::to_string(lines) + " each";
    return;
  }
  for (size_t r = 0; r < rounds; ++r)
    for (const auto* map : {&b.verrinMap[r], &b.botMap[r]})
      for (const std::string& entry : *map)
        if (answerIndex(b, entry) < 0) {
          b.fault = "phase record " + std::to_string(r + 1) + ": answer \"" + entry +
                    "\" is no answer line of the block";
          return;
        }
  b.ok = true;
}

}  // namespace

// A side quest number takes precedence and the act is then ignored: "en", act 2 gives
// "itrvws/en/intrvw2_en.qvd.gm", and with side quest 3 "itrvws/en/intrvw_sd3_en.qvd.gm".
std::string interviewFile(const std::string& lang, int act, int questInterview) {
  if (questInterview >= 1)
    return "itrvws/" + lang + "/intrvw_sd" + std::to_string(questInterview) + "_" + lang + ".qvd.gm";
  return "itrvws/" + lang + "/intrvw" + std::to_string(act) + "_" + lang + ".qvd.gm";
}

InterviewBlock readInterviewBlock(const DataLines& f, const std::string& key) {
  InterviewBlock b;
  const std::string tag = "<" + key + ">";
  size_t i = 0;
  while (i < f.size() && !holdsTag(f.at(i), tag)) ++i;
  if (key.empty() || i >= f.size()) {
    b.fault = "no block " + tag;
    return b;
  }
  b.found = true;
  // The block's own opening line would pass for the start of another block, so that test applies
  // only after it.
  const size_t blockLine = i;
  for (; i < f.size(); ++i) {
    const std::string& line = f.at(i);
    std::vector<std::string>* section = nullptr;
    if (holdsTag(line, kVerrinTag))
      section = &b.verrinArray;
    else if (holdsTag(line, kBotTag))
      section = &b.botArray;
    else if (holdsTag(line, kAnswersTag))
      section = &b.answersArray;
    else if (holdsTag(line, kPhasesTag)) {
      // When readPhases fails, judge is skipped and the fault already noted stands.
      if (readPhases(f, i, b)) judge(b, key);
      return b;
    } else if (i > blockLine && opensAnotherBlock(line)) {
      b.fault = "the block has no phase section before the next block (line " +
                std::to_string(i + 1) + ")";
      return b;
    }
    if (!section) continue;
    const size_t close = readTextSection(f, i, *section);
    if (close >= f.size()) {
      b.fault = "a text section from line " + std::to_string(i + 1) + " has no closing line";
      return b;
    }
    // Resumes after the closing line, so the section's text is not searched for tags.
    i = close;
  }
  b.fault = "the block has no phase section";
  return b;
}

std::vector<std::string> interviewBlockKeys(const DataLines& f) {
  std::vector<std::string> keys;
  for (const std::string& line : f.lines)
    if (opensAnotherBlock(line)) {
      const std::string s = clean_string(line, 0);
      keys.push_back(s.substr(1, s.size() - 2));
    }
  return keys;
}

int answerIndex(const InterviewBlock& b, const std::string& entry) {
  int v = 0;
  // Numbers start at 0 and cannot be negative here: with 12 answers, 0 to 11 are accepted and "12"
  // gives -1.
  if (!plainNumber(entry, v) || v >= static_cast<int>(b.answersArray.size())) return -1;
  return v;
}

InterviewBlock loadInterviewBlock(const std::string& key) {
  // This name serves the debug note and the fault text; the file itself is opened through
  // dataFilePath.
  const std::string name = dataPrefix() + interviewFile(g.language, g.act, g.questInterview);
  rt::debugPrint("The file to be found: " + name);
  const DataLines f = readDataLines(dataFilePath(interviewFile(g.language, g.act, g.questInterview)));
  if (!f.ok) {
    InterviewBlock b;
    b.fault = name + " cannot be read";
    return b;
  }
  return readInterviewBlock(f, key);
}

void splitDoubleInterviewQuestions(InterviewBlock& b, int starter) {
  std::vector<std::string>& second = starter == 1 ? b.verrinArray : b.botArray;
  // Nine lines are three questions for each of three rounds. A list of nine or fewer is left
  // alone, so splitting an 18-line list twice does no further harm.
  if (second.size() <= 9) return;
  second.erase(second.begin(), second.begin() + 9);
}

}  // namespace velsor
