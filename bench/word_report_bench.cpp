// "Report Results" as a Word document for a guyed mast of 10 and of 100 loading conditions, four
// ticked tables of 20 rows each (their layouts from the program folder's outtbls.txt, looked up for
// every table), written and saved (part-way after every eleventh loading condition); beside it the
// time of only reading the same cells out of the report workbooks, the growth of both over the two
// sizes, and the report's peak memory beside the document it writes.
#include "build_paths.h"
#include "out_table_layout.h"
#include "peak_memory.h"
#include "time_ratio.h"
#include "word_report.h"
#include "word_report_command.h"

#include "fixed_catalogue.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "table_rows.h"
#include "table_tree.h"
#include "workbook.h"

#include "ladrix_test/temp_dir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 20;
constexpr const char* kTables[] = {"MAST DEFORMATIONS CALCULATED", "INTERNAL MAST FORCES CALCULATED",
                                   "GUY FORCES AT MAST", "ANCHOR LOADS"};

std::string LoadCaseText(std::int16_t n) { return std::to_string(n) + "-\"LC\""; }

// The project window of the analysis view with its results tree ticked and its report workbooks
// filled, each table as wide as its layout.
struct Project {
  explicit Project(std::int16_t loadCases) : loadCases(loadCases) {
    win.prjName = "Mast " + std::to_string(loadCases);
    win.prjStandard = "G";
    win.prjUnits = "I";
    win.PrjTowerType = 1;
    win.PrjWorkspace = folder.path().string();
    for (ViewButton& b : win.btnSelTblView) b.Tag = "0";
    win.btnSelTblView[2].Tag = "1";
    for (const char* title : kTables) {
      modReportTables::OutTblLayout layout;
      columns.push_back(modReportTables::ReadOutTblConfig(prompter, PROGRAM_DATA_DIR, title, "G", "I", layout) == 0
                            ? layout.ColCount
                            : 0);
    }
    TableTree& tree = win.tvLoadsRep;
    tree.Add("DATA INPUT", "DATA INPUT").SetTag(0);
    TreeNode& cases = tree.Add("LOADING CONDITIONS", "LOADING CONDITIONS");
    cases.SetTag(-1);
    win.bvLCRepTbls.resize(static_cast<std::size_t>(loadCases) + 1);
    win.RepLCNOfItrs.assign(static_cast<std::size_t>(loadCases) + 1, 12);
    for (std::int16_t n = 1; n <= loadCases; ++n) {
      TreeNode& lc = tree.Add(&cases, tvwChild, LoadCaseText(n), LoadCaseText(n));
      lc.SetTag(n);
      win.RepLCTitles.push_back("WIND " + std::to_string(n) + " DEG");
      Workbook& book = win.bvLCRepTbls[static_cast<std::size_t>(n - 1)];
      book.SetNumSheets(static_cast<std::int32_t>(std::size(kTables)));
      for (std::size_t t = 0; t < std::size(kTables); ++t) {
        TreeNode& table = tree.Add(&lc, tvwChild, {}, kTables[t]);
        table.SetTag(n);
        table.Checked = true;
        const auto sheet = static_cast<std::int32_t>(t + 1);
        book.SetSheet(sheet);
        book.SetSheetName(sheet, "LOAD_C" + std::to_string(n) + "*" + kTables[t]);
        book.SetFixedRows(1);
        for (int r = 2; r <= kRows + 1; ++r)
          for (int c = 1; c <= columns[t]; ++c) book.SetTextRC(r, c, std::to_string(n * 100 + r * 10 + c));
        book.SetMaxRow(kRows + 1);
        cells += static_cast<std::size_t>(kRows) * static_cast<std::size_t>(columns[t]);
      }
    }
    ready = prompter.prompts().empty() && std::find(columns.begin(), columns.end(), 0) == columns.end();
  }

  std::int16_t loadCases;
  ladrix_test::TempDir folder;
  ScriptedPrompter prompter;
  FixedCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  std::vector<std::int16_t> columns;  // per table, from its layout
  std::size_t cells = 0;
  bool ready = false;
};

Project& project(std::int64_t loadCases) {
  static std::map<std::int64_t, std::unique_ptr<Project>> projects;
  auto& p = projects[loadCases];
  if (!p) p = std::make_unique<Project>(static_cast<std::int16_t>(loadCases));
  return *p;
}

// The rows the report takes, as it takes them, and nothing else.
void BM_ReadTheSameCells(benchmark::State& state) {
  Project& p = project(state.range(0));
  std::size_t cells = 0;
  const bench::Stopwatch clock;
  for (auto _ : state) {
    cells = 0;
    for (std::int16_t n = 1; n <= p.loadCases; ++n)
      for (std::size_t t = 0; t < std::size(kTables); ++t) {
        std::vector<std::vector<std::string>> rows;
        std::vector<std::int32_t> guyRows, sumRows;
        Workbook& book = p.win.bvLCRepTbls[static_cast<std::size_t>(n - 1)];
        collectDataFromF1(p.win, "LOAD_C" + std::to_string(n) + "*" + kTables[t], rows, book, p.columns[t], guyRows,
                          sumRows, false, false);
        // Row 0 and column 0 stay empty.
        for (std::size_t r = 1; r < rows.size(); ++r) cells += rows[r].size() - 1;
        benchmark::DoNotOptimize(rows.data());
      }
  }
  bench::setBaselineCounters(state, "cells", "cells", static_cast<double>(cells), clock);
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_ReadTheSameCells)->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100);

void BM_WordReport(benchmark::State& state) {
  Project& p = project(state.range(0));
  if (!p.ready) {
    state.SkipWithError("the project could not be set up");
    return;
  }
  const std::filesystem::path document = p.folder.file(p.win.prjName + "_analysis.docx");
  bool written = true;
  const auto report = [&] {
    std::filesystem::remove(document);
    ScriptedPrompter prompter;
    ScriptedWaitDialog wait;
    modWordAutomation::WordReport word(prompter, {.UserAppDir = p.folder.path().string(), .AppTitle = "TORVALEER"});
    int opened = 0;
    WordReportCommand command{{word, PROGRAM_DATA_DIR}, wait, [&](const std::string&) { ++opened; }};
    GenerateTORVALEERWordReport(p.win, command);
    written = written && opened == 1 && prompter.prompts().empty();
  };
  const bench::Stopwatch clock;
  for (auto _ : state) report();
  bench::setBaselineCounters(state, "report", "cells", static_cast<double>(p.cells), clock);
  const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(document));
  bench::setPeakCounters(state, bytes, report);
  if (!written) state.SkipWithError("the report was not written");
  state.counters["cells"] = static_cast<double>(p.cells);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WordReport)->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100);

}  // namespace
