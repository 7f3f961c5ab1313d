// Filling one row of a table sheet as a user's typing leaves it.
#pragma once

#include "workbook.h"
#include "workbook_types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace save_test {

// A cell as the test gives it: a number, a text, or nothing (a blank cell).
using Given = std::variant<std::monostate, double, std::string>;

// Sheet row `row` of the active sheet: the cells from column 1, the comment text in the last
// column and, when ignored, the comment look of its first cell; one blank row stays below it.
inline void FillSheetRow(Workbook& book, std::int32_t row, const std::vector<Given>& cells, std::string_view comment,
                         bool ignored) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto col = static_cast<std::int32_t>(i + 1);
    if (const auto* d = std::get_if<double>(&cells[i])) book.SetNumberRC(row, col, *d);
    if (const auto* s = std::get_if<std::string>(&cells[i])) book.SetTextRC(row, col, *s);
  }
  if (!comment.empty()) book.SetTextRC(row, book.MaxCol(), comment);
  if (ignored) {
    book.SetSelection(row, 1, row, 1);
    book.SetFont({.Color = WorkbookColor::Comment});
  }
  if (book.MaxRow() < row + 1) book.SetMaxRow(row + 1);
}

}  // namespace save_test
