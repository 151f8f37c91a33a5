// Routines the detective, the character family and the item bar call that
// other parts of the game provide: the button rings and poses (through their
// owners' headers, included here), the robot, and the conversation engine
// with its balloons and item texts.
#pragma once

#include <string>

#include "characters/poses.h"     // npc_idle
#include "conversation/rings.h"   // show_npc_buttons, hideButtons, clearButtons
#include "exploration/bot.h"      // botEmptyInventoryLine
#include "runtime/object.h"
#include "shell/seams.h"
#include "shell/view.h"           // inside_frame

namespace velsor {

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
// Gives a balloon a new text that it lays out anew (size and tail place)
// when next drawn; the tail in `arrow` goes back to its usual offset.
void relabelBalloon(rt::Instance* balloon, const std::string& text);
// The texts of an item, object or character key in the current language
// (`items_look`, `items_bad`, `items_desc`, `items_over` of `xml_Items`);
// "" for a key without one.
std::string itemLook(const std::string& key);
std::string itemBad(const std::string& key);
std::string itemDesc(const std::string& key);
std::string itemOver(const std::string& key);

}  // namespace velsor
