// Which items an interview takes as evidence: the keys a suspect's
// `itemsList` holds for each interview block (every one must be held before
// the interrogate button is enabled), which are also the only keys its phase
// table may name. The side-quest interviews check their fixed lists.
#pragma once

#include <string>
#include <vector>

namespace velsor {

// The evidence of a block of an act's file (questInterview below 1) or of a
// side quest's file; empty for a block the game never starts.
const std::vector<std::string>& interviewEvidence(int act, int questInterview, const std::string& block);

// The blocks each interview file holds: the act's files (1 to 4) and the
// side quests' (1 and 2).
const std::vector<std::string>& interviewBlocksOfAct(int act);
const std::vector<std::string>& interviewBlocksOfQuest(int quest);

}  // namespace velsor
