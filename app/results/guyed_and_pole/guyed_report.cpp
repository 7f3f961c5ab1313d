#include "guyed_report.h"

#include "error_report.h"
#include "file_test.h"
#include "guy_loading_reader.h"
#include "guyed_mast_results_tree.h"
#include "hand_over_files.h"
#include "load_case_readers.h"
#include "mast_result_readers.h"
#include "output_libraries.h"
#include "pelmora.h"
#include "resistance_readers.h"
#include "run_programs.h"
#include "table_tree.h"
#include "torsion_resistor_readers.h"
#include "wait_dialog.h"
#include "wind_and_exposure_readers.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr const char* kUnreadableOutput = "Can't generate Report Tables. Please rerun Analyze Tower and try again.";

template <class F> F& torvixCall(const char* name) {
  F* f = OutputLibraries::TorvixC().Function<F>(name);
  if (!f) throw VB::Error(453, "Can't find " + std::string(name) + ": " + OutputLibraries::TorvixC().Error());
  return *f;
}

// The output reader of one opening goes on every way out of it.
struct GuyedOutputReader {
  ~GuyedOutputReader() {
    if (auto* drop = OutputLibraries::TorvixC().Function<std::int32_t()>("DeleteObj")) drop();
  }
};

// The wait dialog of one opening closes on every way out of it.
struct GuyedReportWait {
  dlgWait& wait;
  ~GuyedReportWait() { wait.unload(); }
};

std::int32_t torvaleLoadCases() {
  std::int32_t n = 0;
  torvixCall<std::int32_t(std::int32_t*)>("ReadNumberOfTorvaleLC")(&n);
  return n;
}

std::string torvaleCaseTitle(std::int16_t lc) {
  char title[82] = {};
  torvixCall<std::int32_t(std::int32_t, char*)>("ReadLoadingTitle")(lc, title);
  return title;
}

}  // namespace

std::int16_t TorvaleOutTbls(frmPelmora& win, ReportContext& report, bool isAddToMast) {
  try {
    const std::string path = ProjectRunFile(win, ".TVQ");
    if (!General::FileExists(path)) {
      report.Prompt.tell("Analysis report is not available. Run Analyze Tower in order to see the report.");
      return -1;
    }
    return LoadTorvaleReport(win, report, path, isAddToMast) ? 0 : -1;
  } catch (const std::exception& e) {
    // Not built: the view must not show what an interrupted report left.
    ShowStandardError(report.Prompt, e, "TorvaleOutTbls", CodeUnit::Form, "frmPelmora");
    return -1;
  }
}

bool LoadTorvaleReport(frmPelmora& win, ReportContext& report, const std::string& FullFlN, bool isAddToMast) {
  const GuyedReportWait closing{report.Wait};
  const GuyedOutputReader reader;
  try {
    ShowReportWait(report.Wait, "Report Results ");
    const std::string programDir = report.Folders.ProgramDir + "/", userDir = report.Folders.UserAppDir + "/";
    auto& create = torvixCall<std::int32_t(const char*, const char*, const char*, std::int32_t, std::int32_t,
                                           const char*, std::int32_t)>("createCTorvix");
    if (static_cast<std::int16_t>(create(FullFlN.c_str(), programDir.c_str(), userDir.c_str(), -1,
                                         StandardNumber(win.prjStandard), "I", 0)) < 0 ||
        static_cast<std::int16_t>(torvixCall<std::int32_t()>("ReadTorvaleReportTbls")()) < 0) {
      report.Prompt.tell(kUnreadableOutput, {}, PromptIcon::Critical);
      return false;
    }
    torvaleLoadCases();
    return FillTorvaleReportTbls(win, report, isAddToMast);
  } catch (const std::exception&) {
    report.Prompt.tell(kUnreadableOutput, {}, PromptIcon::Critical);
    return false;
  }
}

