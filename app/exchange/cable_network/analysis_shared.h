// What the steps of the analysis share: the text files of the analysis folder (lines ended by CR LF,
// put in place whole) and the rows of "NODES ON MAST".
#pragma once

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

class frmPelmora;

namespace modQuarventAnalysis {

inline constexpr std::string_view kCrLf = "\r\n";

// A text file of the analysis folder, gathered in memory and written at Close beside the old one and
// renamed over it: a step that fails before Close leaves the file of the last run as it was, never a
// part of its own.
class AnalysisFile {
public:
  explicit AnalysisFile(std::string_view name);
  template <class T> AnalysisFile& operator<<(const T& value) {
    text_ << value;
    return *this;
  }
  // Error 75 naming the file and the cause when it cannot be written; the old file then stays.
  void Close();

private:
  std::filesystem::path path_;
  std::ostringstream text_;
};

// A row of "NODES ON MAST": column 1 and column 5 as 16-bit whole numbers.
struct MastNode {
  std::int16_t node = 0;
  std::int16_t group = 0;
};
// Its rows that are neither empty nor ignored, in sheet order; none without the table. The table's
// sheet is the current one afterwards.
std::vector<MastNode> NodesOnMast(frmPelmora& win);

}  // namespace modQuarventAnalysis
