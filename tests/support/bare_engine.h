// An engine that is not started, over a temporary folder that is both its
// asset root and its user folder: for tests of readers and stores that need
// the runtime's files and debug channel but no room.
#pragma once

#include <memory>

#include "runtime/engine.h"
#include "runtime/headless.h"
#include "support/temp_dir.h"

namespace testsupport {

struct BareEngine {
  TempDir dir;
  rt::HeadlessBackend backend;
  std::unique_ptr<rt::Engine> engine;
  BareEngine() {
    rt::Engine::Config cfg;
    cfg.storage = {dir.path(), dir.path()};
    cfg.backend = &backend;
    cfg.seed = 3;
    engine = std::make_unique<rt::Engine>(cfg);
  }
};

}  // namespace testsupport
