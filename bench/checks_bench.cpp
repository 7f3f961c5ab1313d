// Checking a table of "LATTICE ELEMENTS" row by row, each row looking up three material IDs and
// the uniqueness of its own ID, with "MATERIAL TYPES" of 1,000 rows, beside one pass that only
// reads the same cells. The check's time grows with the rows as the pass's does.
#include "catalogue_lists.h"
#include "check_services.h"
#include "check_table.h"
#include "pelmora.h"
#include "scripted_prompter.h"

#include <benchmark/benchmark.h>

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

  explicit Project(int rows) {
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
  }
};

void BM_CheckTable(benchmark::State& state) {
  Project project(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CheckRun run(project.win, project.services);
    CheckTbl(run, 0, "LATTICE ELEMENTS");
  }
  if (project.win.bvGenTbls.NumberSRC(project.elements, 2, kCols + 1) != 0)
    state.SkipWithError("the benchmark table has failing cells");
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0) * kCols);
}
BENCHMARK(BM_CheckTable)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_OnePassOverCells(benchmark::State& state) {
  Project project(static_cast<int>(state.range(0)));
  const Workbook& book = project.win.bvGenTbls;
  for (auto _ : state) {
    double sum = 0;
    for (int r = 2; r <= state.range(0) + 1; ++r)
      for (int c = 1; c <= kCols; ++c) sum += book.NumberSRC(project.elements, r, c);
    benchmark::DoNotOptimize(sum);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0) * kCols);
}
BENCHMARK(BM_OnePassOverCells)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
