/*
 * Supplies the guyed-mast specifics of a report whose sequence FillReport runs: a ReportFill of
 * callbacks for the tree, the titles, the readers and the conditions. Control goes from the check
 * of the output file through the opening of the reader to the fill, each step handing the next one
 * over as a callback. The iteration counts are shared state: building a load case's tree node
 * stores its count in RepLCNOfItrs, and the choices of tables and maxima read it from there.
 */
#include "guyed_report.h"

#include "analysis_output.h"
#include "guy_loading_reader.h"
#include "guyed_mast_results_tree.h"
#include "load_case_readers.h"
#include "mast_result_readers.h"
#include "pelmora.h"
#include "resistance_readers.h"
#include "run_programs.h"
#include "table_tree.h"
#include "torsion_resistor_readers.h"
#include "wind_and_exposure_readers.h"

#include <algorithm>
#include <string>
#include <vector>

std::int16_t TorvaleOutTbls(frmPelmora& win, ReportContext& report, bool isAddToMast) {
  return analysis_output::OutTbls(win, report, "TorvaleOutTbls", [&](const std::string& path) {
    return LoadTorvaleReport(win, report, path, isAddToMast);
  });
}

bool LoadTorvaleReport(frmPelmora& win, ReportContext& report, const std::string& FullFlN, bool isAddToMast) {
  // The false says that the output is not a pole's.
  return analysis_output::LoadReport(report, FullFlN, StandardNumber(win.prjStandard), false,
                                     [&] { return FillTorvaleReportTbls(win, report, isAddToMast); });
}

bool FillTorvaleReportTbls(frmPelmora& win, ReportContext& report, bool isAddToMast) {
  using namespace guyed_report;
  using analysis_output::WithFlag;
  using CaseReader = bool (*)(frmPelmora&, std::int32_t);
  const std::int32_t N = analysis_output::LoadCases();
  // Load cases count from 1, so there is one element more than cases: 4 cases give elements 0 to
  // 4. A negative count is taken as 0.
  win.RepLCNOfItrs.assign(static_cast<std::size_t>(std::max(N, 0)) + 1, 0);
  auto& iterations = analysis_output::TorvixCall<std::int32_t(std::int32_t, std::int32_t*)>("ReadNumberOfIterations");
  // A count not yet stored is still 0 and passes as converged, so this must be asked only after
  // TreeOfLoadCase has run for the load case. An n beyond the vector throws.
  const auto converged = [&win](std::int16_t n) {
    return win.RepLCNOfItrs.at(static_cast<std::size_t>(n)) <= kMaxShownIterations;
  };

  ReportFill fill{.RepType = 1, .AddToMast = isAddToMast, .LoadCases = N, .ProgressStep = 12};
  fill.TreeOfInput = [&] { AddTorvaleRepToTrView(win, 0, 0, tvwChild, nullptr, false, isAddToMast); };
  fill.TreeOfLoadCase = [&](std::int16_t n) {
    // Stored before the tree call, which takes the count to decide on the tables.
    iterations(n, &win.RepLCNOfItrs.at(static_cast<std::size_t>(n)));
    AddTorvaleRepToTrView(win, n, win.RepLCNOfItrs[static_cast<std::size_t>(n)], tvwChild, nullptr, false,
                          isAddToMast);
  };
  // Maxima need at least two load cases, all within the limit: counts of 12, 30 and 31 give none
  // because of the last.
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
  fill.LoadCaseTitle = analysis_output::LoadCaseTitle;
  fill.ReadsLoadCase = converged;

  // WithFlag turns a reader with a flag into the two-argument form the list holds; for the
  // deformations and forces, false picks the mast variant, not the one relative to the wind.
  const CaseReader perCase[] = {ReadMastLoadingTVQTbl,
                                loads_report::ReadGuyLoadingTbl,
                                ReadExposureFactorsAnalysisTbl,
                                WithFlag<ReadSpecialFactorTbl, false>,
                                WithFlag<ReadMastDeformationsTbl, false>,
                                ReadGuyDisplacementsTbl,
                                ReadLegLoadsTbl,
                                ReadFaceShearsTbl,
                                ReadAntennaRotationTbl,
                                WithFlag<ReadInternalMastForcesTbl, false>,
                                ReadGuyForcesAtMastTbl,
                                ReadGuyForcesAtAnchorTbl,
                                ReadAnchorLoadsTbl,
                                ReadEffMembersTbl,
                                ReadEffConOnLegTbl,
                                ReadEffConOnFaceTbl,
                                ReadEffinMastlegTbl,
                                ReadEffinMastDiagTbl,
                                ReadEffinMastHorizTbl};
  const CaseReader maxima[] = {WithFlag<ReadMaxMastDeformationsTbl, false>,
                               WithFlag<ReadMaxInternalMastForcesTbl, false>,
                               ReadMaxAntennaRotationTbl,
                               ReadMaxGuyForcesAtMastTbl,
                               ReadMaxGuyForcesAtAnchorTbl,
                               ReadMaxAnchorLoadsTbl,
                               ReadMaxLegLoadsFaceShersTbl,
                               ReadMaxResistRatioTbl,
                               ReadMaxEffInOutrigMembTbl,
                               ReadMaxEffInConLegTbl,
                               ReadMaxEffInConFaceTbl,
                               ReadMaxEffInMastLegTbl,
                               ReadMaxEffInMastDiagTbl,
                               ReadMaxEffInMastHorizTbl};
  for (const CaseReader read : perCase) {
    // Added to a mast report, the antenna rotations sheet is the mast's own, shown under its node:
    // the guyed rows would take its last row, in the output's units.
    if (isAddToMast && read == ReadAntennaRotationTbl) continue;
    // read is captured by value because it changes with each pass, while win is held by reference
    // and outlives the fill. The reader's result is not passed on.
    fill.LoadCaseReaders.push_back([&win, read](std::int16_t lc) { read(win, lc); });
  }
  for (const CaseReader read : maxima) fill.MaximaReaders.push_back([&win, read](std::int16_t lc) { read(win, lc); });
  fill.Conversion = ReportConversion::AtEnd;
  fill.ConvertingLoadCase = "Converting loading - ";
  // The callbacks refer to locals of this function, so fill has to be used up before the return,
  // as it is here.
  return FillReport(win, report, fill);
}
