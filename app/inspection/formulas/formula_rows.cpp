/*
 * Takes one table row through its formula: a plan drawn from the table definition says which
 * columns are inputs, their cells are read as text, and Compute converts metric values, runs the
 * formula, converts back and writes the result cells. The grid path and the workbook view path
 * share that plan and Compute. They differ in their checks: the view path also refuses a cell with
 * a validation text. Both set the unit constants from the caller's units before anything is read.
 */
#include "formula_rows.h"

#include "error_report.h"
#include "formula_tables.h"
#include "table_info.h"
#include "table_rows.h"
#include "vb_rules.h"
#include "workbook.h"

#include <algorithm>
#include <cmath>

namespace FormulaSheet {
namespace {

bool ToImperial(std::string_view from, std::string_view to) {
  return VB::UCase(to) == "I" && VB::UCase(from) == "M";
}

double Converted(double value, double factor, bool toImperial) {
  return toImperial ? value * factor : value / factor;
}

// What one calculation needs of the definition: its formula, input columns and result columns.
struct RowPlan {
  const FormulaTable* table = nullptr;
  int32_t first = 0, last = 0;
  bool hasResults = false;
};

RowPlan PlanOf(const TblInfo& info) {
  RowPlan plan;
  plan.table = FindFormulaTable(info.Title);
  plan.first = GetFirstInputCol(info.Title);
  const auto count = int32_t(info.ColWidths.size());
  plan.hasResults = !info.CalcCols.empty() && info.CalcCols[0] > 0;
  // The result columns are taken to be the rightmost ones: 12 columns with 2 results end the
  // inputs at column 10.
  plan.last = plan.hasResults ? count - int32_t(info.CalcCols.size()) : count;
  return plan;
}

// Formula, conversion back and the result cells, after the inputs were read.
int16_t Compute(Prompter& prompter, Workbook& book, int32_t sheet, int32_t row, const TblInfo& info,
                const RowPlan& plan, FormulaRow& inputs, std::string_view units, int16_t code) {
  // One slot per entry of CalcCols, even when its first entry is 0 and nothing will be written,
  // since the formulas read their slots before filling them.
  std::vector<double> results(info.CalcCols.size(), 0.0);
  if (code == 0) {
    if (units == "M") ConvDataUnits(prompter, inputs, info, "M", "I");
    code = plan.table->formula(prompter, inputs, results);
    // This runs even when the formula refused the row; a code other than 0 blanks the cells below,
    // so those numbers are not shown.
    if (units == "M") ConvResultsUnits(prompter, results, info, "I", "M");
  }
  if (!plan.hasResults) return code;
  for (size_t j = 0; j < results.size(); ++j) {
    // A result without a value (a twist with no angle) leaves its cell empty.
    if (code != 0 || std::isnan(results[j])) book.SetTextSRC(sheet, row, info.CalcCols[j], "");
    else book.SetNumberSRC(sheet, row, info.CalcCols[j], results[j]);
  }
  return code;
}

void ClearResults(Workbook& book, int32_t sheet, int32_t row, const TblInfo& info) {
  if (info.CalcCols.empty() || info.CalcCols[0] <= 0) return;
  for (int32_t c : info.CalcCols) book.SetTextSRC(sheet, row, c, "");
}

}  // namespace

bool IsResultCol(const TblInfo& info, int32_t col) {
  return std::find(info.CalcCols.begin(), info.CalcCols.end(), col) != info.CalcCols.end();
}

bool HasValidationText(const Workbook& view) { return !VB::Trim(view.GetValidationRule().Text).empty(); }

bool IsEmptyRowBV(const Workbook& view, int32_t sheet, int32_t row) {
  try {
    return EmptyLineBV(view, sheet, row);
  } catch (const std::exception&) {
    // A row that fails to read counts as empty, so the calculations return 0 and leave its result
    // cells alone.
    return true;
  }
}

bool IsEmptyRow(const Workbook& book, int32_t sheet, int32_t row) { return IsEmptyRowBV(book, sheet, row); }

int16_t ConvDataUnits(Prompter& prompter, FormulaRow& inputs, const TblInfo& info, std::string_view from,
                      std::string_view to) {
  if (VB::UCase(from) == VB::UCase(to)) return 0;
  Trapped(prompter, "ConvDataUnits", "FormulaSheet", [&] {
    size_t n = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
      if (info.ColKinds.at(i) != 2) continue;
      if (inputs[i].isNumeric())
        inputs[i].number = Converted(inputs[i].value(), info.ConvFactors.at(n), ToImperial(from, to));
      // The factors are listed for kind-2 columns only, so n moves on for a blank or text cell
      // too. With kinds 1, 2, 1, 2 the fourth column takes factor 1, whatever the second one
      // holds.
      ++n;
    }
  });
  return 0;
}

