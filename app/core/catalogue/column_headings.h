// A table column named by its heading: the heading lines are fixed-width text over the whole
// sheet, so a column's name is its slice of each line that is laid out in columns.
#pragma once

#include "table_info.h"

#include <cstdint>
#include <string>

namespace General {

// The name rows and the unit row of column col (from 1) joined by blanks, as "ANCHOR HEIGHT ft";
// "Col" + col when the headings name no such column.
std::string ColumnHeading(const TblInfo& info, std::int32_t col);

}  // namespace General
