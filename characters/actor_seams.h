// Routines the detective, the character family and the item bar call that
// other parts of the game provide: the button rings and poses, the
// conversation engine with its balloons and item texts, and the robot. The
// signatures are those of the owners' headers; until an owner's code lands,
// characters/actor_seams_stub.cpp stands in for it (each group there goes
// when its real routines arrive, and the includes here then switch to the
// owner's header).
#pragma once

#include <string>

#include "runtime/object.h"
#include "shell/seams.h"  // clearButtons
#include "shell/view.h"   // inside_frame

namespace velsor {

// --- Button rings and poses -------------------------------------------------------
// Opens the character ring around `target` (the caller has set `npcClicked`).
void show_npc_buttons(rt::Instance* target);
// Hides every ring button (they then react to nothing until removed).
void hideButtons();
// Every character present back to its resting pose; nothing while no partner
// is set. The game passes "all".
void npc_idle(const std::string& which);

// --- The robot ----------------------------------------------------------------------
// The robot's empty-inventory line (read from the phrase file into the robot).
std::string botEmptyInventoryLine();

// --- Conversations, balloons and item texts ------------------------------------------
// Starts a conversation with `npcClicked` as partner: `quest` 1 reads the
// quest conversation of `questNumber`, 0 the ordinary one (-1 for none).
void startUniConv(int quest, int questNumber);
// Ends the running conversation (if any) and deselects the partner.
void endConv();
// Shows `text` in a new robot-style balloon at (x, y) with a new tail,
// visible, popping in, sized by the text's length. Returns the balloon.
rt::Instance* showRobotBalloon(double x, double y, const std::string& text);
// Moves a shown balloon to (x, y), gives it `text` in the robot's style with
// the size chosen again, marks it to lay its text out anew and plays its
// pop-in again from frame `fromFrame`. Its tail stays.
void retextRobotBalloon(rt::Instance* balloon, double x, double y, const std::string& text,
                        int fromFrame);
// The texts of an item, object or character key in the current language
// (`items_look`, `items_bad`, `items_desc`, `items_over` of `xml_Items`);
// "" for a key without one.
std::string itemLook(const std::string& key);
std::string itemBad(const std::string& key);
std::string itemDesc(const std::string& key);
std::string itemOver(const std::string& key);

}  // namespace velsor
