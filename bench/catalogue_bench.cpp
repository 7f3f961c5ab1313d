// The catalogue set-up at the first project opening over the shipped program-folder files, beside
// the time it takes only to read the bytes of the same files, timed first in the same run
// (vs_baseline). The files are the program's own, of one size: the set-up has no size to grow with.
// The opening reads every file and builds the lists a project asks for when it asks: timed with
// the guyed-mast input list a project opens with, and with every list of the edition asked for.
#include "physical_floor.h"
#include "build_paths.h"
#include "program_catalogue.h"
#include "scripted_prompter.h"
#include "time_ratio.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Argument: the edition (0 guyed-mast, 1 inspection).
void BM_ReadSetUpFileBytes(benchmark::State& state) {
  const auto edition = static_cast<std::int16_t>(state.range(0));
  std::vector<std::pair<std::filesystem::path, std::string>> files;
  for (const std::string& name : ProgramCatalogue::SetUpFiles(edition)) {
    const auto path = std::filesystem::path(PROGRAM_DATA_DIR) / name;
    files.emplace_back(path, bench::readyBufferFor(path));
  }
  std::int64_t bytes = 0;
  const bench::Stopwatch clock;
  for (auto _ : state) {
    bytes = 0;
    for (auto& [path, ready] : files) bytes += std::max<std::int64_t>(bench::readInto(path, ready), 0);
    benchmark::DoNotOptimize(bytes);
  }
  bench::setBaselineCounters(state, "read", "read", 0, clock);
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The opening's set-up, then the named lists asked for. What it timed is checked: each list built.
void timeSetUp(benchmark::State& state, const std::vector<std::string>& names, const std::string& measure) {
  const auto edition = static_cast<std::int16_t>(state.range(0));
  std::size_t empty = 0;
  const bench::Stopwatch clock;
  for (auto _ : state) {
    ScriptedPrompter prompter;
    ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, edition);
    catalogue.SetUpAtOpening();
    empty = 0;
    for (const std::string& name : names) empty += catalogue.List(name).empty();
    benchmark::DoNotOptimize(empty);
  }
  bench::setBaselineCounters(state, measure, "read", 0, clock);
  state.counters["lists"] = static_cast<double>(names.size());
  if (empty > 0) state.SkipWithError("the set-up left a list asked for empty");
}

// With the guyed-mast input list a project opens with.
void BM_CatalogueSetUp(benchmark::State& state) { timeSetUp(state, {"TblInfoLstG_I"}, "set-up"); }

// With every list of the edition asked for.
void BM_CatalogueEveryList(benchmark::State& state) {
  timeSetUp(state, ProgramCatalogue::ListNames(static_cast<std::int16_t>(state.range(0))), "every list");
}

// The reading first: the set-up's ratio is taken against it.
BENCHMARK(BM_ReadSetUpFileBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueSetUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueEveryList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
