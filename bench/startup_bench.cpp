// Start-up cost: from nothing to the first drawn frame of the real game
// (headless): the manifest, the global state, the first room and its splash.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "runtime/engine.h"
#include "runtime/headless.h"
#include "shell/game.h"

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
  auto user = std::filesystem::temp_directory_path() / "velsor-bench-user";
  std::filesystem::create_directories(user);
  for (auto _ : state) {
    rt::HeadlessBackend backend(1280, 720);
    rt::Engine::Config cfg;
    cfg.storage = {VELSOR_ASSET_ROOT, user.string()};
    cfg.backend = &backend;
    cfg.seed = 1;
    cfg.firstRoom = velsor::kFirstRoom;
    rt::Engine engine(cfg);
    velsor::registerGame(engine);
    engine.start();
    engine.step();
    benchmark::DoNotOptimize(backend.framesRendered);
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
