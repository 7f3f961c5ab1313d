#include "inspection_results.h"

#include "vb_rules.h"

namespace modOutputReport {
namespace {

bool isMetricCode(std::string_view units) { return VB::UCase(units) == "M"; }

}  // namespace

void InspectionResults::SetElevTol(std::string_view units) {
  ElevTol = units == "M" ? static_cast<float>(0.5 * 0.3048) : 0.5F;
}

void InspectionResults::SetInchMark(std::string_view units) { InchMark = isMetricCode(units) ? "" : "''"; }

void InspectionResults::SetGuyTensionCoefs(std::string_view units) {
  const bool metric = isMetricCode(units);
  GuyVibrCoef = static_cast<float>(metric ? 4.0 / 1000.0 : 1.2422 / 10000.0);
  GuyHalfWeightCoef = static_cast<float>(metric ? 4.9 / 1000.0 : 1.0 / 2000.0);
}

void InspectionResults::SetTwistLenUnit(std::string_view units) { TwistLenUnit = isMetricCode(units) ? 3.0F : 10.0F; }

void InspectionResults::SetAllowRatioByStd(std::string_view standard) {
  const std::string code = VB::UCase(standard);
  AllowRatio = code == "U" || code == "G" || code == "H" ? 400.0F : 500.0F;
}

void InspectionResults::SetLenUnitFactor(std::string_view units) {
  LenUnitFactor = static_cast<float>(isMetricCode(units) ? 1.0 / 0.001 : 1.0 / 0.0833333333333333);
}

void InspectionResults::SetConstants(std::string_view units, std::string_view standard) {
  SetElevTol(units);
  SetInchMark(units);
  SetGuyTensionCoefs(units);
  SetTwistLenUnit(units);
  SetAllowRatioByStd(standard);
  SetLenUnitFactor(units);
}

void InspectionResults::ResetResultArrays() {
  InspTwistRes = emptyTable();
  InspVerticalityRes = emptyTable();
  InspGuyTensionRes = emptyTable();
}

}  // namespace modOutputReport
