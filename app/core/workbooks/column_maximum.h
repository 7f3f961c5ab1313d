// The largest value of one column of a table, as the wind-profile and appurtenance height tests
// read it.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <string_view>

class frmPelmora;

namespace CommonFunctions {

// The largest number in the column over the table's data rows that are neither empty nor ignored;
// -1 when the workbook has no such table or no row counts. The table's sheet becomes active. A
// failure shows the standard message and gives -1.
double GetMaxValueAtColBV(frmPelmora& win, Workbook& book, std::string_view title, std::int16_t col);

}  // namespace CommonFunctions
