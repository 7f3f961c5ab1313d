// A formula table row as the formulas read it: cell values indexed from 0 (entry c - 1 holds
// column c), the unit constants, and the trap that turns a run-time error into code 2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Prompter;

namespace FormulaSheet {

// A cell's text, or the number a unit conversion put in its place.
struct FormulaCell {
  std::string text;
  std::optional<double> number;

  bool isNumeric() const;
  double value() const;
};
using FormulaRow = std::vector<FormulaCell>;

// Force ratio (pounds per kip) and acceleration of gravity of the last SetUnitConsts.
extern float FormulaForceRatio;
extern float FormulaGravity;

// "M" or "I" set the imperial constants 1000 and 32.172; any other code 101.9716 and 9.807.
void SetUnitConsts(std::string_view units);

// The cell of column c; a row too short for it is a subscript error.
const FormulaCell& Cell(const FormulaRow& row, int column);
// The value of column c.
double X(const FormulaRow& row, int column);
// Every column from first to last reads as a number.
bool AllNumeric(const FormulaRow& row, int first, int last);
bool AllNumeric(const FormulaRow& row, std::initializer_list<int> columns);

// Runs a formula: a run-time error shows "Error n (description" + closing and gives code 2.
template <class Work>
int16_t TrapFormula(Prompter& prompter, std::string_view closing, Work work);

void ShowFormulaError(Prompter& prompter, const std::exception& e, std::string_view closing);

template <class Work>
int16_t TrapFormula(Prompter& prompter, std::string_view closing, Work work) {
  try {
    return work();
  } catch (const std::exception& e) {
    ShowFormulaError(prompter, e, closing);
    return 2;
  }
}

// x to the power 0.5; a negative x is an invalid procedure call, as Basic's ^ gives it.
double Root(double x);
// Degrees to radians with the formulas' pi.
constexpr double kFormulaPi = 3.14159265358979;

}  // namespace FormulaSheet
