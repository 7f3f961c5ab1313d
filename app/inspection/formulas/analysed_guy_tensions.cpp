/*
 * Feeds guy tensions into the guyed-mast analysis, runs it, and brings anchor forces and guy
 * lengths back in project units. getGuyTensFromTVQ drives the sequence: rewrite the input if a
 * list is given, run, check the report and record, then read the record through the reader
 * library. Input lines, anchor rows and material rows share no index, so guys are matched by
 * elevation and two azimuths, each within 0.01. An expected failure leaves its reason in
 * run.failure, while a thrown error is told to the user; both return false.
 */
#include "analysed_guy_tensions.h"

#include "analysis_input_restore.h"

#include "force_units.h"
#include "results_csv.h"
#include "text_helpers.h"
#include "workspace_file.h"

#include "file_replacement.h"
#include "file_system.h"
#include "file_test.h"
#include "output_libraries.h"
#include "pelmora.h"
#include "project_names.h"
#include "standard_numbers.h"
#include "standard_error.h"
#include "torvix/g_structures.h"
#include "vb_rules.h"

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;
namespace tg = torvix::g_structures;

namespace modOutputReport {
namespace {

// The names the loads and analysis runs give their files, letter case included.
constexpr std::string_view kLoadingFile = ".PLM";


// A guy line's azimuth made true; once past 360 it comes back by a turn, 360 itself stays.
float TrueAzimuth(std::string_view field, float trueAzimuth) {
  // 350 plus 20 gives 10. Only one turn is taken off and a negative sum stays negative, so the
  // azimuths compared with this must be in the same form: 0 does not match 360.
  float az = static_cast<float>(VB::Val(field) + trueAzimuth);
  if (az > 360) az -= 360;
  return az;
}

// The first seven fields of a section line, as the analysis reads them.
std::vector<std::string> SectionFields(const std::string& line, const std::string& separator) {
  std::vector<std::string> fields;
  General::SplitString(line, separator, fields, true);
  if (fields.size() < 7) throw VB::Error(9, "Subscript out of range (a section line of fewer than seven fields)");
  // Cutting back to seven fields drops a value appended by an earlier run, so a repeated rewrite
  // replaces the eighth field instead of adding a ninth.
  fields.resize(7);
  return fields;
}

std::string Joined(const std::vector<std::string>& fields, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) out += (i > 0 ? separator : "") + fields[i];
  return out;
}

bool RunCompleted(const fs::path& report) {
  std::ifstream in(report, std::ios::binary);
  // The report counts as complete once a line holds this text. One that cannot be opened yields no
  // lines and so counts as incomplete.
  for (std::string line; std::getline(in, line);)
    if (line.find("ELAPSED CPU TIME") != std::string::npos) return true;
  return false;
}

template <class Row> std::vector<Row> ReaderRows(const OutputLibraries::ReaderScope& reader, const char* size,
                                               const char* at) {
  std::vector<Row> rows;
  // The entry points are looked up by name, so the compiler cannot check these signatures against
  // the library; Row must have the layout that the named entry fills. Rows with a non-zero return
  // are skipped, so the list can be shorter than n.
  const std::int32_t n = reader.Call<std::int32_t()>(size)();
  for (std::int32_t i = 0; i < n; ++i) {
    Row row{};
    if (reader.Call<std::int32_t(std::int32_t, Row*)>(at)(i, &row) == 0) rows.push_back(row);
  }
  return rows;
}

bool SameKey(float e1, float a1, float b1, float e2, float a2, float b2) {
  return std::fabs(e1 - e2) < 0.01F && std::fabs(a1 - a2) < 0.01F && std::fabs(b1 - b2) < 0.01F;
}

}  // namespace

UsgFormat UsgFormatOf(std::string_view standard, std::int16_t towerType, std::string_view units) {
  const bool comma = standard == "H" || standard == "G" || standard == "C12" || standard == "C18" || towerType == 3;
  UsgFormat format;
  if (!comma) return format;
  format.separator = ",";
  if (units == "M") {
    // 30 m is written as 98.424 ft, and 10 kN as 2.248 kips.
    format.lengthFactor = 3.2808F;
    format.forceFactor = 0.2248F;
  }
  return format;
}

