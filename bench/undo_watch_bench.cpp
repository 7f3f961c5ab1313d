// The writes into one project window of 15 and of 150 load cases (24 rows a table), with 0 and 4
// other projects of the same size open, each with its window's undo watch: the open (the loader),
// a paste of many cells with their columns' formats, and a typed edit, each beside the same work
// with no watch in the same run. A write reaches the watch of the window that owns the workbook
// only, so the others open cost nothing and the watch's share is its snapshot once per request.
// Counters: cpu_ms of one iteration; vs_none (the same path with no watch: the watch's cost), and
// for 4 others open, vs_alone (the same path with none open).
#include "build_paths.h"
#include "command_gate.h"
#include "round_trip_project.h"
#include "scripted_table_host.h"
#include "table_definitions.h"
#include "table_undo.h"
#include "time_ratio.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kRowsPerTable = 24;
constexpr std::int32_t kPastedRows = 500, kPastedCols = 10;

// A project of that many load cases, saved once and opened again, with a watch when asked.
struct Opened {
  std::unique_ptr<round_trip::RoundTripProject> project;
  Workbook* commentGrid = nullptr;
  std::unique_ptr<ScriptedTableHost> host;
  std::unique_ptr<TableUndoWatch> watch;
  void Watch() {
    commentGrid = &project->win().bkGenTbls;
    host = std::make_unique<ScriptedTableHost>(commentGrid);
    watch = std::make_unique<TableUndoWatch>(project->win(), *host);
  }
  void Unwatch() { watch.reset(); }
};

fs::path SavedProject(std::int32_t loadCases) {
  static std::map<std::int32_t, fs::path> files;
  fs::path& file = files[loadCases];
  if (file.empty()) {
    const fs::path folder = fs::temp_directory_path() /
                            ("undo_watch_bench_" + std::to_string(getpid()) + "_" + std::to_string(loadCases));
    fs::remove_all(folder);
    fs::create_directories(folder);
    round_trip::RoundTripProject made({.edition = 0, .standard = "G", .towerType = 1, .units = "I"}, folder,
                                      PROGRAM_DATA_DIR);
    made.MakeNew(loadCases);
    made.Fill(kRowsPerTable, false);
    file = folder / "Tower.KRX";
    if (made.Save(file) != 0) file.clear();
  }
  return file;
}

std::unique_ptr<Opened> Open(std::int32_t loadCases) {
  auto opened = std::make_unique<Opened>();
  const fs::path file = SavedProject(loadCases);
  opened->project = std::make_unique<round_trip::RoundTripProject>(
      round_trip::ProjectKind{.edition = 0, .standard = "G", .towerType = 1, .units = "I"}, file.parent_path(),
      PROGRAM_DATA_DIR);
  if (file.empty() || !opened->project->Reopen(file)) return nullptr;
  return opened;
}

// The projects open beside the measured one: `count` of that size, each watched.
std::vector<std::unique_ptr<Opened>>& Others(std::int32_t loadCases, std::int32_t count) {
  static std::map<std::int32_t, std::vector<std::unique_ptr<Opened>>> others;
  for (auto& [size, list] : others)
    if (size != loadCases) list.clear();
  auto& list = others[loadCases];
  while (static_cast<std::int32_t>(list.size()) < count) {
    list.push_back(Open(loadCases));
    if (list.back()) list.back()->Watch();
  }
  while (static_cast<std::int32_t>(list.size()) > count) list.pop_back();
  return list;
}

// Each path's cpu time by (path, size, others, watched), for the ratios.
std::map<std::tuple<std::string, std::int64_t, std::int64_t, bool>, double>& Times() {
  static std::map<std::tuple<std::string, std::int64_t, std::int64_t, bool>, double> times;
  return times;
}

