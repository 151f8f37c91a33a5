// Reading a settings file grows in step with its size: a file of many keys
// (a hand-edited one, or one some tool filled) must not hold up the start.
// The sweep over 10,000 to 160,000 keys shows the cost per key staying flat.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/files.h"

namespace {

std::string manyKeys(int count) {
  std::string text = "[Settings]\nlanguage=\"EN_us\"\n[Axs]\n";
  for (int i = 0; i < count; ++i) text += "k" + std::to_string(i) + "=\"" + std::to_string(i) + "\"\n";
  return text;
}

void BM_IniParseManyKeys(benchmark::State& state) {
  const std::string text = manyKeys(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    rt::IniFile ini = rt::IniFile::fromText(text);
    benchmark::DoNotOptimize(ini.readString("Settings", "language", ""));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_IniParseManyKeys)->RangeMultiplier(2)->Range(10000, 160000)->Complexity(benchmark::oN);

}  // namespace
