// Anchor location by transit [5_9], guy length by transit [5_10] and composite guys [5_11].
#pragma once

#include "formula_cells.h"

namespace FormulaSheet {

// Anchor radius and elevation from two sights; slant is the distance from the transit to the lower
// sighted point, set only when the sights are usable.
int16_t CalcAncLocByTran(Prompter& prompter, const FormulaRow& row, double& radius,
                         double& elevation, double& slant);
int16_t CalcGuyLenByTransit(Prompter& prompter, const FormulaRow& row, double& length);
// Total length, equivalent area, weight per length, modulus and thermal coefficient; a result
// not reached keeps its value.
int16_t CalcPropofCompsitGuys(Prompter& prompter, const FormulaRow& row, double& length,
                              double& area, double& weight, double& modulus, double& expansion);

}  // namespace FormulaSheet
