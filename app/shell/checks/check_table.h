// The row-by-row check of one table: every cell of its data rows goes through the cell check, is
// painted red or in the window-text colour and keeps its message as its validation text; the
// table's status cell counts the failed cells.
#pragma once

#include "check_cell_value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Row 2 of the sheet's last column holds the table's status: -1 no data row checked, 0 no cell
// failed, n the number of failed cells.
constexpr std::int32_t kStatusRow = 2;
constexpr std::int32_t kFailedCellColor = 255;

// Load case 0 checks a project-wide table, n a table of load case n. A protected sheet is left as
// it is. On return the table's sheet is the workbook's active sheet. A failure ends the check and
// shows its description; what was written so far stays.
void CheckTbl(CheckRun& run, std::int16_t loadCase, std::string_view title);

// Told of each failed cell with its sheet row, column and message.
using CellFailure = std::function<void(std::int32_t row, std::int16_t col, const std::string& msg)>;

// The cells of the sheet's data rows checked, marked and counted as CheckTbl does, whatever the
// sheet's protection; each failed cell is told to failed. True when every cell passed. Errors
// reach the caller.
bool CheckTblRows(CheckRun& run, Workbook& book, std::int32_t sheet, std::string_view title,
                  const CellFailure& failed);
