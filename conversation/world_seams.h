// Routines the clickable world calls that parts of the game still to come
// will own. Each signature is the one its owner uses; until the owner's code
// lands, conversation/world_seams_stub.cpp stands in for it, and each group
// there goes (with its declarations here, or this file includes the owner's
// header instead) when the real routines arrive.
#pragma once

#include <string>

#include "runtime/engine.h"
#include "exploration/fades.h"  // makeWhiteFlash
#include "shell/acts.h"  // closeAct, showStoryPicture, makeAnalepse

namespace velsor {

// --- Side quests ----------------------------------------------------------------------
// Completes quest q (1 to 3).
void endQuest(int q);

// --- Objects and characters still to be built -----------------------------------------
// The television's tape flag (`questConv`): 1 makes its next use play the tapes.
void setQuestConv(rt::Instance* tv, int v);
// The `allVHS` field of `toze` (0 while he is not in the room).
bool tozeAllVHS();

}  // namespace velsor
