#include "row_marks.h"

#include <exception>

namespace mWorkspace {

namespace {

void goToFirstCell(Workbook& book, std::int32_t sheet, std::int32_t row) {
  book.SetSheet(sheet);
  book.SetCol(1);
  book.SetRow(row);
}

}  // namespace

bool IsCommentedRow(Workbook& book, std::int32_t sheet, std::int32_t row, bool skip) {
  if (skip) return false;
  try {
    goToFirstCell(book, sheet, row);
    return book.GetFont().Color == WorkbookColor::Comment;
  } catch (const std::exception&) {
    return false;
  }
}

bool IsRowOfColor(Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t color) {
  try {
    goToFirstCell(book, sheet, row);
    return book.GetPattern().Foreground == color;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace mWorkspace
