// Wiring of the whole game into an engine: every room, the start-up room and
// the reset of the global state at start and restart.
#pragma once

#include "runtime/engine.h"

namespace velsor {

constexpr const char* kFirstRoom = "rm_menu";

// Registers every room of the game and the start hook on `e`. Call before
// Engine::start().
void registerGame(rt::Engine& e);

}  // namespace velsor
