// Mast alignment [5_12], turnbuckle adjustments [5_13] to [5_15] and their summary [5_17], and the
// temperature formulas [5_8] and [5_16]. Turnbuckle results are in inches.
#pragma once

#include "formula_cells.h"

#include <array>

namespace FormulaSheet {

// Results: displacements X and Y, the same turned by the orientation, their resultant and the
// twist in degrees (not a number when the twist's sine is out of range).
int16_t CalcMastAlignByTran(Prompter& prompter, const FormulaRow& row, std::array<double, 6>& results);
int16_t CalcAdjust4TwrAlign(Prompter& prompter, const FormulaRow& row, std::array<double, 4>& results);
int16_t CalcAdjust4Rot(Prompter& prompter, const FormulaRow& row, double& first, double& second);
int16_t CalcAdjust4Tension(Prompter& prompter, const FormulaRow& row, double& result);
int16_t CalcTensDueToTempChange(Prompter& prompter, const FormulaRow& row, double& result);
// Tension at the temperature and the time of the pulses; a pulse time that cannot be computed
// gives code 2 without a message.
int16_t CalcTemprTensPulsChart(Prompter& prompter, const FormulaRow& row, double& tension,
                               double& pulseTime);
// The sum of the alignment, rotation and tension terms of one guy; the sum is the result also
// for the codes -1 to -3.
int16_t CalcTurnBAdjSum(Prompter& prompter, const FormulaRow& row, double& result);

}  // namespace FormulaSheet
