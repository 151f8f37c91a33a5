// The interview reader on any file: every block it lists reads without
// fault; a block it calls playable has a record, three question lines for
// each asker and answers inside the block for every round.
#include "conversation/data_files.h"
#include "interview/interview_data.h"
#include "support/fuzz_support.h"

using fuzzsupport::require;
using namespace velsor;

namespace {
void checkBlock(const InterviewBlock& b, const std::string& key) {
  if (!b.ok) return;
  const size_t rounds = static_cast<size_t>(roundsOfBlock(key));
  require(b.found, "a playable block was found");
  require(b.correctArray.size() >= rounds && b.verrinMap.size() >= rounds && b.botMap.size() >= rounds,
          "a playable block has every round");
  require(b.verrinArray.size() >= 3 * rounds && b.botArray.size() >= 3 * rounds,
          "three question lines a round for each asker");
  for (size_t r = 0; r < rounds; ++r)
    for (size_t c = 0; c < 4; ++c) {
      const int v = answerIndex(b, b.verrinMap[r][c]), w = answerIndex(b, b.botMap[r][c]);
      require(v >= 0 && v < static_cast<int>(b.answersArray.size()), "the detective's answers are lines of the block");
      require(w >= 0 && w < static_cast<int>(b.answersArray.size()), "the robot's answers are lines of the block");
    }
  InterviewBlock split = b;
  for (int starter : {0, 1}) {
    split = b;
    splitDoubleInterviewQuestions(split, starter);
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const DataLines f = parseDataLines(fuzzsupport::bytes(data, size));
  for (const std::string& key : interviewBlockKeys(f)) checkBlock(readInterviewBlock(f, key), key);
  for (const char* key : {"garcia", "brianLove", "special", ""}) checkBlock(readInterviewBlock(f, key), key);
  return 0;
}
