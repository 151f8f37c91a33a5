// Frame cost on the headless runtime.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench_engine.h"

namespace {

// Each walker moves, animates, turns on an alarm and sorts its depth, so a frame pays for all of
// these.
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
    // Setting the alarm again keeps the walker turning, so it stays near its start however long
    // the run.
    direction = direction == 0 ? 180 : 0;
    setAlarm(0, 10);
  }
  void onStep() override { depth = -y; }
};

void BM_FrameWith200Instances(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "velsor-bench";
  std::filesystem::create_directories(dir);
  // The temporary stream closes with this statement, so the manifest is whole before the engine is
  // built.
  std::ofstream(dir / "manifest.txt") << "sprite spr_bench frames=8 w=32 h=48 ox=16 oy=48\n";
  bench::BenchEngine b(dir.string(), dir.string());
  for (int i = 0; i < 200; ++i) b.engine->create<Walker>(10.0 * i, 100 + i % 200);
  for (auto _ : state) b.engine->step();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWith200Instances);

}  // namespace
