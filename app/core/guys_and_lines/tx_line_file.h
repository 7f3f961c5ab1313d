// The transmission-line database files in a sheet of a grid: a row a record, seven columns (name,
// type, nominal size, vertical and horizontal diameter, weight per unit length, shape).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Prompter;
class Workbook;

inline constexpr std::int32_t kLineColumns = 7;

// The number format a column's cells get on reading; empty for the text columns.
std::string ColumnFormat(std::int32_t column);

// True when the grid's shown sheet holds no line: no row, or one row with a blank type.
bool IsEmptyDB(const Workbook& grid);

// The shown sheet's row count for a file's records; without records it keeps one blank row.
void SetRecordRows(Workbook& grid, std::int32_t records);

// Sorts the shown sheet's rows by type, nominal size and vertical diameter.
void SortTxLines(Workbook& grid);

// Fills the shown sheet from rows 1 on and sets its row count; mark takes the header value. A missing
// file is told and changes nothing; an empty one changes nothing either.
void ReadTxLineFile(Workbook& grid, const std::string& path, std::int32_t& mark, Prompter& prompter);

// Stores the shown sheet, sorted first, into path through a file beside it; an empty sheet makes an
// empty file and leaves mark, else mark becomes 1. False when the file could not be written (path then
// keeps its old content).
bool WriteTxLineFile(Workbook& grid, const std::string& path, std::int32_t& mark);

// Both files of the user application folder: sheet 1 imperial, sheet 2 metric, sheet 1 shown after
// loading. One mark variable serves both files, so a missing metric file takes the imperial mark.
void LoadDatabases(Workbook& grid, std::string_view userAppDir, std::int32_t& imperialMark,
                   std::int32_t& metricMark, Prompter& prompter);
// The shown sheet is shown again after saving; false when either file could not be written.
bool SaveDatabases(Workbook& grid, std::string_view userAppDir, std::int32_t& imperialMark,
                   std::int32_t& metricMark);
