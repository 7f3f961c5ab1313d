/*
 * Looks the coefficient up in a constant table, after checking both positions against its bounds.
 */
#include "risk_coefficient.h"

#include "error_report.h"
#include "vb_rules.h"

namespace General {

namespace {

// Table 1 of the standard: rows by class position, columns by zone position.
constexpr double kRiskCoefficients[4][6] = {{1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
                                            {0.82, 0.76, 0.73, 0.71, 0.70, 0.67},
                                            {0.94, 0.92, 0.91, 0.90, 0.90, 0.89},
                                            {1.05, 1.06, 1.07, 1.07, 1.08, 1.08}};

}  // namespace

double CalcISRiskCoeeff(int16_t zone, int16_t structureClass, Prompter& prompter) {
  if (structureClass < 0 || structureClass > 3 || zone < 0 || zone > 5) {
    prompter.tell(StandardErrorText(VB::Error(9), "CalcISRiskCoeeff", CodeUnit::Module, "General"));
    return 0;
  }
  // The class picks the row and the zone the column, the reverse of the parameter order: zone 2
  // with class 1 gives 0.73.
  return kRiskCoefficients[structureClass][zone];
}

}  // namespace General
