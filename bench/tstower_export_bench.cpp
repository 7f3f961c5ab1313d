// The TsTower export of a lattice tower of 2,000 panels (500 sections of four, with leg, diagonal
// and horizontal members), beside writing the same bytes to a file: what the export costs over its
// output is the table work of the panel walk and the lookups of the members' materials.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "physical_floor.h"
#include "fixed_catalogue.h"
#include "ladrix_test/temp_dir.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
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
  Tower() {
    win.prjName = "Tower";
    win.prjUnits = "M";
    win.PrjTowerType = 2;
    Workbook& b = win.bvGenTbls;
    b.SetNumSheets(1);
    constexpr int kSections = 500;
    Table(b, "LATTICE PANEL GEOMETRY", kSections, 8);
    for (int k = 0; k < kSections; ++k) {
      const double values[] = {3, 1, 6.0 * k, 6.0 * (k + 1), 3, 3, 1.5};
      b.SetTextRC(2 + k, 1, "A");
      for (int c = 0; c < 7; ++c) b.SetNumberRC(2 + k, 2 + c, values[c]);
    }
    Table(b, "LATTICE MAST MATERIALS", 1, 9);
    const double mats[] = {0, 6.0 * kSections, 1, 1, 1, 0, 0, 0, 0};
    for (int c = 0; c < 9; ++c) b.SetNumberRC(2, 1 + c, mats[c]);
    Table(b, "MATERIAL TYPES", 1, 9);
    b.SetTextRC(2, 1, "Angle");
    const double type[] = {1, 1, 0, 50, 50, 5, 0, 0};
    for (int c = 0; c < 8; ++c) b.SetNumberRC(2, 2 + c, type[c]);
    Table(b, "MATERIAL PROPERTIES", 1, 6);
    b.SetNumberRC(2, 1, 1);
  }
  std::string File() const { return workspace.file("Tower.tst"); }
};

void BM_ExportTsTower(benchmark::State& state) {
  Tower tower;
  modExportToTsTower::TsTowerExportRun run{tower.workspace.path().string(), tower.prompter, tower.wait, {}, {}};
  for (auto _ : state) modExportToTsTower::ExportToTsTower(tower.win, tower.win.bvLCTbls, run);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(tower.File())));
}

void BM_WriteSameBytes(benchmark::State& state) {
  Tower tower;
  modExportToTsTower::TsTowerExportRun run{tower.workspace.path().string(), tower.prompter, tower.wait, {}, {}};
  modExportToTsTower::ExportToTsTower(tower.win, tower.win.bvLCTbls, run);
  std::string text = bench::readyBufferFor(tower.File());
  bench::readInto(tower.File(), text);
  const std::string copy = tower.workspace.file("copy.tst");
  for (auto _ : state)
    if (!bench::writeBytes(copy, text)) state.SkipWithError("the bytes were not written");
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

}  // namespace

BENCHMARK(BM_ExportTsTower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMillisecond);
