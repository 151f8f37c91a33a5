// Placeholders for the routines of shell/seams.h that other parts of the game
// have not provided yet. Each does the least that keeps the shell's own state
// consistent, and nothing else. Delete a placeholder when its real routine
// lands.
#include "shell/seams.h"

#include "shell/globals.h"

namespace velsor {


void taxiArrives() {}
void spawnStreetCar(int, double, bool) {}
void spawnTram(int, bool) {}

}  // namespace velsor
