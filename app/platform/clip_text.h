// A block of grid cells as the text spreadsheets exchange: cells joined by tabs, every row ended
// by CR LF, the last one included.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <string>
#include <string_view>

// The displayed texts of the block on the current sheet.
std::string BlockClipText(const Workbook& grid, const CellRange& block);

// Writes the rows of the text as typed entries from (row, col) on, or each cell as text when asText
// is set; cells beyond the sheet's last row or column are dropped. A text without a CR LF holds no
// row and writes nothing. The number of rows written.
std::int32_t PasteClipText(Workbook& grid, std::int32_t row, std::int32_t col, std::string_view text,
                           bool asText = false);
