// Guy tension, pulse and tangent-intercept formulas of the tables [5_1] to [5_7]. Inputs: column 3
// guy length L, 4 guy radius R, 5 weight per length w, 6 and 7 per table; imperial units.
#pragma once

#include "formula_cells.h"

namespace FormulaSheet {

int16_t CalcGuyTenBotFromAvg(Prompter& prompter, const FormulaRow& row, double& result);
int16_t CalcGuyTenAvgFromBot(Prompter& prompter, const FormulaRow& row, double& result);
int16_t CalcGuyTenTopFromAvg(Prompter& prompter, const FormulaRow& row, double& result);
int16_t CalcGuyTenBotFromPulse(Prompter& prompter, const FormulaRow& row, double& result);
int16_t CalcPulseFromGuyTenBot(Prompter& prompter, const FormulaRow& row, double& result);
int16_t CalcSwingFromGuyTenBot(Prompter& prompter, const FormulaRow& row, double& result);
// The pulse (coefficient 4) and swing (3.24) time of N vibrations from the tension at bottom.
int16_t CalcPulseSwingFromGuyTenBot(Prompter& prompter, const FormulaRow& row, double& result,
                                    float coefficient);
int16_t CalcGuyTenBotFromTanInter(Prompter& prompter, const FormulaRow& row, double& result);
int16_t CalcTanInterFromTenBot(Prompter& prompter, const FormulaRow& row, double& result);

}  // namespace FormulaSheet
