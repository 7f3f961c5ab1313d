// What the steps of the analysis share: the text files of the analysis folder (opened for output,
// made or emptied, lines ended by CR LF, a failed write an error of the step) and the rows of
// "NODES ON MAST".
#pragma once

#include <cstdint>
#include <fstream>
#include <string_view>
#include <vector>

class frmPelmora;

namespace modQuarventAnalysis {

inline constexpr std::string_view kCrLf = "\r\n";

std::ofstream AnalysisFile(std::string_view name);

// A row of "NODES ON MAST": column 1 and column 5 as 16-bit whole numbers.
struct MastNode {
  std::int16_t node = 0;
  std::int16_t group = 0;
};
// Its rows that are neither empty nor ignored, in sheet order; none without the table. The table's
// sheet is the current one afterwards.
std::vector<MastNode> NodesOnMast(frmPelmora& win);

}  // namespace modQuarventAnalysis
