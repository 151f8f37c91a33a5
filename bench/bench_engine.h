// A started headless engine in one room of 2048 x 384, "rm_bench", for the
// benchmarks.
#pragma once

#include <memory>
#include <string>

#include "runtime/engine.h"
#include "runtime/headless.h"

namespace bench {

struct BenchEngine {
  rt::HeadlessBackend backend{1280, 720};
  std::unique_ptr<rt::Engine> engine;

  BenchEngine(const std::string& assetRoot, const std::string& userDir) {
    rt::Engine::Config cfg;
    cfg.storage = {assetRoot, userDir};
    cfg.backend = &backend;
    cfg.seed = 1;
    cfg.firstRoom = "rm_bench";
    engine = std::make_unique<rt::Engine>(cfg);
    engine->registerRoom({"rm_bench", 2048, 384, "", nullptr, nullptr});
    engine->start();
  }
};

}  // namespace bench
