// Routines the shell calls that other parts of the game provide: the menus and
// pause, the act machine, the button rings, conversations, the taxi and the
// street traffic, and the singletons `main` creates. Until each lands, a
// placeholder in shell/seams_stub.cpp stands in for it; whoever writes the
// real routine deletes its placeholder there (and may move the declaration to
// its own header, as long as it includes this one or is included by it).
#pragma once

#include <string>

namespace velsor {

// --- Menus, pause and acts -----------------------------------------------------------
// Opens the pause menu (its callers have stopped the detective already).
void pauseMenu();
// Leaves the pause menu: the pause curtains reopen.
void returnGame();
// Back to the main menu from a game.
void returnMenu();
// Timer 6 of `main`: the pause menu's buttons appear.
void showPauseButtons();
// Timer 4 of `main`: the next act begins.
void startNextAct();
// Shows a title card ("act2", "park", ...).
void showTitle(const std::string& card);

// --- Interaction and conversations ----------------------------------------------------
// Removes the action-button ring.
void clearButtons();
// Clears the `clicked` mark of every interactable.
void clearInteractableMarks();
// The robot's ordinary conversation (the opening of act 5; `npcClicked` is
// the robot already).
void startBotConversation();
// The robot's side-quest conversation for a quest (the opening of act 6).
void startBotQuestConversation(int quest);
// The curtains opened on a loaded game with a balloon on screen: the
// detective's `turnRight` becomes 0 and the running conversation takes taps
// again (`allowed` 1).
void resumeConversationAfterCurtains();

// --- Taxi and street traffic ----------------------------------------------------------
// Timer 7 of `main`: the called taxi drives in with its departure flag set.
void taxiArrives();
// Sends a car through the street: `dir` 1 rightward, 0 leftward, at `speed`
// pixels a frame; `wide` for streets wider than 2000.
void spawnStreetCar(int dir, double speed, bool wide);
// Sends a tram through the street (`dir` as for cars).
void spawnTram(int dir, bool wide);

// --- Singletons built by `main` --------------------------------------------------------
// The item-text reader `xml_Items`.
void createItemTextReader();
// The achievements manager `achManager`.
void createAchievementsManager();
// Fills `taxiPhrases` from the taxi phrase file of the current language.
void loadTaxiPhrases();

}  // namespace velsor
