// A table sheet for the tests: three heading rows, four columns, the status value in row 2 of the
// last column, rows to 6; it is left the active sheet.
#pragma once

#include "workbook.h"

#include <string_view>

inline std::int32_t addTableSheet(Workbook& book, std::string_view name, double status) {
  const std::int32_t s = book.NumSheets() + 1;
  book.SetNumSheets(s);
  book.SetSheetName(s, name);
  book.SetSheet(s);
  book.SetMaxCol(4);
  book.SetMaxRow(6);
  book.SetFixedRows(3);
  book.SetNumberRC(2, 4, status);
  return s;
}
