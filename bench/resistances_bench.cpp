// Calculate Resistances on a self-supporting tower of 2,000 and of 20,000 members (a leg, a
// diagonal, a horizontal and an internal member in each 10 ft panel, ten panels a section with its
// own materials row, as a real tower has: lattice_tower.h), beside writing
// its results file's bytes: what the run costs over its output is the panel walk, the material
// lookups, the members' calculation and the keyed records. growth_exponent compares the two sizes
// (1 for linear work), vs_baseline the run with the writing of the same file. The same run with
// each section's members of a material type (and property row) of its own, as a tower of many
// member sizes has, looks each one up among them.
//
// With BENCH_KEEP_DIR set to a folder, each size's results file is copied there
// (<members>_resistances.csv, <members>_types_resistances.csv), for comparing what two builds write.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "physical_floor.h"
#include "add_record.h"
#include "fixed_catalogue.h"
#include "lattice_tower.h"
#include "ladrix_test/temp_dir.h"
#include "resistance_project.h"
#include "scripted_prompter.h"
#include "time_ratio.h"

namespace {

constexpr int kMembersPerPanel = 4;

struct Tower {
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  ladrix_test::TempDir workspace;
  resistances_test::ResistanceServices services;

  Tower(int members, bool typePerSection) {
    services.folder = workspace.path().string();
    services.caption = "Tower";
    resistances_test::AddResistanceTables(win, prompter);
    win.prjName = "Tower";
    win.prjStandard = "G";
    win.PrjTowerType = 2;
    const auto pipe = [](std::int32_t number) {
      return bench::TableRowCells{std::string("PIPE4.5"), double(number), 1.0, 0.0, 4.5, 0.0, 0.237, 0.0, 0.0};
    };
    for (const bench::LatticeSection& s : bench::LatticeSections(members / kMembersPerPanel)) {
      Add(0, bench::GeometryRow(s, 4.0, 0.0));
      const std::string own = std::to_string(s.Type());
      Add(1, typePerSection ? bench::MaterialsRow(s, {own, own, own, own, std::string(""), std::string(""),
                                                      std::string("")})
                            : bench::MaterialsRow(s, {std::string("1"), std::string("2"), std::string("3"),
                                                      std::string("2"), std::string(""), std::string(""),
                                                      std::string("")}));
    }
    Add(2, pipe(1));
    Add(2, {std::string("L3X3X1/4"), 2.0, 1.0, 0.0, 3.0, 3.0, 0.25, 0.0, 0.0});
    Add(2, bench::RoundTypeRow(3, 1.0));
    for (std::int32_t m : {1, 2, 3}) Add(3, bench::SteelRow(m));
    if (!typePerSection) return;
    for (const bench::LatticeSection& s : bench::LatticeSections(members / kMembersPerPanel)) {
      Add(2, pipe(s.Type()));
      Add(3, bench::SteelRow(s.Type()));
    }
  }
  void Add(std::size_t table, std::vector<CellValue> values) {
    AddRecordToTbl(win, win.bvGenTbls, 0, values, "", win.TblInfoList[table], false, false, 0, 0);
  }
  std::string File() const { return workspace.file("Tower_resistances.csv"); }
};

void BM_WriteResultsFile(benchmark::State& state) {
  Tower tower(static_cast<int>(state.range(0)), false);
  CalculateResistances(tower.win, tower.services);
  std::string text = bench::readyBufferFor(tower.File());
  bench::readInto(tower.File(), text);
  const std::string copy = tower.workspace.file("copy.csv");
  if (!bench::readyFile(copy, text)) state.SkipWithError("the copy was not made");
  const bench::Stopwatch clock;
  for (auto _ : state)
    if (!bench::writeBytes(copy, text)) state.SkipWithError("the bytes were not written");
  bench::setBaselineCounters(state, "results_file", "", static_cast<double>(state.range(0)), clock);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void Resistances(benchmark::State& state, const std::string& name, bool typePerSection) {
  Tower tower(static_cast<int>(state.range(0)), typePerSection);
  const bench::Stopwatch clock;
  for (auto _ : state) CalculateResistances(tower.win, tower.services);
  bench::setBaselineCounters(state, name, "results_file", static_cast<double>(state.range(0)), clock);
  if (tower.services.records.Count() != state.range(0)) state.SkipWithError("not every member was computed");
  state.counters["members"] = static_cast<double>(tower.services.records.Count());
  if (const char* keepDir = std::getenv("BENCH_KEEP_DIR"))
    std::filesystem::copy_file(
        tower.File(),
        std::filesystem::path(keepDir) /
            (std::to_string(state.range(0)) + (typePerSection ? "_types" : "") + "_resistances.csv"),
        std::filesystem::copy_options::overwrite_existing);
}

void BM_CalculateResistances(benchmark::State& state) { Resistances(state, "resistances", false); }
void BM_CalculateResistancesTypePerSection(benchmark::State& state) {
  Resistances(state, "resistances_types", true);
}

}  // namespace

BENCHMARK(BM_WriteResultsFile)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateResistances)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculateResistancesTypePerSection)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
