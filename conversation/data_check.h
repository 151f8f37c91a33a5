// The data checker: reads every conversation, item-conversation, item-text,
// phrase, taxi and stand-up jokes file under a folder with the game's own readers, in both
// languages, and lists what would make the game show a wrong line, stall or
// read past a record. The readers themselves stay silent about such faults;
// this is where they are caught.
#pragma once

#include <string>
#include <vector>

namespace velsor {

struct DataCheckOptions {
  // The act files to expect (1 to this number), besides cvs22.
  int acts = 6;
  int quests = 3;
  // Whether every key of requiredItemTextKeys() must have an item text.
  bool requireAllItemTexts = true;
};

// The story's rules for the records the game can ask for: a character's
// numbered conversation in an act (read from the file the game reads it
// from: the act-2 records of Stuart, Love and Vila-Lobos live in cvs22), and
// the end codes its every ending may carry so that the next number the story
// needs stays reachable (a record the stored number can repeat must not walk
// into the next story step, and an interview opener must open it).
struct StoryRecordRule {
  int act;
  const char* key;
  int number;
  const char* endCodes;  // the end codes allowed, e.g. "5" or "3 5"
  const char* why;
  const char* cues = nullptr;  // animation cues the record must play, e.g. "anim_noLamp"
};
// An object conversation the game can start in an act (act 0: the
// all-acts file), with the first lines that a random start may open with.
struct StoryItemRule {
  int act;
  const char* key;
  int randomLines = 0;     // lines 1..n must each end it (a random start's choices)
  const char* endCodes = nullptr;  // the end codes allowed (none: any)
};
const std::vector<StoryRecordRule>& storyRecordRules();
const std::vector<StoryItemRule>& storyItemRules();

// Every problem found, one line each ("file: what"); empty when all is well.
std::vector<std::string> checkDataFiles(const std::string& root, const DataCheckOptions& opt = {});

}  // namespace velsor
