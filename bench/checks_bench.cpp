// Checking a table of "LATTICE ELEMENTS" of 500 and 5,000 rows, each row looking up three material
// IDs and the uniqueness of its own ID, with "MATERIAL TYPES" of 1,000 rows, beside one pass that
// only reads the same cells; then the same table with a failing cell in every tenth row. The
// check's time grows with the rows as the pass's does. Then the whole
// data check of projects of 10 and of 100 load cases (200 data rows a load case: 20,000 at 100)
// beside one pass over their cells timed in the same run.
#include "catalogue_lists.h"
#include "check_services.h"
#include "check_table.h"
#include "data_check.h"
#include "pelmora.h"
#include "scripted_prompter.h"
#include "scripted_wait_dialog.h"
#include "table_command_host.h"
#include "time_ratio.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kLookupRows = 1000;
constexpr int kCols = 9;

struct NoCatalogue : CatalogueLists {
  std::int16_t EditionMode() const override { return 0; }
  const std::vector<TblInfo>& List(std::string_view) const override { return none; }
  std::int32_t NumInspTbls(std::string_view) const override { return 0; }
  std::vector<TblInfo> none;
};

// The lattice-element rules reach no outside service.
struct NoServices : CheckServices {
  bool IsGuyInDB(std::string_view, float, std::string_view) override { return false; }
  bool IsTxLineInDB(std::string_view, std::string_view) override { return false; }
  bool IsMaterialShapeName(std::string_view) override { return false; }
  bool IsTerrainInTowerLoc() override { return false; }
  std::string getPathToMountDB(std::int32_t, std::string_view) override { return {}; }
  bool isMountingPipe(std::string_view, std::int16_t) override { return false; }
  bool IsUniqueInsID(std::string_view, std::int32_t, std::int16_t, std::int16_t) override { return true; }
  bool IsUniqueInsIDElevComb(std::string_view, double, std::int32_t, std::int16_t, std::int16_t,
                             std::int16_t) override { return true; }
  bool IsUniqueInsIDElevTRComb(std::string_view, double, std::string_view, std::int32_t, std::int16_t,
                               std::int16_t, std::int16_t, std::int16_t) override { return true; }
  bool INST_IDIsDefined(std::string_view, std::string_view, std::int16_t) override { return true; }
  bool IsGuyElevDefinedInGuyGeom(float) override { return true; }
  bool IsGuyAzimDefinedInGuyGeom(float) override { return true; }
};

TblInfo record(int cols) {
  TblInfo info;
  info.Title = "LATTICE ELEMENTS";
  info.NumCols = static_cast<std::int16_t>(cols);
  info.ColKinds.assign(static_cast<std::size_t>(cols), kIntegerCol);
  info.ColKinds[1] = kTextCol;
  for (int c = 0; c < cols; ++c) {
    info.LowLimits.emplace_back(c == 1 ? LimitValue{std::string()} : LimitValue{0.0});
    info.UpLimits.emplace_back(c == 1 ? LimitValue{std::string("Z")} : LimitValue{30000.0});
  }
  return info;
}

struct Project {
  ScriptedPrompter prompter;
  NoCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  NoServices services;
  std::int32_t elements = 0;
  std::int32_t failing = 0;  // the cells the check must find failing

  // Spoiled, every tenth row has a failing cell, of each kind in turn, and every fiftieth row is
  // an ignored row.
  explicit Project(int rows, bool spoiled = false) {
    Workbook& book = win.bvGenTbls;
    book.SetSheetName(1, "MATERIAL TYPES");
    book.SetFixedRows(1);
    book.SetMaxCol(3);
    book.SetMaxRow(kLookupRows + 1);
    for (int r = 2; r <= kLookupRows + 1; ++r) {
      book.SetTextRC(r, 1, "Angle");
      book.SetNumberRC(r, 2, 10000 + r);
    }
    book.SetNumSheets(2);
    elements = 2;
    book.SetSheetName(elements, "LATTICE ELEMENTS");
    book.SetSheet(elements);
    book.SetFixedRows(1);
    book.SetMaxCol(kCols + 1);
    book.SetMaxRow(rows + 1);
    for (int r = 2; r <= rows + 1; ++r) {
      book.SetNumberRC(r, 1, r);
      book.SetTextRC(r, 2, "X");
      for (int c = 3; c <= 6; ++c) book.SetNumberRC(r, c, r % 7);
      for (int c = 7; c <= 9; ++c) book.SetNumberRC(r, c, 10002 + (r * c) % kLookupRows);
    }
    win.TblInfoList = {record(kCols)};
    if (spoiled) spoil(book, rows);
  }

