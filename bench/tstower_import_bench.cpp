// The TsTower import of a lattice tower of 2,000 panels and 40,000 members (500 sections of four
// panels, four legs, each panel with legs, diagonals, horizontals and secondary horizontals),
// beside reading the same file's bytes: what the import costs over its input is the splitting of
// the records, the material lookups, the ordering of the sections and the table file.

#include <benchmark/benchmark.h>

#include <string>

#include "physical_floor.h"
#include "ladrix_test/temp_dir.h"
#include "scripted_prompter.h"
#include "tower_model.h"
#include "tstower_import.h"
#include "tstower_input.h"

namespace {

struct Tower {
  ladrix_test::TempDir folder;
  std::string input;
  Tower() {
    constexpr int kSections = 500;
    std::vector<tstower_test::Section> sections;
    for (int k = 0; k < kSections; ++k) {
      const std::string leg = "L" + std::to_string(100 - k % 10 * 5);
      sections.push_back({.bottom = 6.0 * k, .top = 6.0 * (k + 1), .panelHeight = 1.5, .widthBottom = 3,
                          .widthTop = 3, .legSize = leg + "x" + leg.substr(1) + "x8", .diagonalSize = "L50x50x5",
                          .horizontalSize = "L45x45x4", .secondarySize = "SR 20"});
    }
    tstower_test::InputFile file("TSTower-Latticed");
    file.ProjectData("Tower").TowerData(6.0 * kSections, 1.5, 3, 3, 4, kSections, 0).Lattice(sections, 4, true);
    file.LoadingSections(330);
    input = folder.write("Tower.tst", file.Text());
  }
};

void BM_ImportTsTower(benchmark::State& state) {
  Tower tower;
  ScriptedPrompter prompter;
  TowerModel model(prompter);
  for (auto _ : state) {
    std::string errors;
    if (!modImportTsTowerFile::ReadTSTOWERFile(model, tower.folder.path().string(), tower.input, errors))
      state.SkipWithError("the import failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(tower.input)));
}

void BM_ReadSameBytes(benchmark::State& state) {
  Tower tower;
  bench::ReadFileBytes(state, tower.input);
}

}  // namespace

BENCHMARK(BM_ImportTsTower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond);
