// "Report Loads" of a loading file of 100 load cases (the whole opening: the file read, the tree,
// the workbooks, the tables shaded and trimmed), the same tables read through the report's readers
// alone, and the time it takes only to read the file's bytes, in one run. Each load case holds rows
// in every table the report fill reads; the readers alone shade through a shading that counts the
// sheets, so that their time is their own.
#include "loading_readers.h"
#include "loads_report.h"
#include "pelmora.h"
#include "report_bench_files.h"
#include "report_sheets.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"

#include "ladrix_test/loading_output_builder.h"
#include "ladrixc/ladrixc.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using ladrix_test::Bytes;
using ladrix_test::LoadingOutput;

constexpr std::int32_t kLoadCases = 100;
constexpr int kRows = 20;  // per table and load case

std::string reals(float from, int n) {
  Bytes b;
  for (int k = 0; k < n; ++k) b.f32(from + static_cast<float>(k));
  return b.str();
}

// Rows of a table, each as long as the table's row.
std::vector<std::string> rowsOf(std::size_t bytes) {
  std::vector<std::string> rows;
  for (int r = 0; r < kRows; ++r) rows.push_back(reals(static_cast<float>(r), static_cast<int>(bytes / 4)));
  return rows;
}

// The loading file of a "G" lattice tower, with the load case after the reported ones.
std::string loadingFile() {
  struct Table {
    LoadingOutput output;
    std::size_t rowBytes;
  };
  const Table tables[] = {{LoadingOutput::MastDistributed, 32},  {LoadingOutput::MastConcentrated, 40},
                          {LoadingOutput::TorvaleDistributed, 28}, {LoadingOutput::TorvaleConcentrated, 36},
                          {LoadingOutput::DueToLadders, 32},      {LoadingOutput::DueToTxLines, 32},
                          {LoadingOutput::DueToShrouds, 32},      {LoadingOutput::PanelPoints, 28},
                          {LoadingOutput::PanelLoading, 32},      {LoadingOutput::DueToOtherMountings, 40},
                          {LoadingOutput::DueToAntennas, 62},     {LoadingOutput::OntoReflectors, 44},
                          {LoadingOutput::DueToReflectors, 72}};
  ladrix_test::RecordFileBuilder b;
  b.project(2, 1, 'I', false);
  for (std::int32_t lc = 0; lc <= kLoadCases; ++lc) {
    const std::int32_t block = b.addLoadCase("LOAD CASE");
    if (lc == kLoadCases) break;
    for (const Table& t : tables) {
      const std::vector<std::string> rows = rowsOf(t.rowBytes);
      ladrix_test::writeLoadingOutput(b, block, t.output, {rows.begin(), rows.end()});
    }
  }
  return b.bytes();
}

const report_bench::RunOutputFile& file() {
  static const report_bench::RunOutputFile f(".PLM", loadingFile(), "G");
  return f;
}

void BM_ReadCalculatedLoads(benchmark::State& state) {
  const report_bench::RunOutputFile& f = file();
  const ProgramCatalogue& lists = report_bench::ShippedCatalogue();
  std::int64_t sheets = 0;
  const loads_report::RowShading countSheets = [&](Workbook&, std::int32_t, bool, std::int16_t, std::int32_t,
                                                   std::int32_t) { ++sheets; };
  const loads_report::LoadsReader readers[] = {
      loads_report::ReadMastLoadingTbl,  loads_report::ReadTorvaleLoadingTbl,   loads_report::ReadDueToTxLinesTbl,
      loads_report::ReadDueToLaddersTbl, loads_report::ReadDueToShroudsTbl,     loads_report::ReadLoadsPanelPointsTbl,
      loads_report::ReadPanelLoadingTbl, loads_report::ReadDueToOMTbl,          loads_report::ReadDueToAntenna,
      loads_report::ReadOntoReflector,   loads_report::ReadDueReflector};
  bool allRead = true;
  for (auto _ : state) {
    ScriptedPrompter prompter;
    frmPelmora win(prompter, lists);
    report_bench::SetUpReportWindow(win, f);
    sheets = 0;
    allRead = createCLadrix(f.path.c_str(), f.folder.c_str(), f.folder.c_str(), "I", -1, 0, 0, 0, "I", 0) == 0 &&
              ReadPlmOutputTbl() == 0;
    for (std::int16_t lc = 1; allRead && lc <= kLoadCases; ++lc) {
      AddLoadCaseToLoadsRep(win, 0, lc, f.standard, 1, "I", false);
      for (const loads_report::LoadsReader read : readers) allRead = read(win, lc, countSheets) && allRead;
    }
    DeleteObj();
    allRead = allRead && prompter.prompts().empty();
    benchmark::DoNotOptimize(win.bvLCRepTbls.data());
  }
  if (!allRead) state.SkipWithError("a table was not read");
  state.counters["sheets"] = static_cast<double>(sheets);
}
// The first report of a process takes several times as long as the next: both are timed warm.
BENCHMARK(BM_ReadCalculatedLoads)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

void BM_ReportLoads(benchmark::State& state) {
  const report_bench::RunOutputFile& f = file();
  const ProgramCatalogue& lists = report_bench::ShippedCatalogue();
  bool built = true;
  std::size_t workbooks = 0;
  for (auto _ : state) {
    ScriptedPrompter prompter;
    ScriptedWaitDialog wait;
    ReportContext context{prompter, wait, {f.folder, f.folder}};
    frmPelmora win(prompter, lists);
    report_bench::SetUpReportWindow(win, f);
    // Built, and no reader had anything to tell.
    built = PelmoraOutTbls(win, context) == 0 && prompter.prompts().empty() && built;
    workbooks = win.bvLCRepTbls.size();
    benchmark::DoNotOptimize(win.bvLCRepTbls.data());
  }
  if (!built || workbooks != static_cast<std::size_t>(kLoadCases)) state.SkipWithError("the report was not built");
  state.counters["load cases"] = static_cast<double>(workbooks);
}
BENCHMARK(BM_ReportLoads)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

void BM_ReadLoadingFileBytes(benchmark::State& state) { report_bench::ReadOutputBytes(state, file()); }
BENCHMARK(BM_ReadLoadingFileBytes)->Unit(benchmark::kMillisecond);

}  // namespace
