// The MEASURED TURNBUCKLE GAP table: per guy assembly its turnbuckle's sizes and gap, the range the
// gap should lie in, and the suggested adjustment, from the tower's displacement and twist at the
// guy and the guy's tension, or in balancing mode from the analysed change of its length.
#pragma once

#include "measured_guy_tensions.h"
#include "tower_alignment.h"

#include <cstdint>
#include <string_view>

struct TblInfo;

namespace modOutputReport {

enum TurnbuckleColumn : std::size_t {
  kGapId, kGapElevation, kShackleSize, kTurnSize, kTurnLength, kTurnGap, kGapLower, kGapUpper, kAdjustment,
  kTurnbuckleColumns
};

struct TurnbuckleInputs {
  std::string_view units;
  bool balancing = false;  // the project's balance flag is 1
  float trueAzimuth = 0;
  float designTemp = 0;
  std::int32_t method = 0;
  const CellTable* measured = nullptr;  // the MEASURED GUY TENSIONS table when it was built
  const TblInfo* summary = nullptr;     // "[5_17] ... (part 1)", for the metric conversions
};

class TurnbuckleGaps {
public:
  TurnbuckleGaps(InspectionResults& results, TowerAlignment& tower, MeasuredGuyTensions& guys, GuyDatabase& database,
                 Prompter& prompter);

  // One row per assembly and the CSV section; false without assemblies or after a failure.
  bool CalcMeasuredTurnbuckleGaps(const TurnbuckleInputs& in, CellTable& table);

private:
  InspectionResults& results_;
  TowerAlignment& tower_;
  MeasuredGuyTensions& guys_;
  GuyDatabase& database_;
  Prompter& prompter_;
};

}  // namespace modOutputReport
