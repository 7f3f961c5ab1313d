/*
 * Builds the analysis report of a self-supporting mast from its output file. MastOutTbls finds the
 * file, LoadMastReport opens it in the SelrixC library under a wait dialog, and FillMastReportTbls
 * describes the report as a ReportFill of callbacks for FillReport to run. The open output is
 * state inside the library and not an object passed along, so the readers depend on being called
 * between createCSelrix and the drop by MastReportStore.
 */
#include "mast_report.h"

#include "error_report.h"
#include "file_test.h"
#include "hand_over_files.h"
#include "lattice_readers.h"
#include "mast_force_rows.h"
#include "mast_readers.h"
#include "mast_results_tree.h"
#include "output_libraries.h"
#include "pelmora.h"
#include "reader_engine.h"
#include "resistance_readers.h"
#include "row_shading.h"
#include "table_tree.h"
#include "wait_dialog.h"

#include "ladrixc/ladrixc.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kMastReportUnreadable = "Can't generate Report Tables. Please rerun Analyze Tower and try again.";

// A call of the mast output reader's flat library; one it lacks is an error of the opening.
template <class F> F* selrixCall(const char* name) {
  F* f = OutputLibraries::SelrixC().Function<F>(name);
  if (!f)
    throw std::runtime_error("The analysis output reader cannot be called: " + OutputLibraries::SelrixC().Error());
  return f;
}

// The mast output reader's object of one opening goes on every way out of it. Its library's own
// DeleteObj: the loading-file library has a call of that name too.
struct MastReportStore {
  // Looks the call up directly, as selrixCall would throw out of a destructor and end the program;
  // if the library has no such call, nothing is dropped.
  ~MastReportStore() {
    if (auto* drop = OutputLibraries::SelrixC().Function<std::int32_t()>("DeleteObj")) drop();
  }
};

std::int32_t mastLoadCases() {
  std::int32_t n = 0;
  selrixCall<std::int32_t(std::int32_t*)>("ReadNumberOfMastLC")(&n);
  return n;
}

// The buffer starts zeroed: a title of up to 81 characters stays terminated even if the library
// writes no end mark.
std::string mastCaseTitle(std::int16_t lc) {
  char title[82] = {};
  selrixCall<std::int32_t(std::int32_t, char*)>("ReadLoadingTitle")(lc, title);
  return title;
}

}  // namespace

std::string UnfitMastOutputMessage(std::string_view file, const std::vector<std::string>& errors) {
  std::string text = "The analysis output " + std::string(file) +
                     " does not fit this project. These of its tables were left out of the report:";
  for (const std::string& error : errors) text += "\r\n" + error;
  return text;
}

std::int16_t MastOutTbls(frmPelmora& win, ReportContext& report) {
  try {
    const std::string path = ProjectRunFile(win, ".MST");
    if (!General::FileExists(path)) {
      report.Prompt.tell("Analysis report is not available. Run \"Analyze Tower\" in order to see the report.");
      return -1;
    }
    return LoadMastReport(win, report, path) ? 0 : -1;
  } catch (const std::exception& e) {
    // Not built: the view must not show what an interrupted report left.
    ShowStandardError(report.Prompt, e, "MastOutTbls", CodeUnit::Form, "frmPelmora");
    return -1;
  }
}

bool LoadMastReport(frmPelmora& win, ReportContext& report, const std::string& FullFlN) {
  // Unqualified, this is the loading-file library's call; the mast reader's own is fetched by name
  // in MastReportStore.
  DeleteObj();
  // Both guards stand outside the try, so a message from the catch is told before they act. They
  // go in reverse order: first the library's object, then the wait dialog.
  const ReportWaitClosing closing{report.Wait};
  const MastReportStore store;
  try {
    ShowReportWait(report.Wait, "Report Results ");
    // The library opens the files: they are named in the file system's spelling.
    const std::string programDir = platform::SystemText(report.Folders.ProgramDir) + "/",
                      userDir = platform::SystemText(report.Folders.UserAppDir) + "/", file = platform::SystemText(FullFlN);
    using Create = std::int32_t(const char*, const char*, const char*, std::int32_t, std::int32_t, const char*,
                                std::int32_t);
    // Narrowed to 16 bits before the sign is tested, so a result of 65535 counts as -1, a failure.
    // The same holds for ReadMastReportTbls, which is called only after a successful creation.
    const auto created = static_cast<std::int16_t>(
        selrixCall<Create>("createCSelrix")(file.c_str(), programDir.c_str(), userDir.c_str(), -1, 0, "I", 0));
    if (created < 0 || static_cast<std::int16_t>(selrixCall<std::int32_t()>("ReadMastReportTbls")()) < 0) {
      report.Prompt.tell(kMastReportUnreadable, {}, PromptIcon::Critical);
      return false;
    }
    mastLoadCases();
    // Made before the fill so that it is there while the tables are read; its messages are told
    // once afterwards, whether the fill returned true or false.
    const loads_report::GatheredReadErrors unfit;
    const bool filled = FillMastReportTbls(win, report);
    if (!unfit.Messages().empty()) report.Prompt.tell(UnfitMastOutputMessage(FullFlN, unfit.Messages()));
    return filled;
  } catch (const std::exception&) {
    // The error's own text is dropped for the fixed message.
    report.Prompt.tell(kMastReportUnreadable, {}, PromptIcon::Critical);
    return false;
  }
}

