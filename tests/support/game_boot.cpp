/*
 * Writes the user files, then makes the backend, the engine and the rooms, and starts the game;
 * the result of start() is kept for started(). The other methods drive the running engine frame by
 * frame.
 */
#include "support/game_boot.h"

#include "shell/curtains.h"
#include "shell/game.h"
#include "shell/globals.h"
#include "shell/main_obj.h"

namespace testsupport {

GameBoot::GameBoot(const BootOptions& o) : GameBoot(o, VELSOR_ASSET_ROOT) {}

GameBoot::GameBoot(const BootOptions& o, const std::string& assetRoot) {
  if (o.settings) user_.write("settings.ini", *o.settings);
  for (const auto& [name, content] : o.files) user_.write(name, content);
  backend_ = std::make_unique<rt::HeadlessBackend>(o.windowW, o.windowH, o.language);
  rt::Engine::Config cfg;
  cfg.storage = {assetRoot, user_.path()};
  cfg.backend = backend_.get();
  cfg.seed = 7;
  cfg.firstRoom = velsor::kFirstRoom;
  engine_ = std::make_unique<rt::Engine>(cfg);
  velsor::registerGame(*engine_);
  started_ = engine_->start();
}

// The engine was given a raw pointer to the backend, so it goes first.
GameBoot::~GameBoot() { engine_.reset(); }

// Steps before it asks, so a condition that already holds still costs one frame and returns 1.
int GameBoot::stepUntil(const std::function<bool()>& done, int limit) {
  for (int i = 1; i <= limit; ++i) {
    step();
    if (done()) return i;
  }
  return -1;
}

void GameBoot::tapKey(rt::Key k) {
  engine_->keyDown(k);
  step();
  engine_->keyUp(k);
  step();
}

void GameBoot::enterGameRoom(const std::string& room) {
  velsor::armMainTimer(velsor::kShowTitleScreen, -1);
  rt::instanceDestroyAll<velsor::Curtain>();
  engine_->gotoRoom(room);
  // The room change gets its frame before the menu flag is cleared.
  step();
  velsor::g.mainMenuMode = 0;
}

}  // namespace testsupport
