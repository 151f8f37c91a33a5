// Going to the room a game is in.
#pragma once

namespace velsor {

// Goes to the room `currentRoom` names: any hotel floor ("rm_level1" to
// "rm_level6") to the floors' room, a name the game does not know to the
// bedroom. Entering the bedroom in act 5 before free play replays the act's
// opening.
void loadLevel();

}  // namespace velsor
