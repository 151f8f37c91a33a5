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

// Every problem found, one line each ("file: what"); empty when all is well.
std::vector<std::string> checkDataFiles(const std::string& root, const DataCheckOptions& opt = {});

}  // namespace velsor
