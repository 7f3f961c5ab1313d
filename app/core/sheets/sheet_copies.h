// Copies of a table's sheet between workbooks, values and formats. The source's counts and column
// widths are read on its current sheet (the caller makes the source sheet current first), its
// cells from the sheet given. Each gives false on any failure, without a message.
#pragma once

#include "workbook.h"

#include <cstdint>

namespace Print {

// Both sheets must exist; the destination becomes current and takes the heading rows, counts,
// cells and column widths.
bool CopySheetToBook(Workbook& source, std::int16_t sourceSheet, Workbook& destination, std::int16_t destinationSheet);
// The same without the check of the sheet numbers (the print-out's scratch copy).
bool CopySheetToPrintBook(Workbook& source, std::int16_t sourceSheet, Workbook& destination,
                          std::int16_t destinationSheet);
// Counts and widths as the copy; only the data rows are copied, into the same rows.
bool AppendSheetToBook(Workbook& source, std::int16_t sourceSheet, Workbook& destination, std::int16_t destinationSheet);
// With wholeSheet as CopySheetToBook; without, the destination keeps its heading rows and takes
// the source's data rows below them. Columns keep their hidden state when the column counts were
// equal before the copy.
bool CopySheetKeepHiddenCols(Workbook& source, std::int16_t sourceSheet, Workbook& destination,
                             std::int16_t destinationSheet, bool wholeSheet);
bool AppendSheetKeepHiddenCols(Workbook& source, std::int16_t sourceSheet, Workbook& destination,
                               std::int16_t destinationSheet);

}  // namespace Print
