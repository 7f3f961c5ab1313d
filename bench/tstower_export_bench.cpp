// The TsTower export of lattice towers of 200 and 2,000 panels (50 and 500 sections of four, with
// leg, diagonal and horizontal members), beside writing the same bytes to a file in the same run:
// what the export costs over its output is the table work of the panel walk and the lookups of the
// members' materials. vs_baseline (wall) and vs_baseline_cpu put the export beside write(), and the
// growth exponents are taken from 50 sections to 500. The towers are given one materials row, and
// again one row per section (rows x panels if each panel scanned the rows).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "physical_floor.h"
#include "fixed_catalogue.h"
#include "ladrix_test/temp_dir.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "time_ratio.h"
#include "tstower_export.h"

namespace {

void Table(Workbook& book, std::string_view title, std::int32_t rows, std::int32_t cols) {
  book.SetNumSheets(book.NumSheets() + 1);
  const std::int32_t s = book.NumSheets();
  book.SetSheetName(s, title);
  book.SetSheet(s);
  book.SetFixedRows(1);
  book.SetMaxCol(cols);
  book.SetMaxRow(rows + 1);
}

struct Tower {
  ScriptedPrompter prompter;
  FixedCatalogue lists;
  frmPelmora win{prompter, lists};
  ladrix_test::TempDir workspace;
  ScriptedWaitDialog wait;
  Tower(int sections, bool rowPerSection) {
    win.prjName = "Tower";
    win.prjUnits = "M";
    win.PrjTowerType = 2;
    Workbook& b = win.bvGenTbls;
    b.SetNumSheets(1);
    Table(b, "LATTICE PANEL GEOMETRY", sections, 8);
    for (int k = 0; k < sections; ++k) {
      const double values[] = {3, 1, 6.0 * k, 6.0 * (k + 1), 3, 3, 1.5};
      b.SetTextRC(2 + k, 1, "A");
      for (int c = 0; c < 7; ++c) b.SetNumberRC(2 + k, 2 + c, values[c]);
    }
    const int rows = rowPerSection ? sections : 1;
    Table(b, "LATTICE MAST MATERIALS", rows, 9);
    for (int k = 0; k < rows; ++k) {
      const double mats[] = {6.0 * k, 6.0 * (rowPerSection ? k + 1 : sections), 1, 1, 1, 0, 0, 0, 0};
      for (int c = 0; c < 9; ++c) b.SetNumberRC(2 + k, 1 + c, mats[c]);
    }
    Table(b, "MATERIAL TYPES", 1, 9);
    b.SetTextRC(2, 1, "Angle");
    const double type[] = {1, 1, 0, 50, 50, 5, 0, 0};
    for (int c = 0; c < 8; ++c) b.SetNumberRC(2, 2 + c, type[c]);
    Table(b, "MATERIAL PROPERTIES", 1, 6);
    b.SetNumberRC(2, 1, 1);
  }
  std::string File() const { return workspace.file("Tower.tst"); }
};

// The tower of the argument's sections, made once and exported once, so that its file is there.
Tower& TowerOf(const benchmark::State& state, bool rowPerSection) {
  static std::map<std::pair<std::int64_t, bool>, std::unique_ptr<Tower>> made;
  auto& one = made[{state.range(0), rowPerSection}];
  if (!one) {
    one = std::make_unique<Tower>(static_cast<int>(state.range(0)), rowPerSection);
    modExportToTsTower::TsTowerExportRun run{one->workspace.path().string(), one->prompter, one->wait, {}, {}};
    modExportToTsTower::ExportToTsTower(one->win, one->win.bvLCTbls, run);
  }
  return *one;
}

double BytesOf(const Tower& tower) { return static_cast<double>(std::filesystem::file_size(tower.File())); }

std::string Named(std::string_view name, bool rowPerSection) {
  return std::string(name) + (rowPerSection ? " row per section" : "");
}

void WriteSameBytes(benchmark::State& state, bool rowPerSection) {
  bench::keepFreedMemory();
  Tower& tower = TowerOf(state, rowPerSection);
  std::string text = bench::readyBufferFor(tower.File());
  bench::readInto(tower.File(), text);
  const std::string copy = tower.workspace.file("copy.tst");
  if (!bench::readyFile(copy, text)) state.SkipWithError("the copy was not made");
  const bench::Stopwatch clock;
  for (auto _ : state)
    if (!bench::writeBytes(copy, text)) state.SkipWithError("the bytes were not written");
  bench::setBaselineCounters(state, Named("write", rowPerSection), Named("write", rowPerSection),
                             static_cast<double>(text.size()), clock);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}

void ExportTsTower(benchmark::State& state, bool rowPerSection) {
  bench::keepFreedMemory();
  Tower& tower = TowerOf(state, rowPerSection);
  modExportToTsTower::TsTowerExportRun run{tower.workspace.path().string(), tower.prompter, tower.wait, {}, {}};
  const bench::Stopwatch clock;
  for (auto _ : state) modExportToTsTower::ExportToTsTower(tower.win, tower.win.bvLCTbls, run);
  bench::setBaselineCounters(state, Named("export", rowPerSection), Named("write", rowPerSection), BytesOf(tower),
                             clock);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(BytesOf(tower)));
  state.counters["bytes"] = BytesOf(tower);
  state.counters["panels"] = 4.0 * static_cast<double>(state.range(0));
}

void BM_WriteSameBytes(benchmark::State& state) { WriteSameBytes(state, false); }
void BM_ExportTsTower(benchmark::State& state) { ExportTsTower(state, false); }
void BM_WriteSameBytesRowPerSection(benchmark::State& state) { WriteSameBytes(state, true); }
void BM_ExportTsTowerRowPerSection(benchmark::State& state) { ExportTsTower(state, true); }

}  // namespace

// The floor first: the export's ratios are taken against it.
BENCHMARK(BM_WriteSameBytes)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTsTower)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSameBytesRowPerSection)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTsTowerRowPerSection)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
