// The conversation reader scans its file from the top at every start: how
// long one start's read takes in a file as big as the story's act files will
// get, and how long the data checker takes over the game's files.
#include <benchmark/benchmark.h>

#include <string>

#include "conversation/conv_record.h"
#include "conversation/data_check.h"

namespace {

velsor::DataLines bigActFile() {
  velsor::DataLines f;
  f.ok = true;
  for (int c = 0; c < 30; ++c) {
    f.lines.push_back("<character" + std::to_string(c) + ">");
    for (int n = 1; n <= 25; ++n) {
      f.lines.push_back("\t<conv" + std::to_string(n) + ">");
      f.lines.push_back("\t<lines>");
      f.lines.push_back("\t\t2");
      f.lines.push_back("\t\t0");
      for (int l = 0; l < 12; ++l) {
        f.lines.push_back("\t\tA line of about the usual length that somebody says in a conversation.");
        f.lines.push_back(l == 11 ? "\t\t3" : "\t\t0");
      }
      f.lines.push_back("\t</>");
      f.lines.push_back("\t<other>");
      f.lines.push_back("\t</>");
    }
  }
  return f;
}

void BM_ReadTheLastRecordOfABigActFile(benchmark::State& state) {
  const velsor::DataLines f = bigActFile();
  for (auto _ : state) {
    velsor::ConvRecord r = velsor::readConvRecord(f, "character29", 25);
    benchmark::DoNotOptimize(r.convArray.data());
  }
  state.counters["lines"] = static_cast<double>(f.size());
}
BENCHMARK(BM_ReadTheLastRecordOfABigActFile);

void BM_CheckTheGamesDataFiles(benchmark::State& state) {
  for (auto _ : state) {
    auto problems = velsor::checkDataFiles(VELSOR_ASSET_ROOT);
    benchmark::DoNotOptimize(problems.data());
  }
}
BENCHMARK(BM_CheckTheGamesDataFiles)->Unit(benchmark::kMillisecond);

}  // namespace
