// What one inspection results run shares with its table builders and the graphs: the unit and
// standard constants, the results CSV file, and the result tables as text.
#pragma once

#include "results_csv.h"

#include <string>
#include <string_view>
#include <vector>

namespace modOutputReport {

using ResultTable = std::vector<std::vector<std::string>>;

// A guy of the analysis's guy materials: its key and its length at the analysis temperature.
struct AnalysedGuyLength {
  float elevation = 0, guyAzimuth = 0, attachedAzimuth = 0, length = 0;
};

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

  // The guy lengths of the balancing's runs from the design and from the measured tensions, for
  // the turnbuckle adjustments of the same run.
  std::vector<AnalysedGuyLength> BalGuyDataInit;
  std::vector<AnalysedGuyLength> BalGuyDataMeas;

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
