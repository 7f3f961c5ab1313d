#include "pole_report.h"

#include "analysis_output.h"
#include "mast_result_readers.h"
#include "material_readers.h"
#include "pelmora.h"
#include "pole_readers.h"
#include "pole_result_readers.h"
#include "pole_results_tree.h"
#include "table_tree.h"

std::int16_t VandrellOutTbls(frmPelmora& win, ReportContext& report) {
  return analysis_output::OutTbls(win, report, "VandrellOutTbls",
                                  [&](const std::string& path) { return LoadVandrellReport(win, report, path); });
}

bool LoadVandrellReport(frmPelmora& win, ReportContext& report, const std::string& FullFlN) {
  return analysis_output::LoadReport(report, FullFlN, 0, true, [&] { return FillVandrellReportTbls(win, report); });
}

bool FillVandrellReportTbls(frmPelmora& win, ReportContext& report) {
  using namespace guyed_report;
  using analysis_output::WithFlag;
  using CaseReader = bool (*)(frmPelmora&, std::int32_t);
  const std::int32_t N = analysis_output::LoadCases();
  auto& iterations = analysis_output::TorvixCall<std::int32_t(std::int32_t, std::int32_t*)>("ReadNumberOfIterations");

  ReportFill fill{.RepType = 1, .LoadCases = N, .ProgressStep = 16};
  fill.TreeOfInput = [&] { AddVandrellRepToTrView(win, 0, tvwChild, nullptr, false); };
  fill.TreeOfLoadCase = [&](std::int16_t n) {
    AddVandrellRepToTrView(win, n, tvwChild, nullptr, false);
    std::int32_t dropped = 0;  // a pole shows no iterations
    iterations(n, &dropped);
  };
  fill.HasMaxima = [N] { return N > 1; };
  fill.TreeOfMaxima = [&](std::int16_t maxLc) { AddVandrellRepToTrView(win, maxLc, tvwChild, nullptr, true); };
  fill.ReadProjectWide = [&] {
    ReadGuyMaterialPropTbl(win);
    ReadPoleGeometryTbl(win);
    ReadPoleAssemblyTbl(win, false);
    ReadPoleSectionTbl(win, false);
    ReadPoleFlangesTbl(win, false);
    ReadMatTypesGTbl(win, false);
    ReadMatPropertTbl(win, false);
  };
  fill.LoadCaseTitle = analysis_output::LoadCaseTitle;

  const CaseReader perCase[] = {WithFlag<ReadMastDeformationsTbl, false>,
                                WithFlag<ReadMastDeformationsTbl, true>,
                                WithFlag<ReadShellStressesTbl, false>,
                                WithFlag<ReadShellStressesTbl, true>,
                                ReadAntennaRotationTbl,
                                WithFlag<ReadInternalMastForcesTbl, false>,
                                WithFlag<ReadInternalMastForcesTbl, true>,
                                ReadGuyForcesAtMastTbl,
                                ReadGuyForcesAtAnchorTbl,
                                ReadAnchorLoadsTbl,
                                WithFlag<ReadFlangeStressTbl, false>,
                                WithFlag<ReadFlangeWeldStressTbl, false>,
                                WithFlag<ReadFlangeBoltForcesTbl, false>,
                                WithFlag<ReadExtremeFibreStressTbl, false>,
                                WithFlag<ReadPoleFoundationTbl, false>,
                                WithFlag<ReadPoleFoundationTbl, true>};
  const CaseReader maxima[] = {WithFlag<ReadMaxMastDeformationsTbl, true>,
                               ReadMaxPoleDeformationsWindTbl,
                               WithFlag<ReadMaxInternalMastForcesTbl, false>,
                               WithFlag<ReadMaxInternalMastForcesTbl, true>,
                               ReadMaxAntennaRotationTbl,
                               ReadMaxGuyForcesAtMastTbl,
                               ReadMaxGuyForcesAtAnchorTbl,
                               ReadMaxAnchorLoadsTbl,
                               WithFlag<ReadMaxShellStressTbl, false>,
                               WithFlag<ReadMaxShellStressTbl, true>,
                               WithFlag<ReadMaxPoleFoundationTbl, false>,
                               WithFlag<ReadMaxPoleFoundationTbl, true>,
                               WithFlag<ReadFlangeStressTbl, true>,
                               WithFlag<ReadFlangeWeldStressTbl, true>,
                               WithFlag<ReadFlangeBoltForcesTbl, true>,
                               WithFlag<ReadExtremeFibreStressTbl, true>};
  for (const CaseReader read : perCase)
    fill.LoadCaseReaders.push_back([&win, read](std::int16_t lc) { read(win, lc); });
  for (const CaseReader read : maxima) fill.MaximaReaders.push_back([&win, read](std::int16_t lc) { read(win, lc); });
  fill.MaximaWaitText = " Maximums... ";
  fill.Conversion = ReportConversion::AtEnd;
  fill.ConvertingLoadCase = "Converting loading - ";
  return FillReport(win, report, fill);
}
