// loadGame in a running game: any slot file loads into a game that runs on
// (a known room, the detective in it), or is refused and changes nothing.
#include "runtime/files.h"
#include "saving/save_file.h"
#include "shell/globals.h"
#include "support/fuzz_support.h"

using fuzzsupport::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  rt::Engine& game = fuzzsupport::bootedGame();
  const std::string text = fuzzsupport::bytes(data, size);
  rt::writeFileAtomic(rt::userPath("savefile2"), text);
  velsor::g.saveSlot = "savefile2";
  const std::string before = game.roomName();
  const bool loaded = velsor::loadGame();
  require(loaded == !text.empty(), "a slot with something in it loads");
  // The room change, the set-up and a few frames of the loaded game.
  game.stepFrames(4);
  if (loaded) {
    require(game.findRoom(game.roomName()) != nullptr, "the loaded game stands in a room of the game");
    require(velsor::g.player.get() != nullptr, "the detective is there");
    require(velsor::g.act >= 1 && velsor::g.act <= 6, "the act");
  } else {
    require(game.roomName() == before, "a refused load changes no room");
  }
  return 0;
}
