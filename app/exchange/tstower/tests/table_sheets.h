// A project's table as the workbook holds it, for the TsTower tests: a sheet named after the
// title with one heading row, cells that read as numbers written as numbers.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tstower_test {

using Row = std::initializer_list<const char*>;

inline void AddTable(Workbook& book, std::string_view title, std::initializer_list<Row> rows) {
  book.SetNumSheets(book.NumSheets() + 1);
  const std::int32_t s = book.NumSheets();
  book.SetSheetName(s, title);
  book.SetSheet(s);
  book.SetFixedRows(1);
  book.SetMaxCol(9);
  book.SetTextRC(1, 1, std::string(title));
  std::int32_t r = 2;
  for (const Row& row : rows) {
    std::int32_t c = 1;
    for (const char* cell : row) book.SetEntryRC(r, c++, cell);
    ++r;
  }
  book.SetMaxRow(r - 1);
}

}  // namespace tstower_test
