// Sheet names, the link between a table's sheet and its record: the title for a project-wide
// table, "LOAD_C" + load case + "*" + title in a load case's workbook, and " @" + elevation
// appended for a per-elevation copy in a report workbook.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace General {

// The name of a table's sheet; load case 0 names a project-wide sheet, whatever the elevation.
std::string TblSheetName(std::string_view title, int32_t loadCase, float elevation);

// The whole number written right after "LOAD_C"; 0 when the name holds no "LOAD_C". A number
// beyond 16 bits is an overflow error (6).
int16_t GetLoadCaseNum(std::string_view sheetName);

// The text after the first "*", or the whole name; a per-elevation name keeps its " @" part.
std::string GetTitleFromSheetName(std::string_view sheetName);

}  // namespace General
