// The interview data files: one file per act (or side quest) and language,
// one block per interview, each with the detective's and the robot's
// question lines, the suspect's answers and the phase table.
//
//   <garcia>
//   <verrin>          three question lines per round
//   </>
//   <bot>             the robot's, laid out the same way
//   </>
//   <answers>         the suspect's answer lines, numbered from 0
//   </>
//   <phases>
//   	#1             an indented "#" opens a phase record of 13 lines:
//   	1              the detective's right question (0-2)
//   	0              the robot's right question
//   	badge          the right item key
//   	-              separator
//   	0 1 2 3        (one a line) the detective's answers to questions 0-2,
//   	-              and to a right step; separator;
//   	4 5 6 7        the robot's, the same way
//   </>
//
// The three text sections may come in any order; the phase section ends the
// block. Values are kept as text, as the game compares them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "conversation/data_files.h"

namespace velsor {

// Rounds of an ordinary interview and of the double interview ("brianLove").
constexpr int kOrdinaryRounds = 3;
constexpr int kDoubleRounds = 6;
// Lines of one phase record after its header.
constexpr int kPhaseRecordLines = 13;
// Columns of a phase record's maps: answers to questions 0-2, then a right step.
constexpr int kRightStepColumn = 3;

// The rounds a block must hold.
inline int roundsOfBlock(const std::string& key) {
  return key == "brianLove" ? kDoubleRounds : kOrdinaryRounds;
}

struct InterviewBlock {
  // The block can be played: found, every section closed, a record for
  // every round, three question lines a round for each asker, and every
  // answer number naming an answer line. Otherwise `fault` says why.
  bool ok = false;
  std::string fault;
  bool found = false;

  std::vector<std::string> verrinArray;
  std::vector<std::string> botArray;
  std::vector<std::string> answersArray;
  // Phase record n (1, 2, ...) at index n - 1: the detective's right
  // question, the robot's, the right item key.
  std::vector<std::array<std::string, 3>> correctArray;
  // The answer line numbers: to question 0, 1, 2, and to a right step.
  std::vector<std::array<std::string, 4>> verrinMap;
  std::vector<std::array<std::string, 4>> botMap;
  // Line (0-based) of each phase record's header, for the data checker.
  std::vector<size_t> recordLines;
};

// The relative name of the interview file: the act's, or the side quest's
// when `questInterview` is 1 or more.
std::string interviewFile(const std::string& lang, int act, int questInterview);

// Reads block `key` from a file's lines. A block the reader cannot finish
// (no phase section before the next block or the end of the file, a short
// record, a missing closing line) comes back with `ok` false; nothing is
// read from the next block.
InterviewBlock readInterviewBlock(const DataLines& file, const std::string& key);

// Every block key of a file, in file order (the lines that open a block).
std::vector<std::string> interviewBlockKeys(const DataLines& file);

// The answer line a map entry names, or -1 when the entry is no number of
// an answer the block holds.
int answerIndex(const InterviewBlock& b, const std::string& entry);

// The block of the running game's interview: the file of `language`, `act`
// and `questInterview`. Notes "The file to be found: " and the file's name
// on the debug channel.
InterviewBlock loadInterviewBlock(const std::string& key);

// The double interview's split: the asker who opens keeps its lines 0-8, the
// other asker's lines 9-17 become its lines 0-8.
void splitDoubleInterviewQuestions(InterviewBlock& b, int starter);

}  // namespace velsor
