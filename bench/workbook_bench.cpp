// Filling a result table of 20,000 rows by 20 columns and reading it back, cell by cell and as
// one block; finding sheets by name among 2,000, 8,000 and 32,000 sheets, beside a walk over a vector
// of the same names.
#include "peak_memory.h"
#include "vb_rules.h"
#include "workbook.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 20000;
constexpr int kCols = 20;

// Even columns hold numbers, odd ones texts, as the result tables mix them.
void fill(Workbook& book) {
  book.SetMaxRow(kRows);
  book.SetMaxCol(kCols);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) {
      if (c % 2 == 0)
        book.SetNumberRC(r, c, r * 0.25 + c);
      else
        book.SetTextRC(r, c, "M" + std::to_string(r));
    }
}

void BM_FillAndReadCells(benchmark::State& state) {
  for (auto _ : state) {
    Workbook book;
    fill(book);
    double sum = 0;
    std::size_t chars = 0;
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kCols; ++c) {
        if (c % 2 == 0)
          sum += book.NumberRC(r, c);
        else
          chars += book.TextRC(r, c).size();
      }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_FillAndReadCells)->Unit(benchmark::kMillisecond);

void BM_FillBlockAndReadBlock(benchmark::State& state) {
  CellBlock block(kRows, kCols);
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c)
      block(r, c) = c % 2 == 0 ? CellValue{r * 0.25 + c} : CellValue{"M" + std::to_string(r)};
  for (auto _ : state) {
    Workbook book;
    book.SetBlock(1, 1, 1, block);
    const CellBlock back = book.GetBlock(1, 1, 1, kRows, kCols);
    benchmark::DoNotOptimize(back(kRows, kCols));
  }
  state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_FillBlockAndReadBlock)->Unit(benchmark::kMillisecond);

// The memory of the filled sheet beside a vector of the same cells' texts: fill_vs_strings, which
// the workbook keeps within 3.
void BM_FillMemoryBesideStrings(benchmark::State& state) {
  std::int64_t book = -1, strings = -1;
  for (auto _ : state) {
    book = bench::peakBytesOf([] {
      Workbook filled;
      fill(filled);
      benchmark::DoNotOptimize(filled.MaxRow());
    });
    strings = bench::peakBytesOf([] {
      std::vector<std::string> cells;
      cells.reserve(static_cast<std::size_t>(kRows) * kCols);
      for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) cells.push_back(c % 2 == 0 ? VB::CStr(r * 0.25 + c) : "M" + std::to_string(r));
      benchmark::DoNotOptimize(cells.data());
    });
  }
  if (book < 0 || strings <= 0) return state.SkipWithError("the kernel reports no peak memory");
  state.counters["fill_MB"] = static_cast<double>(book) / 1e6;
  state.counters["strings_MB"] = static_cast<double>(strings) / 1e6;
  state.counters["fill_vs_strings"] = static_cast<double>(book) / static_cast<double>(strings);
  if (book > 3 * strings) state.SkipWithError("the filled sheet takes more than 3 times the strings' memory");
}
BENCHMARK(BM_FillMemoryBesideStrings)->Iterations(1)->Unit(benchmark::kMillisecond);

// Formatting every data row as the report bands do, on a filled sheet.
void BM_ShadeRows(benchmark::State& state) {
  Workbook book;
  fill(book);
  for (auto _ : state) {
    for (int r = 1; r <= kRows; ++r) {
      book.SetSelection(r, 1, r, kCols);
      const std::int32_t colour = r % 2 ? WorkbookColor::White : WorkbookColor::LightGrey;
      book.SetPattern(FillPattern::Solid, colour, colour);
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_ShadeRows)->Unit(benchmark::kMillisecond);

// Names as the load-case sheets have them; the ones looked up are spread over the whole book.
std::vector<std::string> sheetNames(std::int64_t sheets) {
  std::vector<std::string> names;
  for (std::int64_t s = 1; s <= sheets; ++s) names.push_back("LOAD_C" + std::to_string(s) + "*GUY LOADING");
  return names;
}
std::vector<std::string> wantedNames(const std::vector<std::string>& names) {
  std::vector<std::string> wanted;
  for (std::size_t k = 1; k <= 64; ++k) wanted.push_back(names[names.size() * k / 64 - 1]);
  return wanted;
}

void BM_FindSheetByName(benchmark::State& state) {
  const auto names = sheetNames(state.range(0));
  const auto wanted = wantedNames(names);
  Workbook book;
  book.SetNumSheets(static_cast<std::int32_t>(names.size()));
  for (std::size_t s = 0; s < names.size(); ++s) book.SetSheetName(static_cast<std::int32_t>(s + 1), names[s]);
  for (auto _ : state)
    for (const auto& name : wanted) benchmark::DoNotOptimize(book.SheetsNamed(name).front());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(wanted.size()));
}
BENCHMARK(BM_FindSheetByName)->Arg(2000)->Arg(8000)->Arg(32000);

// The floor the finding was measured against: a walk over a vector of the names.
void BM_ScanVectorOfNames(benchmark::State& state) {
  const auto names = sheetNames(state.range(0));
  const auto wanted = wantedNames(names);
  for (auto _ : state)
    for (const auto& name : wanted) benchmark::DoNotOptimize(std::find(names.begin(), names.end(), name));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(wanted.size()));
}
BENCHMARK(BM_ScanVectorOfNames)->Arg(2000)->Arg(8000)->Arg(32000);

}  // namespace
