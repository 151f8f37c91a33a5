// Boots the real game on the headless runtime: a temporary user folder, the
// build's asset root, a headless backend with a window size and a system
// language, the engine with every room of the game, started in its first room.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/engine.h"
#include "runtime/headless.h"
#include "support/temp_dir.h"

namespace testsupport {

struct BootOptions {
  int windowW = 1280;
  int windowH = 720;
  std::string language = "en";
  // Content of settings.ini in the user folder before start; none when empty.
  std::optional<std::string> settings;
  // Further files put in the user folder before start (name, content): the
  // saves of an earlier run, say.
  std::vector<std::pair<std::string, std::string>> files = {};
};

inline BootOptions windowOf(int w, int h) {
  BootOptions o;
  o.windowW = w;
  o.windowH = h;
  return o;
}

class GameBoot {
 public:
  explicit GameBoot(const BootOptions& o = {});
  // The same over another asset root than the build's (a copy with a file
  // changed, say).
  GameBoot(const BootOptions& o, const std::string& assetRoot);
  ~GameBoot();
  GameBoot(const GameBoot&) = delete;
  GameBoot& operator=(const GameBoot&) = delete;

  bool started() const { return started_; }
  rt::Engine& engine() { return *engine_; }
  rt::HeadlessBackend& backend() { return *backend_; }
  const TempDir& userDir() const { return user_; }

  void step(int n = 1) { engine_->stepFrames(n); }
  // Steps until `done` holds, at most `limit` frames; the frames run, or -1.
  int stepUntil(const std::function<bool()>& done, int limit);
  // Presses and releases a key over two frames.
  void tapKey(rt::Key k);
  // Leaves the start-up sequence and enters a game room with the game's
  // flags as they are while exploring (main menu off).
  void enterGameRoom(const std::string& room);

 private:
  TempDir user_;
  std::unique_ptr<rt::HeadlessBackend> backend_;
  std::unique_ptr<rt::Engine> engine_;
  bool started_ = false;
};

}  // namespace testsupport
