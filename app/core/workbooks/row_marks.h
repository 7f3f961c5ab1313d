// The marks that table rows carry in their cell formats: a comment row (set aside with Ignore Row)
// by the font colour of its first cell, special rows by the fill of their first cell.
#pragma once

#include "workbook.h"

#include <cstdint>

namespace mWorkspace {

// True when the row's column-1 font is the comment blue 0xFF0000. With skip set the answer is
// false and the workbook is not touched; otherwise the sheet becomes active and (row, 1) the
// current cell. False on any failure.
bool IsCommentedRow(Workbook& book, std::int32_t sheet, std::int32_t row, bool skip);

// The same test of a row of the active sheet, read in place: the current cell stays where it is.
// For a reader of many rows, which leaves the current cell where asking row by row would.
bool IsCommentRowInPlace(const Workbook& book, std::int32_t row);

// True when the row's column-1 fill pattern has the colour as its foreground; the sheet becomes
// active and (row, 1) the current cell. False on any failure.
bool IsRowOfColor(Workbook& book, std::int32_t sheet, std::int32_t row, std::int32_t color);

}  // namespace mWorkspace