void Record(benchmark::State& state, const std::string& path, const bench::Stopwatch& watch) {
  const bench::Elapsed e = watch.perIteration(state);
  const std::int64_t size = state.range(0), others = state.range(1);
  const bool watched = state.range(2) != 0;
  Times()[{path, size, others, watched}] = e.cpu;
  state.counters["cpu_ms"] = e.cpu * 1e3;
  if (const auto none = Times().find({path, size, others, false}); watched && none != Times().end())
    state.counters["vs_none"] = e.cpu / none->second;
  if (const auto alone = Times().find({path, size, 0, watched}); others > 0 && alone != Times().end())
    state.counters["vs_alone"] = e.cpu / alone->second;
}

// The first load case's WIND LOADING: the table the writes go to.
std::int32_t WindSheet(Workbook& book) {
  for (std::int32_t s = 1; s <= book.NumSheets(); ++s)
    if (book.SheetName(s).find("WIND LOADING") != std::string::npos) return s;
  return 0;
}

// Arguments: load cases, other projects open, whether the window has its watch.
void BM_UndoWatch_Open(benchmark::State& state) {
  const auto size = static_cast<std::int32_t>(state.range(0));
  Others(size, static_cast<std::int32_t>(state.range(1)));
  SavedProject(size);
  bench::Stopwatch timer;
  for (auto _ : state) {
    auto opened = Open(size);
    if (!opened) return state.SkipWithError("the project did not open");
    if (state.range(2) != 0) opened->Watch();
    benchmark::DoNotOptimize(opened);
  }
  Record(state, "open", timer);
}

// Writes into the measured window, one user's request an iteration.
template <typename Write>
void Writes(benchmark::State& state, const std::string& path, Write&& write) {
  const auto size = static_cast<std::int32_t>(state.range(0));
  Others(size, static_cast<std::int32_t>(state.range(1)));
  auto opened = Open(size);
  if (!opened) return state.SkipWithError("the project did not open");
  if (state.range(2) != 0) opened->Watch();
  frmPelmora& win = opened->project->win();
  Workbook& book = win.bvLCTbls.at(0);
  const std::int32_t sheet = WindSheet(book);
  if (sheet < 1) return state.SkipWithError("no WIND LOADING");
  book.SetSheet(sheet);
  win.UndoBuffers.item(book.SheetName(sheet));
  const TblInfo* def = nullptr;
  for (const TblInfo& info : win.TblInfoList)
    if (info.Title == "WIND LOADING") def = &info;
  double value = 0;
  bench::Stopwatch timer;
  for (auto _ : state) {
    CommandGate::CountRequest();
    write(book, sheet, def, ++value);
  }
  Record(state, path, timer);
}

// A paste: the cells written, then given their columns' formats.
void BM_UndoWatch_Paste(benchmark::State& state) {
  Writes(state, "paste", [](Workbook& book, std::int32_t sheet, const TblInfo* def, double value) {
    const std::int32_t first = book.FixedRows() + 1;
    for (std::int32_t r = first; r < first + kPastedRows; ++r)
      for (std::int32_t c = 1; c <= kPastedCols; ++c) book.SetNumberSRC(sheet, r, c, value + c);
    if (def) SetColumnFormats(book, *def, first, 1, first + kPastedRows - 1, kPastedCols);
  });
}

// A typed edit: one cell.
void BM_UndoWatch_TypedEdit(benchmark::State& state) {
  Writes(state, "typed edit", [](Workbook& book, std::int32_t sheet, const TblInfo* def, double value) {
    const std::int32_t row = book.FixedRows() + 1;
    book.SetNumberSRC(sheet, row, 1, value);
    if (def) SetColumnFormats(book, *def, row, 1, row, 1);
  });
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (const std::int64_t size : {15, 150})
    for (const std::int64_t others : {0, 4})
      for (const std::int64_t watched : {0, 1}) b->Args({size, others, watched});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_UndoWatch_Open)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_UndoWatch_Paste)->Apply(Sizes);
BENCHMARK(BM_UndoWatch_TypedEdit)->Apply(Sizes);

}  // namespace
