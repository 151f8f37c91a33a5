// What the shell's life cycle (new game, acts, title cards, pause, menus)
// asks of the rest of the game: the detective and the robot, the
// conversations, the audience, the saving and the stand-up show. Each call is
// one line here, so the shell stays small where the other parts meet it.
#pragma once

#include <string>

#include "runtime/engine.h"

namespace velsor::links {

// --- The detective and the robot ---------------------------------------------
// Creates the detective `verrin` / the robot `bot` (persistent).
rt::Instance* createDetective(double x, double y);
rt::Instance* createRobot(double x, double y);
// Stops the detective where he stands (speed 0, not walking).
void stopDetective();
// The robot's story fields of act 4's opening: stay, story walk, interview.
void clearRobotStoryFields();
// The robot's box-opening animation goes on from frame 19.
void resumeRobotBoxAnimation();

// --- Conversations and the audience -------------------------------------------
void endConversation();
void loadMiscConvs();
void loadBotPhrases();
// The robot's ordinary conversation, or its side-quest conversation for a
// quest, with the robot as the partner (npcClicked).
void startRobotConversation();
void startRobotQuestConversation(int quest);
// The item conversation of a key (the detective's own: "verrin").
void startItemConversation(const std::string& key);
// The running conversation takes taps again (allowed 1).
void allowConversation();
// The running conversation presents the line after the current one.
void presentNextLine();
void crowdApplaud();
void inventoryRemove(const std::string& key);

// --- Act 4 and act 5 openings ---------------------------------------------------
// Garcia becomes the partner and the detective walks to him to talk.
void walkToGarcia();
// Maria walks in and the bedroom door opens (the end of the act-5 card).
void mariaEntersBedroom();

// --- Interview ---------------------------------------------------------------------
// The interview controller takes presses again after `frames`.
void interviewPressesBackIn(int frames);

// --- Saving ----------------------------------------------------------------------------
bool saveGame();
// The slot screen, for a new game or for loading; `again` after the
// overwrite question's No.
void openSlotScreen(bool newGame, bool again = false);
// Removes the slot screen's slots, labels and Back button.
void removeSlotScreen();

// --- Stand-up show -------------------------------------------------------------------
void createStandUpInit(double x, double y);
// The stand-up show's own Escape handling (pause or resume the show).
void standUpEscape();

}  // namespace velsor::links