std::string RewriteGuyLines(std::string_view text, const std::vector<GuyTensionItem>& guys, const UsgFormat& format,
                            float trueAzimuth, float analysisTemp) {
  std::string out;
  bool guySection = false, factorSection = false;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The end of a section is tested before its lines are handled and the start only after, so
    // neither heading is parsed as data. In another order a heading would reach SectionFields,
    // which throws error 9 for fewer than seven fields.
    if (line.find("GUY MATERIAL PROPERTIES") != std::string::npos) guySection = false;
    if (line.find("SUPPRESS PRINTING") != std::string::npos) factorSection = false;
    if (guySection) {
      const std::vector<std::string> fields = SectionFields(line, format.separator);
      const double elevation = VB::Val(fields[0]);
      const float az1 = TrueAzimuth(fields[1], trueAzimuth), az2 = TrueAzimuth(fields[6], trueAzimuth);
      for (const GuyTensionItem& guy : guys) {
        // The comparison is made in the input's units: a guy at 30 m matches a line at 98.42,
        // since 98.424 is within 0.01. The first guy that matches supplies the tension.
        if (std::fabs(elevation - format.lengthFactor * guy.elevation) < 0.01 && std::fabs(az1 - guy.guyAzimuth) < 0.01 &&
            std::fabs(az2 - guy.attachedAzimuth) < 0.01) {
          line = Joined(fields, format.separator) + format.separator +
                 ResultNumberText(VB::Round(static_cast<double>(format.forceFactor * guy.tension), 2));
          break;
        }
      }
    }
    if (factorSection)
      line = Joined(SectionFields(line, format.separator), format.separator) + format.separator +
             ResultNumberText(analysisTemp);
    out += line + "\r\n";
    if (line.find("GUY GEOMETRY") != std::string::npos) guySection = true;
    if (line.find("SPECIAL FACTOR") != std::string::npos) factorSection = true;
  }
  return out + "\r\n";
}

std::optional<fs::path> AnalysisFile(const frmPelmora& win, std::string_view extension) {
  // A blank workspace gives nothing, so callers must test the result before using the path.
  if (VB::Trim(win.PrjWorkspace).empty()) return std::nullopt;
  return FileInWorkspace(win.PrjWorkspace, MRegistry::EscapePrjName(win.prjName) + std::string(extension));
}

void DeleteLoadingFile(const frmPelmora& win) {
  const std::optional<fs::path> plm = AnalysisFile(win, kLoadingFile);
  // This form of remove throws when the file cannot be deleted, and the error passes to the
  // caller.
  if (plm && General::FileExists(platform::FromPath(*plm))) fs::remove(*plm);
}

