// One entry point, keyed by the title the project's workbook shows, in front of the flat
// interface's row count and row copies of the inspection tables. Titles compare exactly.
#pragma once

#include "ladrix/g_structures/inspection_tables.h"

#include <cstdint>
#include <string_view>

namespace GlobalFunction {

// The row count of the table as the flat interface last read it (-1000 without a store object);
// both part titles of a two-part table give the count of its one stored table. 0 for a title that
// names no stored table (a bare two-part title, the average by guy level).
std::int32_t INST_TblSize(std::string_view title);

// Row index (from 0) of one of the five seven-value formula tables, or of the two eight-value
// ones, copied into the caller's record: 0 when copied, -1 outside the rows, -1000 without a store
// object. Another title copies nothing and gives 0.
std::int32_t INST_SevenValsTblAt(std::string_view title, std::int32_t index, g_structures::BRVRECSevenValues& record);
std::int32_t INST_EightValsTblAt(std::string_view title, std::int32_t index, g_structures::BRVRECEightValues& record);

}  // namespace GlobalFunction