// The callbacks hold win, shade and fill by reference, which works because FillReport runs before
// this function returns; a fill kept beyond that would leave them dangling.
bool FillMastReportTbls(frmPelmora& win, ReportContext& report) {
  const loads_report::RowShading shade = ShadeOutputTblRows;
  ReportFill fill{.RepType = 2, .LoadCases = mastLoadCases()};
  fill.TreeOfInput = [&win] { AddMASTRepToTrView(win, 0, tvwChild, nullptr, false); };
  fill.TreeOfLoadCase = [&win](std::int16_t n) { AddMASTRepToTrView(win, n, tvwChild, nullptr, false); };
  // An output of 0 load cases gets no maxima; with 3, the maxima go to the workbook of load case
  // 4.
  fill.HasMaxima = [&fill] { return fill.LoadCases > 0; };
  fill.TreeOfMaxima = [&win](std::int16_t maxLc) { AddMASTRepToTrView(win, maxLc, tvwChild, nullptr, true); };
  // The two input tables read back from the output; an error in them or in the member properties
  // stops the fill.
  fill.ReadProjectWide = [&win] {
    ReadMastGeometryTbl(win, false);
    mast_report::ReadMemberPropertiesTbl(win);
    ReadFactoredMemberTbl(win, false);
  };
  fill.LoadCaseTitle = mastCaseTitle;

  using namespace mast_report;
  // The readers' true or false is dropped, so a table that failed does not by that result stop the
  // next one.
  fill.LoadCaseReaders = {
      [&](std::int16_t n) { ReadMastDisplacemntTbl(win, n, shade); },
      [&](std::int16_t n) { ReadAntennaRotTbl(win, n, shade); },
  };
  // k is held by value, as the loop variable is gone when the callback runs.
  for (std::int32_t k = kLegs; k <= kHorizontalBracing; ++k)
    fill.LoadCaseReaders.push_back([&win, k](std::int16_t n) { ReadMastForcesTbl(win, k, n); });
  fill.LoadCaseReaders.push_back([&](std::int16_t n) { ReadIndivFoundationLoadsTbl(win, n, shade); });
  fill.LoadCaseReaders.push_back([&](std::int16_t n) { ReadTotalFoundationLoadsTbl(win, n, shade); });

  fill.MaximaReaders = {
      [&](std::int16_t maxLc) { ReadMaxMastDisplacemntTbl(win, maxLc, shade); },
      [&](std::int16_t maxLc) { ReadMaxAntennaRotationMSTTbl(win, maxLc, shade); },
      [&](std::int16_t maxLc) { ReadMaxTenMastMembTbl(win, maxLc, shade); },
      [&](std::int16_t maxLc) { ReadMaxCompMastMembTbl(win, maxLc, shade); },
  };
  for (std::int32_t k = kLegs; k <= kHorizontalBracing; ++k)
    fill.MaximaReaders.push_back(
        [&win, &shade, k](std::int16_t maxLc) { ReadMSTMaxForceResistRatioTbl(win, maxLc, k, shade); });
  fill.MaximaReaders.push_back([&](std::int16_t maxLc) { ReadMaxIndivFoundationLoadTbl(win, maxLc, shade); });
  fill.MaximaReaders.push_back([&](std::int16_t maxLc) { ReadMaxTotalFoundationLoadTbl(win, maxLc, shade); });
  return FillReport(win, report, fill);
}