  void spoil(Workbook& book, int rows) {
    for (int r = 10; r <= rows + 1; r += 10) {
      switch (r / 10 % 5) {
        case 0: book.SetNumberRC(r, 1, r - 1); failing += 2; break;  // the ID of the row before
        case 1: book.SetNumberRC(r, 1, 10002 + r / 10); ++failing; break;  // a material type's ID
        case 2: book.SetTextRC(r, 2, "Q"); ++failing; break;  // no panel type
        case 3: book.SetNumberRC(r, 7, 20000); ++failing; break;  // no such material
        default: book.SetNumberRC(r, 4, 31000); ++failing; break;  // out of its range
      }
    }
    for (int r = 5; r <= rows + 1; r += 50) {
      book.SetSelection(r, 1, r, 1);
      book.SetFont({.Color = WorkbookColor::Comment});
    }
  }
};

void BM_OnePassOverCells(benchmark::State& state) {
  Project project(static_cast<int>(state.range(0)));
  const Workbook& book = project.win.bvGenTbls;
  const bench::Stopwatch clock;
  for (auto _ : state) {
    double sum = 0;
    for (int r = 2; r <= state.range(0) + 1; ++r)
      for (int c = 1; c <= kCols; ++c) sum += book.NumberSRC(project.elements, r, c);
    benchmark::DoNotOptimize(sum);
  }
  bench::setBaselineCounters(state, "cells", "cells", static_cast<double>(state.range(0)), clock);
  state.SetItemsProcessed(state.iterations() * state.range(0) * kCols);
}

void checkTable(benchmark::State& state, bool spoiled, const std::string& name) {
  Project project(static_cast<int>(state.range(0)), spoiled);
  const bench::Stopwatch clock;
  for (auto _ : state) {
    CheckRun run(project.win, project.services);
    CheckTbl(run, 0, "LATTICE ELEMENTS");
  }
  bench::setBaselineCounters(state, name, "cells", static_cast<double>(state.range(0)), clock);
  if (project.win.bvGenTbls.NumberSRC(project.elements, 2, kCols + 1) != project.failing)
    state.SkipWithError("the benchmark table's failing cells are not those spoiled");
  state.SetItemsProcessed(state.iterations() * state.range(0) * kCols);
}

void BM_CheckTable(benchmark::State& state) { checkTable(state, false, "table"); }
// The error path: failing cells are marked and their rows set apart from their neighbours'.
void BM_CheckTableWithErrors(benchmark::State& state) { checkTable(state, true, "spoiled"); }

// The pass first, at two sizes ten times apart: the check's ratio is taken against it.
BENCHMARK(BM_OnePassOverCells)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckTable)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckTableWithErrors)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- Check Data over a whole project ----

