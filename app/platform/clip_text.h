// A block of grid cells as the text spreadsheets exchange: cells joined by tabs, every row ended
// by CR LF, the last one included. Text that other programs give may end its rows as the desktop
// does (LF, or CR), and its last row may have no line end at all.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The displayed texts of the block on the current sheet.
std::string BlockClipText(const Workbook& grid, const CellRange& block);

// The rows of a clipboard text: each ends at CR LF, LF or CR, and a last row without a line end is
// a row too. A text of line ends alone, or an empty one, holds no cell and gives no row.
std::vector<std::string_view> ClipTextRows(std::string_view text);
// Their number, as the 16-bit counts of the paste commands hold it.
std::int16_t ClipTextRowCount(std::string_view text);

// Writes the rows of the text as typed entries from (row, col) on, or each cell as text when asText
// is set; cells beyond the sheet's last row or column are dropped. The number of rows written.
std::int32_t PasteClipText(Workbook& grid, std::int32_t row, std::int32_t col, std::string_view text,
                           bool asText = false);
