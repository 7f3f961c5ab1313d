// Emptiness tests of a table's rows and the copy of a table's rows into an array.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;

// True when every cell of the row of the sheet, columns 1 to the active sheet's last column, is
// blank after trimming; a failure ends the test with the answer found so far.
bool EmptyLineBV(const Workbook& BookV, std::int32_t SheetN, std::int32_t LineNum);
// True when every cell of the data rows (below the heading rows) is blank. EmptyTbl makes the
// sheet active and tests it by its own bounds; EmptyTbl1 reads the sheet with the bounds of the
// active sheet, which stays unchanged.
bool EmptyTbl(Workbook& BookV, std::int32_t SheetN);
bool EmptyTbl1(const Workbook& BookV, std::int32_t SheetN);
// The same test on a grid: grids and workbook objects are one kind of object here, and the formula
// tables' row test is this row test.
inline bool EmptyTbl2(const Workbook& Book, std::int32_t SheetN) { return EmptyTbl1(Book, SheetN); }

// Rows 1 to k of data hold the texts of columns 1 to numcols of the kept data rows of the table;
// row 0 and column 0 stay empty. Comment rows and blank rows are left out as the flags say (a
// table with no data keeps nothing). The data-row numbers (from 1) of rows filled with the
// window's guy-row and sum-row colours are appended to guyRows and sumRows. A missing table
// leaves all three untouched; a failure shows the standard message and leaves them too.
void collectDataFromF1(frmPelmora& win, std::string_view tblname,
                       std::vector<std::vector<std::string>>& data, Workbook& BookView,
                       std::int32_t numcols, std::vector<std::int32_t>& guyRows,
                       std::vector<std::int32_t>& sumRows, bool isCheckCommentLines = true,
                       bool isCheckEmptyLines = true);
