// The guy field-formula tables [5_1] to [5_17]: title, first input column and formula.
#pragma once

#include "formula_cells.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace FormulaSheet {

// A formula on a row: result k goes to results[k - 1].
using RowFormula = int16_t (*)(Prompter& prompter, const FormulaRow& row, std::vector<double>& results);

struct FormulaTable {
  std::string_view title;  // a two-part table's title without " (part n)"
  bool twoPart;
  int32_t firstInputCol;
  RowFormula formula;
};

// The table of a title, exactly as written (both part titles of a two-part table); null for others.
const FormulaTable* FindFormulaTable(std::string_view title);

// The first input column of a formula table; 0 for any other title.
int32_t GetFirstInputCol(std::string_view title);

}  // namespace FormulaSheet
