// The order of the database sheets' rows: by a text key column without letter case, then two number
// key columns, as Workbook::Sort orders them (empty keys last, equal rows in their order).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Workbook;

// One record's keys as its row will hold them: the text (blank: an empty cell) and two numbers.
struct RowKeys {
  std::string text;
  double first = 0, second = 0;
};

// The records' indices in the order the sheet's sort gives their rows, so that a sheet filled in
// that order needs no sort.
std::vector<std::size_t> RowOrder(const std::vector<RowKeys>& rows);

// Sorts rows 1 to the last of the shown sheet, columns 1 to lastCol, by the key columns; rows that
// already stand in that order are left as they are, without the sort's copying of every cell.
void SortRowsByKeys(Workbook& grid, std::int32_t lastCol, const std::array<std::int32_t, 3>& keys);
