// Placeholders for the routines of shell/seams.h that other parts of the game
// have not provided yet. Each does the least that keeps the shell's own state
// consistent, and nothing else. Delete a placeholder when its real routine
// lands.
#include "shell/seams.h"

#include "shell/globals.h"

namespace velsor {

void pauseMenu() {
  g.pauseMode = 1;
  g.curtainPauseMode = 1;
}
void returnGame() {}
void returnMenu() {}
void showPauseButtons() { g.curtainPauseMode = 0; }
void startNextAct() {}
void showTitle(const std::string&) {}

void resumeConversationAfterCurtains() {}

void taxiArrives() {}
void spawnStreetCar(int, double, bool) {}
void spawnTram(int, bool) {}

void createAchievementsManager() {}

}  // namespace velsor
