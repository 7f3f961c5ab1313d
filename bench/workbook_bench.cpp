// Filling a result table of 20,000 rows by 20 columns and reading it back, cell by cell and as
// one block.
#include "workbook.h"

#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace
