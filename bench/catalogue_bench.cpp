// The catalogue set-up at the first project opening over the shipped program-folder files, beside
// the time it takes only to read the bytes of the same files.
#include "build_paths.h"
#include "program_catalogue.h"
#include "scripted_prompter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Argument: the edition (0 guyed-mast, 1 inspection).
void BM_CatalogueSetUp(benchmark::State& state) {
  const auto edition = static_cast<std::int16_t>(state.range(0));
  for (auto _ : state) {
    ScriptedPrompter prompter;
    ProgramCatalogue catalogue(prompter, PROGRAM_DATA_DIR, edition);
    catalogue.SetUpAtOpening();
    benchmark::DoNotOptimize(catalogue.List("TblInfoLstG_I").data());
  }
}
BENCHMARK(BM_CatalogueSetUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadSetUpFileBytes(benchmark::State& state) {
  const auto edition = static_cast<std::int16_t>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const std::string& name : ProgramCatalogue::SetUpFiles(edition)) {
      std::ifstream in(std::filesystem::path(PROGRAM_DATA_DIR) / name, std::ios::binary);
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      bytes += text.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadSetUpFileBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
