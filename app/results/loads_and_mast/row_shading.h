// Result tables banded for reading: alternating white and light-grey rows, a distributed-load row
// ("D") sharing its band with the row after it, and a hatched separator row where a new group of
// "C" or "D" rows begins. The table readers shade a sheet right after appending its rows.
#pragma once

#include <cstdint>

class Workbook;

// The hatch of a separator row.
constexpr std::int16_t kSeparatorPattern = 13;

// With row 0, bands the data rows of the sheet (from the row below its heading rows to its last
// row, the spare row included): the first band white unless startGrey, bandSize rows after each
// plain row in the next colour. With any other row, fills that row in colour. The cell in
// column 1 of the row painted last is left selected. Workbook errors reach the caller.
void ShadeOutputTblRows(Workbook& book, std::int32_t sheet, bool startGrey, std::int16_t bandSize,
                        std::int32_t row, std::int32_t colour);

// An empty hatched row at row, the rows from there down moving one row lower.
void InsertSeparatorRow(Workbook& book, std::int32_t sheet, std::int32_t row);
