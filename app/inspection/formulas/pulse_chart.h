// The TENSION TEMPERATURE PULSE chart: each guy's analysed tension at the anchor over a range of
// air temperatures, with the pulse time, swing time and tangent intercept that go with it.
#pragma once

#include "analysed_guy_tensions.h"
#include "measured_guy_tensions.h"

#include <cstdint>
#include <functional>
#include <vector>

class TreeNode;
class dlgWait;

namespace modOutputReport {

// From the pulse input dialog.
struct PulseParameters {
  float PulseMinTemp = 0, PulseMaxTemp = 0, PulseTempInc = 0;  // degrees; an increment of 0 means 10
  std::int32_t PulseNumVibr = 0;
};

using GuyTensionRun = std::function<bool(AnalysedGuyRun&, const std::vector<GuyTensionItem>*,
                                         std::vector<AnchorForce>&, std::vector<AnalysedGuyLength>&)>;

struct PulseChartServices {
  AnalysedGuyRun& run;
  GuyDatabase& database;
  dlgWait& wait;
  std::function<void(TreeNode&)> showNode;  // the node's sheet into the grid
  GuyTensionRun tensions = getGuyTensFromTVQ;
};

// Runs the analysis once as the project stands and once per temperature step from the maximum
// down to the minimum, and writes, sorts and groups the chart. A negative increment is refused
// before any run. A failed run leaves the chart as it was; the shift, the design temperature and
// the analysis input are as before on every way out.
void calcGuyPulseSwindData(PulseChartServices& services, const PulseParameters& parameters);

}  // namespace modOutputReport
