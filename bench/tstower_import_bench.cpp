// The TsTower import of lattice towers of 50 and 500 sections of four panels (200 and 2,000 panels,
// 4,000 and 40,000 members: four legs, each panel with legs, diagonals, horizontals and secondary
// horizontals), beside reading the same file's bytes in the same run: what the import costs over
// its input is the splitting of the records, the material lookups, the ordering of the sections and
// the table file. vs_baseline (wall) and vs_baseline_cpu put the import beside read(), and the
// growth exponents are taken from 50 sections to 500.
//
// With BENCH_KEEP_DIR set to a folder, each size's table file is copied there
// (<sections>_tstower.dat), for comparing what two builds write.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "physical_floor.h"
#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"
#include "time_ratio.h"
#include "tower_model.h"
#include "tstower_import.h"
#include "tstower_input.h"

namespace {

struct Tower {
  ladrix_test::TempDir folder;
  std::string input;
  std::int32_t panels = 0;
  explicit Tower(int sections) {
    std::vector<tstower_test::Section> list;
    for (int k = 0; k < sections; ++k) {
      const std::string leg = "L" + std::to_string(100 - k % 10 * 5);
      list.push_back({.bottom = 6.0 * k, .top = 6.0 * (k + 1), .panelHeight = 1.5, .widthBottom = 3,
                      .widthTop = 3, .legSize = leg + "x" + leg.substr(1) + "x8", .diagonalSize = "L50x50x5",
                      .horizontalSize = "L45x45x4", .secondarySize = "SR 20"});
    }
    tstower_test::InputFile file("TSTower-Latticed");
    file.ProjectData("Tower").TowerData(6.0 * sections, 1.5, 3, 3, 4, sections, 0).Lattice(list, 4, true);
    file.LoadingSections(330);
    input = folder.write("Tower.tst", file.Text());
    panels = 4 * sections;
  }
  double bytes() const { return static_cast<double>(std::filesystem::file_size(input)); }
};

// The tower of the argument's sections, made once.
const Tower& TowerOf(const benchmark::State& state) {
  static std::map<std::int64_t, std::unique_ptr<const Tower>> made;
  auto& one = made[state.range(0)];
  if (!one) one = std::make_unique<const Tower>(static_cast<int>(state.range(0)));
  return *one;
}

void BM_ReadSameBytes(benchmark::State& state) {
  bench::keepFreedMemory();
  bench::ReadFileBytes(state, TowerOf(state).input, "read");
}

void BM_ImportTsTower(benchmark::State& state) {
  bench::keepFreedMemory();
  const Tower& tower = TowerOf(state);
  ScriptedPrompter prompter;
  TowerModel model(prompter);
  const bench::Stopwatch clock;
  for (auto _ : state) {
    std::string errors;
    if (!modImportTsTowerFile::ReadTSTOWERFile(model, tower.folder.path().string(), tower.input, errors))
      state.SkipWithError("the import failed");
  }
  bench::setBaselineCounters(state, "import", "read", tower.bytes(), clock);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(tower.bytes()));
  state.counters["bytes"] = tower.bytes();
  state.counters["panels"] = tower.panels;
  if (!prompter.prompts().empty()) state.SkipWithError("the import told the user something");
  if (const char* keepDir = std::getenv("BENCH_KEEP_DIR"))
    std::filesystem::copy_file(*modImportTsTowerFile::TsTowerTableFile(tower.folder.path().string(), tower.input),
                               std::filesystem::path(keepDir) / (std::to_string(state.range(0)) + "_tstower.dat"),
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

// The floor first: the import's ratios are taken against it.
BENCHMARK(BM_ReadSameBytes)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
// 200 and 2,000 too: the merge of the panels' materials (four equal ones a section) shows in large towers.
BENCHMARK(BM_ImportTsTower)->Arg(50)->Arg(500)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
