// What the report benchmarks share: the run's output written under the escaped name of its project
// in a reference folder, the shipped catalogue set up once, a window set up for the report, the
// time of reading the output's bytes, and a report fill timed beside that read at the same size.
#pragma once

#include "build_paths.h"
#include "peak_memory.h"
#include "physical_floor.h"
#include "pelmora.h"
#include "program_catalogue.h"
#include "project_names.h"
#include "report_fill.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "table_definitions.h"
#include "time_ratio.h"
#include "workbook.h"

#include "ladrix_test/reference_folder.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <variant>
#include <string>

namespace report_bench {

struct RunOutputFile {
  RunOutputFile(const std::string& extension, const std::string& bytes, std::string std)
      : path(refs.write(MRegistry::EscapePrjName(name) + extension, bytes)), folder(refs.text()),
        standard(std::move(std)) {}
  ladrix_test::ReferenceFolder refs;
  std::string name = "Tower 1";
  std::string path;
  std::string folder;
  std::string standard;
};

// The output of a kind ("guyed", "pole"...) for that many load cases, written once a process.
template <class Bytes>
const RunOutputFile& OutputOf(const std::string& kind, std::int32_t loadCases, const std::string& extension,
                              const std::string& standard, Bytes&& bytes) {
  static std::map<std::pair<std::string, std::int32_t>, std::unique_ptr<RunOutputFile>> files;
  auto& f = files[{kind, loadCases}];
  if (!f) f = std::make_unique<RunOutputFile>(extension, bytes(loadCases), standard);
  return *f;
}

inline const ProgramCatalogue& ShippedCatalogue() {
  static ScriptedPrompter prompter;
  static const std::unique_ptr<ProgramCatalogue> c = [] {
    auto built = std::make_unique<ProgramCatalogue>(prompter, PROGRAM_DATA_DIR, 0);
    built->SetUpAtOpening();
    return built;
  }();
  return *c;
}

// A project of the tower type (1 guyed mast or lattice tower, 2 self-supporting mast, 3 pole) and of
// the file's name, standard and workspace, in imperial units.
inline void SetUpReportWindow(frmPelmora& win, const RunOutputFile& f, std::int16_t towerType = 1) {
  win.prjName = f.name;
  win.prjStandard = f.standard;
  win.PrjTowerType = towerType;
  win.PrjWorkspace = f.refs.dir().path().string();
  GetTblInfoLst(win, f.standard, towerType, "I");
}

// Under a floor's name, the read is the baseline of the fills timed beside it (TimeFill).
inline void ReadOutputBytes(benchmark::State& state, const RunOutputFile& f, const std::string& floor = {}) {
  bench::ReadFileBytes(state, f.path, floor);
}

using Fill = std::int16_t (*)(frmPelmora&, ReportContext&);

// A report as the command builds it from the output: the fill, answering 0, with no reader having
// anything to tell, and a workbook for each of the output's load cases and for the maxima.
struct ReportOf {
  std::string name;  // the floors' names end with it
  const RunOutputFile& file;
  std::int16_t towerType;
  std::size_t workbooks;
  Fill fill;
};

struct BuiltReport {
  ScriptedPrompter prompter;
  ScriptedWaitDialog wait;
  std::unique_ptr<frmPelmora> win;
  bool built = false;

  explicit BuiltReport(const ReportOf& report) {
    const RunOutputFile& f = report.file;
    ReportContext context{prompter, wait, {f.folder, f.folder}};
    win = std::make_unique<frmPelmora>(prompter, ShippedCatalogue());
    SetUpReportWindow(*win, f, report.towerType);
    built = report.fill(*win, context) == 0 && prompter.prompts().empty() &&
            win->bvLCRepTbls.size() == report.workbooks;
  }
};

// Every cell of the report's workbooks (the project-wide one and each load case's) read once as
// its value: the floor of reading the cells the fill wrote. Answers the cells read.
inline std::int64_t PassOverReportCells(const frmPelmora& win) {
  std::int64_t cells = 0;
  double sum = 0;
  const auto pass = [&](const Workbook& book) {
    Workbook probe;
    probe.Attach(book.Handle());
    for (std::int32_t s = 1; s <= probe.NumSheets(); ++s) {
      probe.SetSheet(s);
      for (std::int32_t r = 1; r <= probe.MaxRow(); ++r)
        for (std::int32_t c = 1; c <= probe.MaxCol(); ++c, ++cells) {
          const CellValue v = probe.ValueRC(r, c);
          if (const auto* d = std::get_if<double>(&v)) sum += *d;
          else if (const auto* t = std::get_if<std::string>(&v)) sum += static_cast<double>(t->size());
        }
    }
  };
  pass(win.bvRepTbls);
  for (const Workbook& book : win.bvLCRepTbls) pass(book);
  benchmark::DoNotOptimize(sum);
  return cells;
}

// The pass over the cells of the report built once before the clock, as the baseline "cells " +
// name at the state's argument.
inline void PassOverCells(benchmark::State& state, const ReportOf& report) {
  const BuiltReport built(report);
  if (!built.built) {
    state.SkipWithError("the report was not built");
    return;
  }
  std::int64_t cells = 0;
  const bench::Stopwatch clock;
  for (auto _ : state) cells = PassOverReportCells(*built.win);
  bench::setBaselineCounters(state, "cells " + report.name, "cells " + report.name, static_cast<double>(cells), clock);
  state.counters["cells"] = static_cast<double>(cells);
}

// The fill's processor and wall time beside the read of the output's bytes at the same argument
// (vs_baseline, vs_baseline_cpu) and beside the pass over its cells (vs_cells, vs_cells_cpu), and
// its growth over the arguments by the file's bytes; then one more fill's peak memory beside the
// file's bytes (peak_MB, peak_ratio).
inline void TimeFill(benchmark::State& state, const ReportOf& report) {
  bool built = true;
  const bench::Stopwatch clock;
  for (auto _ : state) {
    const BuiltReport r(report);
    built = r.built && built;
    benchmark::DoNotOptimize(r.win->bvLCRepTbls.data());
  }
  const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(report.file.path));
  bench::setBaselineCounters(state, report.name, "read " + report.name, static_cast<double>(bytes), clock);
  const bench::Elapsed run = clock.perIteration(state);
  const auto& times = bench::runTimes();
  if (const auto pass = times.find({"cells " + report.name, state.range(0)}); pass != times.end()) {
    if (pass->second.time.wall > 0) state.counters["vs_cells"] = run.wall / pass->second.time.wall;
    if (pass->second.time.cpu > 0) state.counters["vs_cells_cpu"] = run.cpu / pass->second.time.cpu;
  }
  bench::setPeakCounters(state, bytes, [&] { benchmark::DoNotOptimize(BuiltReport(report).built); });
  if (!built) state.SkipWithError("the report was not built");
}

}  // namespace report_bench