bool getGuyTensFromTVQ(AnalysedGuyRun& run, const std::vector<GuyTensionItem>* guys, std::vector<AnchorForce>& anchors,
                       std::vector<AnalysedGuyLength>& materials) {
  frmPelmora& win = run.win;
  const auto failed = [&run](std::string why) {
    run.failure = std::move(why);
    return false;
  };
  try {
    const auto usg = AnalysisFile(win, kAnalysisInput), gou = AnalysisFile(win, kAnalysisReport),
               tvq = AnalysisFile(win, kAnalysisRecord);
    if (!usg || !gou || !tvq) return failed("the project's name leads out of its workspace " + win.PrjWorkspace);
    const bool metric = win.prjUnits == "M";
    // The way back from feet and kips, the reverse of the factors in UsgFormatOf.
    const float lengthFactor = metric ? 0.3048F : 1.0F, forceFactor = metric ? static_cast<float>(kKNPerKip) : 1.0F;
    if (guys != nullptr) {
      if (!General::FileExists(platform::FromPath(*usg))) return failed("the analysis input " + platform::FromPath(*usg) + " is missing");
      std::string input;
      try {
        input = ReadAnalysisInput(*usg);
      } catch (const fs::filesystem_error& e) {
        return failed("the analysis input " + platform::FromPath(*usg) + " could not be read: " + e.code().message());
      }
      // The whole text is built before the file is touched, so error 9 from a short section line
      // leaves the input unchanged.
      const std::string text = RewriteGuyLines(input, *guys, UsgFormatOf(win.prjStandard, win.PrjTowerType, win.prjUnits),
                                               win.PrjTrueAzim, win.PrjDesignTemp - run.AnalysisTempShift);
      try {
        platform::ReplaceFileText(*usg, text);
      } catch (const fs::filesystem_error& e) {
        return failed("the analysis input " + platform::FromPath(*usg) + " could not be written: " +
                      platform::WriteFailureText(e.code().value()));
      }
    }
    // A failure before this point leaves the caller's anchors as they were; a later one can leave
    // them empty or partly filled.
    anchors.clear();
    if (!run.analysis.RunAnalysis(win, run.AnalysisTempShift)) return failed("the analysis program did not run");
    if (!General::FileExists(platform::FromPath(*gou)))
      return failed("the analysis wrote no report " + platform::FromPath(*gou));
    if (!RunCompleted(*gou)) return failed("the analysis report " + platform::FromPath(*gou) + " does not show a completed run");
    if (!General::FileExists(platform::FromPath(*tvq))) return failed("the analysis wrote no output " + platform::FromPath(*tvq));

    const BoundLibrary& lib = OutputLibraries::TorvixC();
    OutputLibraries::ReaderScope reader(lib);
    // Joining an empty name adds the trailing separator. The strings are kept in variables so that
    // their c_str() pointers stay valid during the create call.
    const std::string progDir = (platform::ToPath(run.programDir) / "").string();
    const std::string logDir = (platform::ToPath(run.userAppDir) / "").string();
    auto& create = reader.Call<std::int32_t(const char*, const char*, const char*, std::int32_t, std::int32_t,
                                            const char*, std::int32_t)>("createCTorvix");
    const std::int32_t created =
        create(tvq->c_str(), progDir.c_str(), logDir.c_str(), -1, StandardNumber(win.prjStandard), "I", 0);
    if (created < 0) return failed("the analysis output " + platform::FromPath(*tvq) + " does not open (" + VB::CStr(created) + ")");
    if (const std::int32_t read = reader.Call<std::int32_t()>("ReadTorvaleReportTbls")(); read < 0)
      return failed("the analysis output " + platform::FromPath(*tvq) + " does not read (" + VB::CStr(read) + ")");

    const std::vector<tg::GuyData> guyRows = ReaderRows<tg::GuyData>(reader, "GuyMaterialSize", "GuyMaterialAt");
    const double deltaT = win.PrjDesignTemp - run.AnalysisTempShift;
    const std::int32_t n = reader.Call<std::int32_t(std::int32_t)>("GuyForcesAnchorSize")(1);
    for (std::int32_t r = 0; r < n; ++r) {
      tg::GuyForcesAnchor row{};
      if (reader.Call<std::int32_t(std::int32_t, std::int32_t, tg::GuyForcesAnchor*)>("GuyForcesAnchorAt")(1, r, &row) != 0)
        continue;
      const float elev = row.elev, azim = row.azim, azim2 = row.azim2;
      AnchorForce& a = anchors.emplace_back();
      a.elevation = elev * lengthFactor;
      a.guyAzimuth = azim;
      a.attachedAzimuth = azim2;
      const std::array<float, 4> forces = {row.val1, row.val2, row.val3, row.val4};
      for (std::size_t k = 0; k < 4; ++k) a.forces[k] = forces[k] * forceFactor;
      // Copied without a unit factor, unlike the four forces.
      a.lastColumn = row.val5;
      // The keys are compared as the record holds them, before conversion. With deltaT 50, val13
      // 0.0000065 and val14 100, the length is 100.0325 before the unit factor. If several rows
      // match, the last one counts.
      for (const tg::GuyData& g : guyRows)
        if (SameKey(g.val1, g.val2, g.val7, elev, azim, azim2))
          a.length = (1 + deltaT * g.val13) * g.val14 * lengthFactor;
    }
    // Without guy rows the caller's materials stay as they were. These lengths are val14 without
    // the temperature term that AnchorForce::length includes.
    if (!guyRows.empty()) {
      materials.clear();
      for (const tg::GuyData& g : guyRows)
        materials.push_back({g.val1 * lengthFactor, g.val2, g.val7, g.val14 * lengthFactor});
    }
    return true;
  } catch (const std::exception& error) {
    run.prompter.tell(StandardErrorText(ErrorOf(error), "getGuyTensFromTVQ", CodeUnit::Form, "frmPelmora"));
    return false;
  }
}

}  // namespace modOutputReport
