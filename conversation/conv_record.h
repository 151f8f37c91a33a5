// One conversation record as the data files hold it, and its reader.
//
// A conversation file groups its records in one block per character
// ("<garcia>"); each record opens at "<conv" + number + ">" and is a run of
// sections that ends with its "<other>" section. The reader here is the
// game's only one: the conversation start, the item conversations and the
// data checker all read through it.
#pragma once

#include <string>
#include <vector>

#include "conversation/data_files.h"

namespace velsor {

// A cue of a record: the line index it belongs to and its value (a crowd-cue
// type or an animation-cue name), both as text.
struct CuePair {
  std::string index;
  std::string value;
};

// The question data of a record: the question texts by id, the answer line
// of each id, and the menu grid (rows `matrixWidth`, columns `matrixHeight`
// including the key column; cells a record does not write hold "-2").
struct QuestionTable {
  std::vector<std::string> npc_questions;
  std::vector<std::string> answer_to_question;
  std::vector<std::vector<std::string>> question_to_answer;
  int matrixWidth = 0;
  int matrixHeight = 0;
  // The counts as the file wrote them (saturated, never negative); the grid
  // above holds at most what the file can hold and the menu can show.
  long long declaredRows = 0;
  long long declaredColumns = 0;
  // How many entries each row of the file held (the checker reads it).
  std::vector<int> rowEntries;

  // A cell of the grid; "-2" outside it.
  const std::string& cell(int row, int col) const;
  // The first row whose key (column 0) equals `key`; -1 when none.
  int findRow(const std::string& key) const;
  // The question text at an id; "" outside the list.
  const std::string& question(int id) const;
};

// The biggest grid a record may declare; larger counts are cut to it (and
// to the lines its section has, which is all a grid can fill).
constexpr int kMaxMenuRows = 64;
constexpr int kMaxMenuColumns = 64;

struct ConvRecord {
  std::vector<std::string> convArray;  // entry 0 the opener, then line k
  std::vector<std::string> mapArray;   // the code under each line
  std::vector<CuePair> crowdList;
  std::vector<CuePair> animationList;
  std::vector<std::string> otherIDArray;
  std::vector<std::string> otherNPCArray;
  int otherSize = 0;
  QuestionTable questions;

  // What the reader found: the file, the record's tag, and its closing
  // "<other>" section (a record that runs into the next one has none).
  bool fileRead = false;
  bool found = false;
  bool closed = false;
  // The lines the record spans in its file (its tag line to the line where
  // reading stopped).
  size_t firstLine = 0, lastLine = 0;

  // A record the conversation can run: found, closed and holding at least
  // the opener and one line.
  bool usable() const { return found && closed && convArray.size() >= 2; }
  // The code under line k; "" outside the record.
  const std::string& codeAt(int k) const;
  // The text of line k; "" outside the record.
  const std::string& lineAt(int k) const;
  bool hasLine(int k) const { return k >= 1 && k < static_cast<int>(convArray.size()); }
};

// --- Section readers ------------------------------------------------------------------
// Each is entered at the section's first line and returns the index of the
// section's closing "</>" line (or the end of the file).
size_t loadLines(const DataLines& f, size_t i, ConvRecord& r);
size_t loadQuestions(const DataLines& f, size_t i, ConvRecord& r);
size_t loadATQ(const DataLines& f, size_t i, ConvRecord& r);
size_t loadQTA(const DataLines& f, size_t i, ConvRecord& r);
size_t loadCrowd(const DataLines& f, size_t i, ConvRecord& r);
size_t loadAnimations(const DataLines& f, size_t i, ConvRecord& r);
size_t loadOther(const DataLines& f, size_t i, ConvRecord& r);

// Reads the record "<conv" + number + ">" of the block "<" + key + ">". The
// record is searched only inside the character's block, and reading stops at
// the next record or block when the record lacks its "<other>" section
// (`closed` is then false).
ConvRecord readConvRecord(const DataLines& f, const std::string& key, int number);

// Reads an object conversation: the block tag ("<act2>" or "<all>"), then the
// object's tag, then its "<lines>" section.
ConvRecord readItemConvRecord(const DataLines& f, const std::string& blockTag, const std::string& key);

// The records a conversation file holds, in file order: (block key, number).
struct RecordName {
  std::string key;
  int number = 0;
  size_t line = 0;
};
std::vector<RecordName> listConvRecords(const DataLines& f);
// The object records of an item-conversation file: (block tag, key).
struct ItemRecordName {
  std::string block;  // "act1" .. "act6" or "all"
  std::string key;
  size_t line = 0;
};
std::vector<ItemRecordName> listItemConvRecords(const DataLines& f);

}  // namespace velsor
