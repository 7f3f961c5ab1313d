// A GUY GEOMETRY sheet of two heading rows for the tests: the rows' cells as entered, from row 3,
// and one row set aside as a comment row.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <vector>

inline void FillGuyGeometrySheet(Workbook& book, std::int32_t sheet, const std::vector<std::vector<const char*>>& rows,
                                 std::int32_t commentRow) {
  constexpr std::int32_t first = 3;
  book.SetSheetName(sheet, "GUY GEOMETRY");
  book.SetSheet(sheet);
  book.SetFixedRows(first - 1);
  book.SetMaxCol(10);
  book.SetMaxRow(first + std::int32_t(rows.size()) - 1);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      book.SetTextSRC(sheet, first + std::int32_t(r), std::int32_t(c + 1), rows[r][c]);
  book.SetSelection(commentRow, 1, commentRow, 9);
  book.SetFont({.Color = WorkbookColor::Comment});
}
