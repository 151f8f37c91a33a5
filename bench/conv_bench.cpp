// Conversation starts over an act file as big as the story's will get
// (750 KB): the file is read and indexed once, then every start finds its
// record by the index. Also the reader alone, the one-time read of such a
// file, and the data checker over the game's files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_engine.h"
#include "characters/npc.h"
#include "conversation/conv_links.h"
#include "conversation/conv_record.h"
#include "conversation/data_check.h"
#include "conversation/uniconv.h"
#include "conversation/world_links.h"
#include "exploration/bot.h"
#include "exploration/verrin.h"
#include "shell/globals.h"

namespace {

constexpr int kCharacters = 30;
constexpr int kRecords = 25;

// An act file of kCharacters blocks of kRecords records, each about a
// kilobyte: about 750 KB in all.
std::string bigActFileText() {
  std::string s;
  for (int c = 0; c < kCharacters; ++c) {
    s += "<character" + std::to_string(c) + ">\n";
    for (int n = 1; n <= kRecords; ++n) {
      s += "\t<conv" + std::to_string(n) + ">\n\t<lines>\n\t\t2\n\t\t0\n";
      for (int l = 0; l < 12; ++l) {
        s += "\t\tA line of about the usual length that somebody says in a conversation.\n";
        s += l == 11 ? "\t\t3\n" : "\t\t0\n";
      }
      s += "\t</>\n\t<crowd>\n\t\t2\n\t</>\n\ttypes\n\t\t1\n\t</>\n\t<other>\n\t</>\n";
    }
  }
  return s;
}

std::filesystem::path benchDir(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(dir);
  return dir;
}

void BM_ReadTheLastRecordOfABigActFile(benchmark::State& state) {
  const auto dir = benchDir("velsor-bench-conv");
  const std::string path = (dir / "cvs1_EN_us.qvd.gm").string();
  std::ofstream(path) << bigActFileText();
  const velsor::DataLines f = velsor::readDataLines(path);
  for (auto _ : state) {
    velsor::ConvRecord r = velsor::readConvRecord(f, "character29", kRecords);
    benchmark::DoNotOptimize(r.convArray.data());
  }
  state.counters["lines"] = static_cast<double>(f.size());
}
BENCHMARK(BM_ReadTheLastRecordOfABigActFile)->Unit(benchmark::kMicrosecond);

// The cost paid once per file and language: reading and indexing it.
void BM_ReadAndIndexABigActFile(benchmark::State& state) {
  const auto dir = benchDir("velsor-bench-conv");
  const std::string path = (dir / "cvs1_EN_us.qvd.gm").string();
  const std::string text = bigActFileText();
  std::ofstream(path) << text;
  for (auto _ : state) {
    velsor::DataLines f = velsor::readDataLines(path);
    benchmark::DoNotOptimize(f.lines.data());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadAndIndexABigActFile)->Unit(benchmark::kMillisecond);

// A whole conversation start in the game: the controller, the record found
// in the kept act file, the partner's question data, the balloons.
void BM_ConversationStartInABigActFile(benchmark::State& state) {
  const auto root = benchDir("velsor-bench-conv-root");
  std::filesystem::copy_file(std::string(VELSOR_ASSET_ROOT) + "/manifest.txt", root / "manifest.txt",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::create_directories(root / "convs" / "EN_us");
  const std::string text = bigActFileText();
  std::ofstream(root / "convs" / "EN_us" / "cvs1_EN_us.qvd.gm") << text;

  velsor::resetGlobals();
  velsor::resetConvLinks();
  velsor::linkWorldToConversations();
  bench::BenchEngine b(root.string(), root.string());
  rt::Engine& engine = *b.engine;
  velsor::g.act = 1;
  velsor::g.language = "EN_us";
  velsor::g.mainMenuMode = 0;
  velsor::g.normalMode = 1;
  auto* v = engine.create<velsor::Verrin>(400, 250);
  velsor::g.player = v;
  velsor::g.bot = engine.create<velsor::Bot>(340, 250);
  auto* partner = engine.create<velsor::Npc>(600, 220);
  partner->name = "character29";
  for (auto _ : state) {
    velsor::g.npcClicked = partner;
    velsor::g.convsInds.set("character29", kRecords);
    velsor::startUniConv(0, -1);
    state.PauseTiming();
    if (!rt::instanceExists<velsor::UniConv>()) state.SkipWithError("the conversation did not start");
    velsor::endConv();
    engine.step();  // frees what the conversation left
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  velsor::resetConvLinks();
}
BENCHMARK(BM_ConversationStartInABigActFile)->Unit(benchmark::kMicrosecond);

void BM_CheckTheGamesDataFiles(benchmark::State& state) {
  for (auto _ : state) {
    auto problems = velsor::checkDataFiles(VELSOR_ASSET_ROOT);
    benchmark::DoNotOptimize(problems.data());
  }
}
BENCHMARK(BM_CheckTheGamesDataFiles)->Unit(benchmark::kMillisecond);

}  // namespace
