// "Report Loads" of a loading file of 10 and of 100 load cases (the whole opening: the file read, the
// tree, the workbooks, the tables shaded and trimmed), the same tables read through the report's
// readers alone, beside the time it takes only to read the file's bytes and to pass once over the
// report's cells at the same size, and their growth over the two sizes. Each load case holds rows
// in every table the report fill reads; the readers alone shade through a shading that counts the
// sheets, so that their time is their own.
#include "loading_readers.h"
#include "loads_report.h"
#include "pelmora.h"
#include "report_bench_files.h"
#include "report_sheets.h"
#include "scripted_prompter.h"

#include "ladrix_test/loading_output_builder.h"
#include "ladrixc/ladrixc.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using ladrix_test::Bytes;
using ladrix_test::LoadingOutput;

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
std::string loadingFile(std::int32_t loadCases) {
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
  for (std::int32_t lc = 0; lc <= loadCases; ++lc) {
    const std::int32_t block = b.addLoadCase("LOAD CASE");
    if (lc == loadCases) break;
    for (const Table& t : tables) {
      const std::vector<std::string> rows = rowsOf(t.rowBytes);
      ladrix_test::writeLoadingOutput(b, block, t.output, {rows.begin(), rows.end()});
    }
  }
  return b.bytes();
}

std::int32_t loadCasesOf(const benchmark::State& state) { return static_cast<std::int32_t>(state.range(0)); }

const report_bench::RunOutputFile& file(const benchmark::State& state) {
  return report_bench::OutputOf("loads", loadCasesOf(state), ".PLM", "G", loadingFile);
}

report_bench::ReportOf loads(const benchmark::State& state) {
  return {"loads", file(state), 1, static_cast<std::size_t>(loadCasesOf(state)), PelmoraOutTbls};
}

// The floors first, then the fill and the readers: their ratios are taken against them.
void BM_ReadLoadingFileBytes(benchmark::State& state) {
  report_bench::ReadOutputBytes(state, file(state), "read loads");
}
BENCHMARK(BM_ReadLoadingFileBytes)->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100);
void BM_PassOverLoadsReportCells(benchmark::State& state) { report_bench::PassOverCells(state, loads(state)); }
BENCHMARK(BM_PassOverLoadsReportCells)->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100);

void BM_ReadCalculatedLoads(benchmark::State& state) {
  const report_bench::RunOutputFile& f = file(state);
  const std::int32_t loadCases = loadCasesOf(state);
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
  const bench::Stopwatch clock;
  for (auto _ : state) {
    ScriptedPrompter prompter;
    frmPelmora win(prompter, lists);
    report_bench::SetUpReportWindow(win, f);
    sheets = 0;
    allRead = createCLadrix(f.path.c_str(), f.folder.c_str(), f.folder.c_str(), "I", -1, 0, 0, 0, "I", 0) == 0 &&
              ReadPlmOutputTbl() == 0;
    for (std::int16_t lc = 1; allRead && lc <= loadCases; ++lc) {
      AddLoadCaseToLoadsRep(win, 0, lc, f.standard, 1, "I", false);
      for (const loads_report::LoadsReader read : readers) allRead = read(win, lc, countSheets) && allRead;
    }
    DeleteObj();
    allRead = allRead && prompter.prompts().empty();
    benchmark::DoNotOptimize(win.bvLCRepTbls.data());
  }
  const auto bytes = static_cast<double>(std::filesystem::file_size(f.path));
  bench::setBaselineCounters(state, "readers", "read loads", bytes, clock);
  if (!allRead) state.SkipWithError("a table was not read");
  state.counters["sheets"] = static_cast<double>(sheets);
}
// The first report of a process takes several times as long as the next: both are timed warm.
BENCHMARK(BM_ReadCalculatedLoads)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->Arg(10)->Arg(100);

// The whole opening, beside the read of the file's bytes and the pass over the report's cells.
void BM_ReportLoads(benchmark::State& state) { report_bench::TimeFill(state, loads(state)); }
BENCHMARK(BM_ReportLoads)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->Arg(10)->Arg(100);

}  // namespace
