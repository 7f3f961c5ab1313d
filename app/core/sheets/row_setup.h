// Setting up one data row of a table's sheet from the table's record: the row is unlocked, and
// each calculated column of the table gets its number format, a light green fill and black
// borders. Also the row's number formats alone. All act on the active sheet.
#pragma once

#include "prompter.h"
#include "table_info.h"
#include "workbook.h"

#include <cstdint>

namespace General {

// The fill of a calculated column, passed to the workbook as this value; its low three bytes are
// the light green 0xC0FFC0.
constexpr std::int32_t kCalcColFill = static_cast<std::int32_t>(0xC0C0FFC0u);

// Sets up the current row. Errors are shown in the standard message and end the set-up; what was
// formatted before stays. The selection ends on one cell of the row: column 1 when a calculated
// column was marked, else the column that was current.
void SetUpProtecBookProp(Prompter& prompter, Workbook& book, const TblInfo& info);
// The same for the given row.
void SetUpProtecBookViewProp(Prompter& prompter, Workbook& book, std::int32_t row,
                             const TblInfo& info);

// Gives every data column of the current row the number format of ColFormats; errors reach the
// caller.
void SetColumnHeaders(Workbook& book, const TblInfo& info);

}  // namespace General
