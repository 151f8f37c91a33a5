// Frame cost of a room full of characters and objects while the detective's
// pointer is held on the floor: every frame of a hold looks under the pointer
// for the kinds that take presses, and every object's step asks whether the
// lens is out. The sweep over 200, 1,000 and 5,000 instances shows the cost
// growing in step with the count.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_engine.h"
#include "characters/npc.h"
#include "conversation/interact.h"
#include "exploration/verrin.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace {

void BM_DetectiveHoldAmongInstances(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto user = std::filesystem::temp_directory_path() / "velsor-bench-user";
  std::filesystem::create_directories(user);
  bench::BenchEngine b(VELSOR_ASSET_ROOT, user.string());
  rt::Engine& engine = *b.engine;
  velsor::resetGlobals();
  velsor::g.mainMenuMode = 0;
  velsor::g.normalMode = 1;
  engine.create<velsor::SoundManager>(0, 0);
  auto* v = engine.create<velsor::Verrin>(250, 164);
  velsor::g.player = v;
  v->xMin = 40;
  v->xMax = 2000;
  for (int i = 0; i < count / 2; ++i) {
    const double x = 600 + 1400.0 * i / (count / 2);
    auto* n = engine.create<velsor::Npc>(x, 200);
    n->sprite_index = rt::sprite("spr_verrinIdle");
    auto* o = engine.create<velsor::Interact>(x, 100);
    o->sprite_index = rt::sprite("spr_itemBox");
  }
  engine.pointerDownAt(300, 340);
  for (auto _ : state) {
    v->lupaTimer = 0;  // keep counting, never open
    engine.step();
  }
  state.SetItemsProcessed(state.iterations());
  state.SetComplexityN(count);
}
BENCHMARK(BM_DetectiveHoldAmongInstances)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
