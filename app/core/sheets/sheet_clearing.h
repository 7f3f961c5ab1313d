// Emptying sheets: a whole sheet, or a table's data rows below its heading rows.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace GeneralWB {

// Makes the sheet active, clears every cell of it (contents and formats) and leaves it one row
// long. A sheet number outside 1 to the sheet count changes nothing. ClearSheet serves the grids
// on windows, ClearSheetBV the workbook objects.
void ClearSheet(Workbook& book, std::int32_t sheet);
void ClearSheetBV(Workbook& book, std::int32_t sheet);

// The project window's lookup of a table's sheet by title (FindTblInWBook): the sheet number, 0
// when the workbook has none.
using TableSheetFinder = std::function<std::int32_t(const Workbook& book, std::string_view title)>;

// Makes the table's sheet active, clears every row below its heading rows and leaves one empty
// data row. With sheet 0 the sheet is looked up by title through find; a sheet number outside 1
// to the sheet count, or a title that no sheet carries, changes nothing.
void ClearTableRows(Workbook& book, std::string_view title, std::int32_t sheet,
                    const TableSheetFinder& find);

}  // namespace GeneralWB
