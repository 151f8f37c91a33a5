// Stand-ins for the routines of conversation/world_seams.h until their owners
// land. Each notes its call in the engine's debug log ("seam: ...") and does
// the least that keeps the story going; none of them draws anything.
//
// Who replaces what:
// - endQuest: the side quests.
// - setQuestConv, tozeAllVHS: the television and Toze, when those objects
//   are built.
#include <string>
#include <vector>

#include "characters/inventory.h"
#include "characters/npc.h"
#include "conversation/balloons.h"
#include "conversation/cues.h"
#include "characters/actor_seams.h"
#include "conversation/world_seams.h"
#include "exploration/bot.h"
#include "runtime/system.h"
#include "shell/globals.h"

namespace velsor {

namespace {
void note(const std::string& what) { rt::debugPrint("seam: " + what); }
}  // namespace

// --- Side quests -------------------------------------------------------------------------
void endQuest(int q) {
  note("endQuest " + std::to_string(q));
  switch (q) {
    case 1:
      g.quest01Active = 0;
      g.quest01Completed = 1;
      break;
    case 2:
      g.quest02Active = 0;
      g.quest02Completed = 1;
      break;
    case 3:
      g.quest03Active = 0;
      g.quest03Available = 0;
      g.quest03Completed = 1;
      break;
    default:
      break;
  }
}

// --- Objects and characters still to be built -----------------------------------------------
void setQuestConv(rt::Instance*, int v) { note("setQuestConv " + std::to_string(v)); }

bool tozeAllVHS() { return false; }

}  // namespace velsor
