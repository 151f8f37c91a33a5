// Frame cost of the detective's pointer handling: every frame of a hold
// looks under the pointer for the kinds that take presses, through a room
// full of characters and objects.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "characters/npc.h"
#include "conversation/interact.h"
#include "exploration/verrin.h"
#include "runtime/engine.h"
#include "runtime/headless.h"
#include "shell/globals.h"
#include "shell/sound.h"

namespace {

void BM_DetectiveHoldAmong200Instances(benchmark::State& state) {
  auto user = std::filesystem::temp_directory_path() / "velsor-bench-user";
  std::filesystem::create_directories(user);
  rt::HeadlessBackend backend(1280, 720);
  rt::Engine::Config cfg;
  cfg.storage = {VELSOR_ASSET_ROOT, user.string()};
  cfg.backend = &backend;
  cfg.seed = 1;
  cfg.firstRoom = "rm_bench";
  rt::Engine engine(cfg);
  engine.registerRoom({"rm_bench", 2048, 384, "", nullptr, nullptr});
  engine.start();
  velsor::resetGlobals();
  velsor::g.mainMenuMode = 0;
  velsor::g.normalMode = 1;
  engine.create<velsor::SoundManager>(0, 0);
  auto* v = engine.create<velsor::Verrin>(250, 164);
  velsor::g.player = v;
  v->xMin = 40;
  v->xMax = 2000;
  for (int i = 0; i < 100; ++i) {
    auto* n = engine.create<velsor::Npc>(600 + 10.0 * i, 200);
    n->sprite_index = rt::sprite("spr_verrinIdle");
    auto* o = engine.create<velsor::Interact>(600 + 10.0 * i, 100);
    o->sprite_index = rt::sprite("spr_itemBox");
  }
  engine.pointerDownAt(300, 340);
  for (auto _ : state) {
    v->lupaTimer = 0;  // keep counting, never open
    engine.step();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DetectiveHoldAmong200Instances)->Unit(benchmark::kMicrosecond);

}  // namespace
