// A project's table as the workbook holds it, for the TsTower tests: a sheet named after the
// title with one heading row, cells that read as numbers written as numbers.
#pragma once

#include "workbook.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tstower_test {

using Row = std::initializer_list<const char*>;

// Rows of any texts; the sheet is at least 9 columns wide.
inline void AddTable(Workbook& book, std::string_view title, const std::vector<std::vector<std::string>>& rows) {
  book.SetNumSheets(book.NumSheets() + 1);
  const std::int32_t s = book.NumSheets();
  book.SetSheetName(s, title);
  book.SetSheet(s);
  book.SetFixedRows(1);
  std::size_t width = 9;
  for (const auto& row : rows) width = std::max(width, row.size());
  book.SetMaxCol(static_cast<std::int32_t>(width));
  book.SetTextRC(1, 1, std::string(title));
  std::int32_t r = 2;
  for (const auto& row : rows) {
    std::int32_t c = 1;
    for (const std::string& cell : row) book.SetEntryRC(r, c++, cell);
    ++r;
  }
  book.SetMaxRow(r - 1);
}

inline void AddTable(Workbook& book, std::string_view title, std::initializer_list<Row> rows) {
  std::vector<std::vector<std::string>> texts;
  for (const Row& row : rows) texts.emplace_back(row.begin(), row.end());
  AddTable(book, title, texts);
}

}  // namespace tstower_test
