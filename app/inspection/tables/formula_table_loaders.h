// The loaders of the inspection input tables: the guy field formula tables [5_1] to [5_17], the
// transit and guy-assembly tables and the four guy tension tables. Each appends the rows that the
// open loading file holds for its table to the table's sheet in the project-wide workbook, with
// their comment texts and comment rows, through the loader's one table engine. True when the table
// was read or had nothing to read; false after an error shown with the table's title.
#pragma once

#include <cstdint>
#include <string_view>

class frmPelmora;

// The five seven-value and the two eight-value formula tables, by title.
bool ReadSevenValsTbl(frmPelmora& win, std::string_view title);
bool ReadEightValsTbl(frmPelmora& win, std::string_view title);
// A two-part table is loaded once per part title; both parts take every row.
bool ReadTbl5_8(frmPelmora& win, std::string_view title);
bool ReadTbl5_9(frmPelmora& win, std::string_view title);
bool ReadTbl5_10(frmPelmora& win, std::string_view title);
bool ReadTbl5_11(frmPelmora& win, std::string_view title);
bool ReadTbl5_12(frmPelmora& win, std::string_view title);
bool ReadTbl5_13(frmPelmora& win, std::string_view title);
bool ReadTbl5_14(frmPelmora& win, std::string_view title);
bool ReadTbl5_15(frmPelmora& win, std::string_view title);
bool ReadTbl5_16(frmPelmora& win, std::string_view title);
bool ReadTbl5_17(frmPelmora& win, std::string_view title);
bool ReadTransitLocationTbl(frmPelmora& win);
bool ReadTransitReadTbl(frmPelmora& win);
bool ReadGuyAssemblTbl(frmPelmora& win);
// The guy tension table of a reading method: 0 swing, 1 pulse, 2 tangent intercept, 3 direct
// reading; another method names no table and loads nothing.
bool ReadGuyTensionTbl(frmPelmora& win, std::int16_t method);

namespace InspectionTables {

// The guy tension table of a reading method; empty for a method outside 0 to 3.
std::string_view GuyTensionTitle(std::int16_t method);

}  // namespace InspectionTables