namespace {

constexpr int kMostLoadCases = 800;  // what a project holds
constexpr int kRowsPerLoadCase = 200;
constexpr int kPanels = 100;
constexpr int kProfileRows = 50;  // each of two exposure tables per load case
constexpr int kStatusCol = 12;

// The check only asks the host for its wait dialog and for undo snapshots of the table on screen.
struct QuietHost : TableCommandHost {
  void SetMenuItemEnabled(std::string_view, bool) override {}
  void SetMenuItemVisible(std::string_view, bool) override {}
  void SetToolbarButtonEnabled(std::string_view, std::string_view, bool) override {}
  void ShowGridPopup() override {}
  void EnableMenus() override {}
  void CommentWholeLine(bool) override {}
  dlgWait& Wait() override { return wait; }
  void Beep() override {}
  std::string UserAppDir() const override { return {}; }
  void BookEndEdit(Workbook&, std::string&, bool&) override {}
  void CheckPastedEntries(Workbook&, std::vector<PastedEntry>&) override {}
  void SynchronizeWork() override {}
  std::string TblViewTag(std::int16_t) const override { return "0"; }
  void SelectTblView(std::int16_t) override {}
  bool CheckAllTbls(bool, bool, bool, bool) override { return true; }
  void CheckTbl(std::int16_t, std::string_view) override {}
  ScriptedWaitDialog wait;
};

TblInfo numbers(std::string_view title, int cols) {
  TblInfo info;
  info.Title = std::string(title);
  info.NumCols = static_cast<std::int16_t>(cols);
  info.ColKinds.assign(static_cast<std::size_t>(cols), kRealCol);
  info.LowLimits.assign(static_cast<std::size_t>(cols), LimitValue{-1e9});
  info.UpLimits.assign(static_cast<std::size_t>(cols), LimitValue{1e9});
  return info;
}

// Panel type, then numbers.
TblInfo panelRecord() {
  TblInfo info = numbers("LATTICE PANEL GEOMETRY", 5);
  info.ColKinds[0] = kTextCol;
  info.LowLimits[0] = LimitValue{std::string()};
  info.UpLimits[0] = LimitValue{std::string("Z")};
  return info;
}

// A table sheet of two heading rows whose row r (from 0) has the numbers cell(r, c).
template <typename Cell>
std::int32_t addTable(Workbook& book, std::string_view name, int rows, int cols, Cell&& cell) {
  if (!(book.NumSheets() == 1 && book.MaxRow() == 1)) book.SetNumSheets(book.NumSheets() + 1);
  const std::int32_t sheet = book.NumSheets();
  book.SetSheetName(sheet, name);
  book.SetSheet(sheet);
  book.SetFixedRows(2);
  book.SetMaxCol(kStatusCol);
  book.SetMaxRow(2 + rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 1; c <= cols; ++c) book.SetNumberRC(3 + r, c, cell(r, c));
  return sheet;
}

// Load cases of a wind loading row and two exposure tables each, lattice regions and materials, and
// a table of plain numbers that brings the data rows to 200 a load case.
struct WholeProject {
  ScriptedPrompter prompter;
  NoCatalogue catalogue;
  frmPelmora win{prompter, catalogue};
  NoServices services;
  QuietHost host;
  DataCheckContext context{host, services, {}, {}};
  std::int32_t rows = 0;

