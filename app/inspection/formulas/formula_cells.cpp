/*
 * Gives the formulas checked access to a row's cells, and throws Basic-style errors that
 * TrapFormula catches and shows through ShowFormulaError.
 */
#include "formula_cells.h"

#include "prompter.h"
#include "standard_error.h"
#include "vb_rules.h"

#include <cmath>

namespace FormulaSheet {

// Both constants are shared by all formulas and start at the "M" and "I" values; SetUnitConsts
// must run before a formula that needs the others.
float FormulaForceRatio = 1000.0f;
float FormulaGravity = 32.172f;

void SetUnitConsts(std::string_view units) {
  const bool usual = units == "M" || units == "I";
  FormulaForceRatio = usual ? 1000.0f : 101.9716f;
  FormulaGravity = usual ? 32.172f : 9.807f;
}

bool FormulaCell::isNumeric() const { return number.has_value() || VB::IsNumeric(text); }

// A converted number takes precedence over the text.
double FormulaCell::value() const { return number ? *number : VB::CDbl(text); }

const FormulaCell& Cell(const FormulaRow& row, int column) {
  if (column < 1 || column > int(row.size())) throw VB::Error(9);
  return row[column - 1];
}

double X(const FormulaRow& row, int column) { return Cell(row, column).value(); }

bool AllNumeric(const FormulaRow& row, int first, int last) {
  for (int c = first; c <= last; ++c)
    if (!Cell(row, c).isNumeric()) return false;
  return true;
}

bool AllNumeric(const FormulaRow& row, std::initializer_list<int> columns) {
  for (int c : columns)
    if (!Cell(row, c).isNumeric()) return false;
  return true;
}

void ShowFormulaError(Prompter& prompter, const std::exception& e, std::string_view closing) {
  const VB::Error error = ErrorOf(e);
  // The parenthesis opened here is closed by the caller's text, which starts with ")".
  prompter.tell("Error " + std::to_string(error.number()) + " (" + error.description() +
                std::string(closing));
}

double Root(double x) {
  // std::pow would return a quiet NaN here; throwing lets the trap see it.
  if (x < 0) throw VB::Error(5);
  return std::pow(x, 0.5);
}

}  // namespace FormulaSheet
