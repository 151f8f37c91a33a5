// The asset tool: how long one character strip takes to render from its kit,
// and how long a build with nothing to redo spends checking the whole art.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "art.h"
#include "generator.h"
#include "kit.h"

namespace {

const std::string kSource = VELSOR_SOURCE_DIR;

void BM_RenderKitStrip(benchmark::State& state) {
  assetgen::ArtLibrary art(kSource + "/assets/art");
  assetgen::Source src = art.find("spr_verrinWalk", 48, 96, 24, 96);
  assetgen::Fonts fonts(VELSOR_FONT_DIR);
  for (auto _ : state) {
    for (int f = 0; f < 8; ++f) {
      assetgen::Canvas c(48, 96);
      assetgen::Vars v = assetgen::frameVars(f, 8, 48, 96);
      std::string why;
      if (!src.poseVars(v, why) || !assetgen::renderSvgFrame(src.templ, v, c, fonts, src.baseFile, &why)) {
        state.SkipWithError(why.c_str());
        return;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_RenderKitStrip)->Unit(benchmark::kMillisecond);

// A second run over the whole manifest, every output already made.
void BM_NothingToRedo(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path out = fs::temp_directory_path() / "velsor_bench_assets";
  assetgen::Options o;
  o.manifest = kSource + "/assets/manifest.txt";
  o.lists = {kSource + "/assets/strips.txt"};
  o.source = kSource + "/assets";
  o.out = out.string();
  o.fonts = VELSOR_FONT_DIR;
  o.silent = true;
  if (assetgen::generate(o) != 0) {
    state.SkipWithError("the first run failed");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(assetgen::generate(o));
  std::error_code ec;
  fs::remove_all(out, ec);
}
BENCHMARK(BM_NothingToRedo)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