  explicit WholeProject(int loadCases) {
    std::string folder = (std::filesystem::temp_directory_path() / "torvaleer_bench_XXXXXX").string();
    if (mkdtemp(folder.data())) win.PrjWorkspace = context.EditionDir = folder;
    win.prjName = "Bench";
    win.PrjTowerType = 2;
    Workbook& book = win.bvGenTbls;
    const double step = 500.0 / kPanels;
    addTable(book, "SETTINGS", 0, 1, [](int, int) { return 0.0; });
    const auto panels = addTable(book, "LATTICE PANEL GEOMETRY", kPanels, 5,
                                 [&](int r, int c) { return c == 4 ? r * step : c == 5 ? (r + 1) * step : 1.0; });
    for (int r = 0; r < kPanels; ++r) book.SetTextSRC(panels, 3 + r, 1, "X");  // the panel type
    addTable(book, "LATTICE MAST MATERIALS", kPanels, 2, [&](int r, int c) { return (r + c - 1) * step; });
    const int plain = kRowsPerLoadCase * loadCases - 2 * kPanels - loadCases * (1 + 2 * kProfileRows);
    addTable(book, "LOADS", plain, 9, [](int r, int c) { return r * 0.5 + c; });
    rows = 2 * kPanels + plain;
    win.TblInfoList = {numbers("SETTINGS", 1), panelRecord(),
                       numbers("LATTICE MAST MATERIALS", 2), numbers("LOADS", 9), numbers("WIND LOADING", 6),
                       numbers("EXPOSURE FACTORS ICE (Kiz)", 2), numbers("EXPOSURE FACTORS WIND (Qh FORMULA)", 2)};
    const double profile = 500.0 / kProfileRows;
    for (int n = 1; n <= loadCases; ++n) {
      Workbook& lc = win.bvLCTbls.emplace_back();
      const std::string prefix = "LOAD_C" + std::to_string(n) + "*";
      addTable(lc, prefix + "SETTINGS", 0, 1, [](int, int) { return 0.0; });
      // Every other load case has exposure type 3, whose exposure tables are region-checked.
      addTable(lc, prefix + "WIND LOADING", 1, 6, [&](int, int c) { return c == 6 ? (n % 2 ? 3.0 : 1.0) : 10.0; });
      for (const char* t : {"EXPOSURE FACTORS ICE (Kiz)", "EXPOSURE FACTORS WIND (Qh FORMULA)"})
        addTable(lc, prefix + t, kProfileRows, 2, [&](int r, int c) { return (r + c - 1) * profile; });
      rows += 1 + 2 * kProfileRows;
    }
    win.PrjNOfLC = static_cast<std::int16_t>(loadCases);
  }
  ~WholeProject() {
    std::error_code ec;
    if (!win.PrjWorkspace.empty()) std::filesystem::remove_all(win.PrjWorkspace, ec);
  }
};

// The argument's project, or none when a project cannot hold that many load cases (the benchmark
// is then refused).
std::unique_ptr<WholeProject> ProjectOf(benchmark::State& state) {
  if (state.range(0) > kMostLoadCases) {
    state.SkipWithError("refused: a project holds at most 800 load cases");
    return nullptr;
  }
  return std::make_unique<WholeProject>(static_cast<int>(state.range(0)));
}

void BM_OnePassOverProjectCells(benchmark::State& state) {
  const auto project = ProjectOf(state);
  if (!project) return;
  const bench::Stopwatch clock;
  for (auto _ : state) {
    double sum = 0;
    auto pass = [&](const Workbook& book) {
      Workbook probe;
      probe.Attach(book.Handle());
      for (std::int32_t s = 2; s <= probe.NumSheets(); ++s) {
        probe.SetSheet(s);
        for (std::int32_t r = probe.FixedRows() + 1; r <= probe.MaxRow(); ++r)
          for (std::int32_t c = 1; c < kStatusCol; ++c) sum += probe.NumberSRC(s, r, c);
      }
    };
    pass(project->win.bvGenTbls);
    for (const auto& lc : project->win.bvLCTbls) pass(lc);
    benchmark::DoNotOptimize(sum);
  }
  bench::setBaselineCounters(state, "pass", "pass", project->rows, clock);
  state.SetItemsProcessed(state.iterations() * project->rows);
}

void BM_CheckData(benchmark::State& state) {
  const auto project = ProjectOf(state);
  if (!project) return;
  bool ok = true;
  const bench::Stopwatch clock;
  for (auto _ : state) ok = CheckAllTbls(project->win, project->context, true, true, true, false) && ok;
  bench::setBaselineCounters(state, "check", "pass", project->rows, clock);
  if (!ok || !project->prompter.prompts().empty()) state.SkipWithError("the benchmark project does not pass");
  state.SetItemsProcessed(state.iterations() * project->rows);
}

// The pass first: the check's ratio is taken against it.
BENCHMARK(BM_OnePassOverProjectCells)->Arg(10)->Arg(100)->Arg(kMostLoadCases + 100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckData)->Arg(10)->Arg(100)->Arg(kMostLoadCases + 100)->Unit(benchmark::kMillisecond);

}  // namespace
