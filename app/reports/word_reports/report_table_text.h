// The text of a report table before it becomes one: header rows with their merge markers, the
// unit row and the data rows cleaned and formatted by column.
#pragma once

#include "word_document.h"

#include <string>
#include <utility>
#include <vector>

namespace modWordAutomation {

using Texts = std::vector<std::string>;
using TextRows = std::vector<Texts>;
using CellAt = std::pair<int, int>;  // 1-based row and column

struct TableText {
  WordDoc::Table table;
  // (other cell, marker cell) in reading order: "/mv" pairs with the cell above, "/mh" with the
  // cell to the left.
  std::vector<std::pair<CellAt, CellAt>> merges;
  // Rows above the data: the header rows and the unit row when it has a unit.
  int headingRows = 0;
};

// Header rows 1..headerRows and columns 1..columns of header (a missing one is error 9), the unit
// row unless all its texts are blank, then the data rows; every row of columns cells.
TableText BuildTableText(int headerRows, int columns, const TextRows& header, const Texts& units,
                         const Texts& formats, const TextRows& data);

// A data value as the table shows it: cleaned of control characters and extra blanks, then
// formatted with its column's number pattern when it is a number.
std::string TableValue(const std::string& value, const std::string& format);

}  // namespace modWordAutomation
