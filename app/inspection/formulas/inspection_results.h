// What one inspection results run shares with its table builders and the graphs: the unit and
// standard constants, the results CSV file, and the result tables as text.
#pragma once

#include "results_csv.h"

#include <string>
#include <string_view>
#include <vector>

namespace modOutputReport {

using ResultTable = std::vector<std::vector<std::string>>;

struct InspectionResults {
  // Half a foot: two elevations closer than this are one level.
  float ElevTol = 0.5F;
  std::string InchMark = "''";
  float GuyVibrCoef = 0.0F;
  float GuyHalfWeightCoef = 0.0F;
  float TwistLenUnit = 10.0F;
  float AllowRatio = 400.0F;
  float LenUnitFactor = 12.0F;

  ResultsCsv Csv;

  ResultTable InspTwistRes = emptyTable();
  ResultTable InspVerticalityRes = emptyTable();
  ResultTable InspGuyTensionRes = emptyTable();

  // The elevation tolerance goes metric only for "M" itself; the other setters ignore case.
  void SetElevTol(std::string_view units);
  void SetInchMark(std::string_view units);
  void SetGuyTensionCoefs(std::string_view units);
  void SetTwistLenUnit(std::string_view units);
  void SetAllowRatioByStd(std::string_view standard);
  void SetLenUnitFactor(std::string_view units);
  // All of the above, as every results run and guy geometry run starts.
  void SetConstants(std::string_view units, std::string_view standard);

  // Each array back to one row of one empty text.
  void ResetResultArrays();

  static ResultTable emptyTable() { return ResultTable{{std::string()}}; }
};

}  // namespace modOutputReport
