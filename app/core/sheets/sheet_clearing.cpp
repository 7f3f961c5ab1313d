#include "sheet_clearing.h"

namespace {

bool isSheet(const Workbook& book, std::int32_t sheet) { return sheet >= 1 && sheet <= book.NumSheets(); }

// Clears rows first to the last (all when there are any) and leaves the sheet first rows long.
void clearFrom(Workbook& book, std::int32_t first) {
  if (first <= book.MaxRow()) book.ClearRange(first, 1, book.MaxRow(), book.MaxCol(), ClearWhat::All);
  book.SetMaxRow(first);
}

}  // namespace

namespace GeneralWB {

void ClearSheetBV(Workbook& book, std::int32_t sheet) {
  if (!isSheet(book, sheet)) return;
  book.SetSheet(sheet);
  clearFrom(book, 1);
}

void ClearSheet(Workbook& book, std::int32_t sheet) { ClearSheetBV(book, sheet); }

void ClearTableRows(Workbook& book, std::string_view title, std::int32_t sheet,
                    const TableSheetFinder& find) {
  if (sheet == 0 && find) sheet = find(book, title);
  if (!isSheet(book, sheet)) return;
  book.SetSheet(sheet);
  clearFrom(book, book.FixedRows() + 1);
}

}  // namespace GeneralWB