bool FillTorvaleReportTbls(frmPelmora& win, ReportContext& report, bool isAddToMast) {
  using namespace guyed_report;
  using CaseReader = bool (*)(frmPelmora&, std::int32_t);
  const std::int32_t N = torvaleLoadCases();
  win.RepLCNOfItrs.assign(static_cast<std::size_t>(std::max(N, 0)) + 1, 0);
  auto& iterations = torvixCall<std::int32_t(std::int32_t, std::int32_t*)>("ReadNumberOfIterations");
  const auto converged = [&win](std::int16_t n) {
    return win.RepLCNOfItrs.at(static_cast<std::size_t>(n)) <= kMaxShownIterations;
  };

  ReportFill fill{.RepType = 1, .AddToMast = isAddToMast, .LoadCases = N, .ProgressStep = 12};
  fill.TreeOfInput = [&] { AddTorvaleRepToTrView(win, 0, 0, tvwChild, nullptr, false, isAddToMast); };
  fill.TreeOfLoadCase = [&](std::int16_t n) {
    iterations(n, &win.RepLCNOfItrs.at(static_cast<std::size_t>(n)));
    AddTorvaleRepToTrView(win, n, win.RepLCNOfItrs[static_cast<std::size_t>(n)], tvwChild, nullptr, false,
                          isAddToMast);
  };
  fill.HasMaxima = [&] {
    bool all = true;
    for (std::int16_t n = 1; n <= N; ++n) all = all && converged(n);
    return N > 1 && all;
  };
  fill.TreeOfMaxima = [&](std::int16_t maxLc) {
    AddTorvaleRepToTrView(win, maxLc, 1, tvwChild, nullptr, true, isAddToMast);
  };
  fill.ReadProjectWide = [&] {
    ReadMastDataTbl(win);
    ReadGuyMaterialPropTbl(win);
    ReadFactoredLegTbl(win, false);
  };
  fill.LoadCaseTitle = torvaleCaseTitle;
  fill.ReadsLoadCase = converged;

  const auto mastDeformations = [](frmPelmora& w, std::int32_t lc) { return ReadMastDeformationsTbl(w, lc, false); };
  const auto internalForces = [](frmPelmora& w, std::int32_t lc) { return ReadInternalMastForcesTbl(w, lc, false); };
  const auto specialFactors = [](frmPelmora& w, std::int32_t lc) { return ReadSpecialFactorTbl(w, lc, false); };
  const CaseReader perCase[] = {ReadMastLoadingTVQTbl,   loads_report::ReadGuyLoadingTbl,
                                ReadExposureFactorsAnalysisTbl, specialFactors,
                                mastDeformations,        ReadGuyDisplacementsTbl,
                                ReadLegLoadsTbl,         ReadFaceShearsTbl,
                                ReadAntennaRotationTbl,  internalForces,
                                ReadGuyForcesAtMastTbl,  ReadGuyForcesAtAnchorTbl,
                                ReadAnchorLoadsTbl,      ReadEffMembersTbl,
                                ReadEffConOnLegTbl,      ReadEffConOnFaceTbl,
                                ReadEffinMastlegTbl,     ReadEffinMastDiagTbl,
                                ReadEffinMastHorizTbl};
  const auto maxDeformations = [](frmPelmora& w, std::int32_t lc) { return ReadMaxMastDeformationsTbl(w, lc, false); };
  const auto maxForces = [](frmPelmora& w, std::int32_t lc) { return ReadMaxInternalMastForcesTbl(w, lc, false); };
  const CaseReader maxima[] = {maxDeformations,          maxForces,
                               ReadMaxAntennaRotationTbl, ReadMaxGuyForcesAtMastTbl,
                               ReadMaxGuyForcesAtAnchorTbl, ReadMaxAnchorLoadsTbl,
                               ReadMaxLegLoadsFaceShersTbl, ReadMaxResistRatioTbl,
                               ReadMaxEffInOutrigMembTbl, ReadMaxEffInConLegTbl,
                               ReadMaxEffInConFaceTbl,   ReadMaxEffInMastLegTbl,
                               ReadMaxEffInMastDiagTbl,  ReadMaxEffInMastHorizTbl};
  for (const CaseReader read : perCase)
    fill.LoadCaseReaders.push_back([&win, read](std::int16_t lc) { read(win, lc); });
  for (const CaseReader read : maxima) fill.MaximaReaders.push_back([&win, read](std::int16_t lc) { read(win, lc); });
  fill.Conversion = ReportConversion::AtEnd;
  fill.ConvertingLoadCase = "Converting loading - ";
  return FillReport(win, report, fill);
}
