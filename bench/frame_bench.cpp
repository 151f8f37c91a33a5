// Frame cost on the headless runtime.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "runtime/engine.h"
#include "runtime/headless.h"

namespace {

class Walker : public rt::Instance {
  RT_OBJECT(Walker, rt::Instance, "benchWalker")
 public:
  void onCreate() override {
    sprite_index = rt::sprite("spr_bench");
    image_speed = 0.264;
    image_xscale = image_yscale = 2;
    speed = 1;
    setAlarm(0, 10);
  }
  void onAlarm(int n) override {
    direction = direction == 0 ? 180 : 0;
    setAlarm(0, 10);
  }
  void onStep() override { depth = -y; }
};

void BM_FrameWith200Instances(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "velsor-bench";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "manifest.txt") << "sprite spr_bench frames=8 w=32 h=48 ox=16 oy=48\n";
  rt::HeadlessBackend backend(1280, 720);
  rt::Engine::Config cfg;
  cfg.storage = {dir.string(), dir.string()};
  cfg.backend = &backend;
  cfg.seed = 1;
  cfg.firstRoom = "rm_bench";
  rt::Engine engine(cfg);
  engine.registerRoom({"rm_bench", 2048, 384, "", nullptr, nullptr});
  engine.start();
  for (int i = 0; i < 200; ++i) engine.create<Walker>(10.0 * i, 100 + i % 200);
  for (auto _ : state) engine.step();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWith200Instances);

}  // namespace
