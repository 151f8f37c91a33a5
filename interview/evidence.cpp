/*
 * Looks up fixed tables: the item keys for an interview block, and the block names for an act or
 * side quest. Each function returns a reference to a static list, with the shared kNone for
 * whatever has no entry, so callers may keep the reference and test it with empty().
 */
#include "interview/evidence.h"

namespace velsor {

namespace {

using Keys = std::vector<std::string>;

const Keys kNone;

}  // namespace

// The same block name can have several lists: garcia gives badge, glasses and dossier in act 1,
// another list in act 2 and a third as quest 1.
const std::vector<std::string>& interviewEvidence(int act, int questInterview, const std::string& block) {
  static const Keys garciaTutorial{"badge", "glasses", "dossier"};
  static const Keys garcia{"garciaBadge", "suicideLetter", "handcuffs"};
  static const Keys love{"idCard", "suicideLetter", "restaurantPhoto"};
  static const Keys love1{"teleReceipt", "flower", "restaurantPhoto"};
  static const Keys manuel{"wcPaper", "barPhoto", "gafCard"};
  static const Keys manuel1{"wing", "manelCard", "hair"};
  static const Keys serafim{"teleReceipt", "crux", "hair"};
  static const Keys vilaLobos{"hair", "teleReceipt", "vilaLobosPhoto"};
  // The robot's own interview has no list: it uses clues held since act 2
  // that nothing takes away.
  static const Keys special{"oil", "restaurantPhoto", "knife"};
  static const Keys brianLove{"brianPhoto", "knife", "will", "soutien", "ticket", "hotelKey"};
  static const Keys garciaQuest{"receipt", "policePaper", "hotelCard"};
  static const Keys manuelQuest{"jock", "pill", "bobPhoto"};
  // The quest is tested first, so the act does not matter for quests 1 and 2; other values go on
  // to the act's switch.
  if (questInterview == 1) return block == "garcia" ? garciaQuest : kNone;
  // Both of Manuel's blocks share one list here, while in act 2 they differ.
  if (questInterview == 2) return block == "manuel" || block == "manuel1" ? manuelQuest : kNone;
  switch (act) {
    case 1: return block == "garcia" ? garciaTutorial : kNone;
    case 2:
      if (block == "garcia") return garcia;
      if (block == "love") return love;
      if (block == "love1") return love1;
      if (block == "manuel") return manuel;
      if (block == "manuel1") return manuel1;
      if (block == "serafim") return serafim;
      if (block == "vilaLobos") return vilaLobos;
      return kNone;
    case 3: return block == "special" ? special : kNone;
    case 4: return block == "brianLove" ? brianLove : kNone;
    default: return kNone;
  }
}

const std::vector<std::string>& interviewBlocksOfAct(int act) {
  static const Keys act1{"garcia"};
  static const Keys act2{"garcia", "love", "love1", "manuel", "manuel1", "serafim", "vilaLobos"};
  static const Keys act3{"special"};
  static const Keys act4{"brianLove"};
  switch (act) {
    case 1: return act1;
    case 2: return act2;
    case 3: return act3;
    case 4: return act4;
    default: return kNone;
  }
}

const std::vector<std::string>& interviewBlocksOfQuest(int quest) {
  static const Keys q1{"garcia"};
  static const Keys q2{"manuel", "manuel1"};
  return quest == 1 ? q1 : quest == 2 ? q2 : kNone;
}

}  // namespace velsor
