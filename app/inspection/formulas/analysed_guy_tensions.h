// The guy tensions of the guyed-mast analysis for the inspection results: the analysis input
// given the guys' tensions and the analysis temperature, the analysis run, and the guy forces at
// the anchors and the guy lengths read back from its record output.
#pragma once

#include "inspection_results.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;
class Prompter;

namespace modOutputReport {

// A guy by its key (elevation, guy azimuth, attachment azimuth) and a tension, project units.
struct GuyTensionItem {
  float elevation = 0, guyAzimuth = 0, attachedAzimuth = 0, tension = 0;
};

// One row of the analysis's guy forces at the anchors of load case 1, in the project's units.
struct AnchorForce {
  float elevation = 0, guyAzimuth = 0, attachedAzimuth = 0;
  std::array<float, 4> forces{};  // the last is the guy's tension at the anchor
  float lastColumn = 0;
  std::optional<double> length;  // at the analysis temperature; none without guy materials of the key
};

// How the analysis input writes its numbers.
struct UsgFormat {
  std::string separator = " ";
  float lengthFactor = 1, forceFactor = 1;
};
// Comma-separated for the standards "H", "G", "C12", "C18" and tower type 3, then in feet and
// kips for a metric project; blank-separated and unconverted otherwise.
UsgFormat UsgFormatOf(std::string_view standard, std::int16_t towerType, std::string_view units);

// The input text with each guy line of the guy section given its guy's tension and each line of
// the special-factor section the analysis temperature; a guy line of no listed guy is kept as it
// is. A line of either section with fewer than seven fields is error 9.
std::string RewriteGuyLines(std::string_view text, const std::vector<GuyTensionItem>& guys, const UsgFormat& format,
                            float trueAzimuth, float analysisTemp);

// The program's analysis run, handed in.
class GuyedAnalysis {
public:
  virtual ~GuyedAnalysis() = default;
  // "Analyze Tower" of the window at the design temperature less the shift; false when it failed.
  virtual bool RunAnalysis(frmPelmora& win, float tempShift) = 0;
};

struct AnalysedGuyRun {
  frmPelmora& win;
  GuyedAnalysis& analysis;
  Prompter& prompter;
  std::string programDir, userAppDir;
  float AnalysisTempShift = 0;
  // What the last run that gave nothing failed at and where, for the caller's message.
  std::string failure{};
};

// Runs the analysis, first putting the guys' tensions into its input when a list is given (none:
// the input stays as it is), and reads the anchor forces and guy lengths back. False, without a
// message but with the run's failure said, when the input is missing, the run fails or its outputs
// are missing or incomplete.
bool getGuyTensFromTVQ(AnalysedGuyRun& run, const std::vector<GuyTensionItem>* guys, std::vector<AnchorForce>& anchors,
                       std::vector<AnalysedGuyLength>& materials);

// The loading file the analysis runs leave in the workspace, removed when there.
void DeleteLoadingFile(const frmPelmora& win);

// The guyed-mast analysis's input, text report and record output, named as the analysis run
// names them.
inline constexpr std::string_view kAnalysisInput = ".USG";
inline constexpr std::string_view kAnalysisReport = ".GOU";
inline constexpr std::string_view kAnalysisRecord = ".TVQ";

// The project's analysis file of the extension in its workspace; nothing when the name would
// lead out of it.
std::optional<std::filesystem::path> AnalysisFile(const frmPelmora& win, std::string_view extension);

}  // namespace modOutputReport
