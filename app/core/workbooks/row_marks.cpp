#include "row_marks.h"

#include <exception>

namespace mWorkspace {

namespace {

// The row's first cell becomes the current cell, as the rows' readers leave it; its format is read in
// place, not copied.
const CellFormat& goToFirstCell(Workbook& book, std::int32_t sheet, std::int32_t row) {
  book.SetSheet(sheet);
  book.SetSelection(row, 1, row, 1);
  return book.FormatRC(row, 1);
}

bool isCommentFormat(const CellFormat& format) { return format.Font.Color == WorkbookColor::Comment; }

}  // namespace

bool IsCommentedRow(Workbook& book, std::int32_t sheet, std::int32_t row, bool skip) {
  if (skip) return false;
  try {
    return isCommentFormat(goToFirstCell(book, sheet, row));
  } catch (const std::exception&) {
    return false;
  }
}

bool IsCommentRowInPlace(const Workbook& book, std::int32_t row) {
  try {
    return isCommentFormat(book.FormatRC(row, 1));
  } catch (const std::exception&) {
    return false;
  }
}

bool IsRowOfColor(Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t color) {
  try {
    return goToFirstCell(book, sheet, row).Fill.Foreground == color;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace mWorkspace