int16_t ConvResultsUnits(Prompter& prompter, std::vector<double>& results, const TblInfo& info,
                         std::string_view from, std::string_view to) {
  if (VB::UCase(from) == VB::UCase(to)) return 0;
  Trapped(prompter, "ConvResultsUnits", "FormulaSheet", [&] {
    const size_t r = info.CalcCols.size();
    // Results sit at the end of the definition: with 12 kinds and 2 results, the first result has
    // the kind at index 10.
    size_t i = info.ColKinds.size() - r, j = info.ConvFactors.size() - r;
    for (size_t k = 0; k < results.size(); ++k, ++i) {
      if (info.ColKinds.at(i) != 2) continue;
      results[k] = Converted(results[k], info.ConvFactors.at(j), ToImperial(from, to));
      ++j;
    }
  });
  return 0;
}

int16_t CalcFormulaRow(Prompter& prompter, Workbook& grid, int32_t sheet, int32_t row, const TblInfo& info,
                       std::string_view units) {
  const RowPlan plan = PlanOf(info);
  if (!plan.table) return 0;
  try {
    SetUnitConsts(units);
    if (plan.last < 1 || IsEmptyRow(grid, sheet, row)) return 0;
    FormulaRow inputs(size_t(plan.last));
    // Inputs are indexed by column number less one, so columns before the first input stay as
    // empty entries and the formulas can address cells by their column.
    for (int32_t c = plan.first; c <= plan.last; ++c)
      if (!IsResultCol(info, c)) inputs[size_t(c - 1)].text = grid.TextSRC(sheet, row, c);
    return Compute(prompter, grid, sheet, row, info, plan, inputs, units, 0);
  } catch (const std::exception&) {
    ClearResults(grid, sheet, row, info);
    return -1000;
  }
}

int16_t CalcFormulaRowBV(Prompter& prompter, Workbook& view, int32_t sheet, int32_t row, int32_t col,
                         std::string_view, const TblInfo& info, std::string_view units) {
  const RowPlan plan = PlanOf(info);
  if (!plan.table || col < plan.first) return 0;
  try {
    SetUnitConsts(units);
    view.SetSheet(sheet);
    if (plan.last < 1 || IsEmptyRowBV(view, sheet, row)) return 0;
    FormulaRow inputs(size_t(plan.last));
    int16_t code = 0;
    for (int32_t c = plan.first; c <= plan.last && code == 0; ++c) {
      if (IsResultCol(info, c)) continue;
      // HasValidationText looks at the current cell, so the selection has to move before the test.
      view.SetSelection(row, c, row, c);
      // The code ends the loop, and Compute then skips the formula and blanks the result cells.
      if (HasValidationText(view)) code = -1000;
      else inputs[size_t(c - 1)].text = view.TextSRC(sheet, row, c);
    }
    return Compute(prompter, view, sheet, row, info, plan, inputs, units, code);
  } catch (const std::exception&) {
    // Unlike the grid version, an exception here leaves the result cells as they are.
    return -1000;
  }
}

}  // namespace FormulaSheet
