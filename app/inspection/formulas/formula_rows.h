// The row calculation of the formula tables: a row's input cells read, converted from metric,
// given to the table's formula, and its results converted back and written (or cleared).
#pragma once

#include "formula_cells.h"

#include <cstdint>
#include <string_view>
#include <vector>

class Workbook;
struct TblInfo;

namespace FormulaSheet {

// The column is one of the definition's result columns.
bool IsResultCol(const TblInfo& info, int32_t col);
// The current cell carries a validation text (the input checks' message of a faulty cell).
bool HasValidationText(const Workbook& view);
// Every cell of the row, columns 1 to the active sheet's last, is blank after trimming.
bool IsEmptyRow(const Workbook& book, int32_t sheet, int32_t row);
bool IsEmptyRowBV(const Workbook& view, int32_t sheet, int32_t row);

// Kind-2 inputs (results) converted between "M" and "I" with the definition's factors; a failure
// shows its message and the rest stays unconverted. Always 0.
int16_t ConvDataUnits(Prompter& prompter, FormulaRow& inputs, const TblInfo& info, std::string_view from,
                      std::string_view to);
int16_t ConvResultsUnits(Prompter& prompter, std::vector<double>& results, const TblInfo& info,
                         std::string_view from, std::string_view to);

// One row of a formula table on a grid (after a paste); the code of the row's formula, -1000
// after a failure of the calculation itself (the result cells then cleared).
int16_t CalcFormulaRow(Prompter& prompter, Workbook& grid, int32_t sheet, int32_t row, const TblInfo& info,
                       std::string_view units);
// One row on the project's workbook view, when the caller's column is an input column or later;
// an input cell with a validation text stops the reading with -1000. The view's current cell is
// left on the last cell read.
int16_t CalcFormulaRowBV(Prompter& prompter, Workbook& view, int32_t sheet, int32_t row, int32_t col,
                         std::string_view cellText, const TblInfo& info, std::string_view units);

}  // namespace FormulaSheet
