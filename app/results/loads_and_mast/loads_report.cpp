/*
 * Builds the loads report from a project's loading file. PelmoraOutTbls checks that the file
 * exists, LoadLoadsReport opens it through the LadrixC object and reads its tables, and
 * FillLoadsReportTbls lists the table readers and leaves the run over the load cases to
 * FillReport. The open object is state shared by all the readers, so filling has to happen between
 * its creation and DeleteObj.
 */
#include "loads_report.h"

#include "error_report.h"
#include "file_test.h"
#include "hand_over_files.h"
#include "list_layouts.h"
#include "loading_readers.h"
#include "loads_results_tree.h"
#include "pelmora.h"
#include "row_shading.h"
#include "table_tree.h"
#include "wait_dialog.h"

#include "ladrixc/ladrixc.h"

#include <exception>
#include <string>
#include <vector>

namespace {

// The loading-file object of one opening goes on every way out of it.
struct LoadsReportStore {
  ~LoadsReportStore() { DeleteObj(); }
};

std::string loadsCaseTitle(std::int16_t lc) {
  // Zero-filled, so the title is an empty string if the call writes nothing.
  char title[82] = {};
  ReadLoadingTitle(lc, title);
  return title;
}

}  // namespace

std::int16_t PelmoraOutTbls(frmPelmora& win, ReportContext& report) {
  try {
    const std::string path = ProjectRunFile(win, ".PLM");
    if (!General::FileExists(path)) {
      report.Prompt.tell("Loads report is not available. Run \"Calculate Loads\" in order to see the report.");
      return -1;
    }
    // 0 means built and -2 that the tables could not be generated, which has been told already; -1
    // stands for a missing file or an exception.
    return LoadLoadsReport(win, report, path) ? 0 : -2;
  } catch (const std::exception& e) {
    // Not built: the view must not show what an interrupted report left.
    ShowStandardError(report.Prompt, e, "PelmoraOutTbls", CodeUnit::Form, "frmPelmora");
    return -1;
  }
}

bool LoadLoadsReport(frmPelmora& win, ReportContext& report, const std::string& FullFlN) {
  // Clears an object left from an earlier opening before a new one is created.
  DeleteObj();
  const ReportWaitClosing closing{report.Wait};
  // Declared after closing and so destroyed before it: the loading object goes first, then the
  // wait display is closed.
  const LoadsReportStore store;
  try {
    ShowReportWait(report.Wait, "Report Loads ");
    const std::filesystem::path userDir = platform::ToPath(report.Folders.UserAppDir) / "", programDir = platform::ToPath(report.Folders.ProgramDir) / "";
    // The tables are read only if the object was created, since || stops at the first failure.
    if (createCLadrix(platform::ToPath(FullFlN).c_str(), userDir.c_str(), programDir.c_str(), "I", -1, 0, 0, 0, "I", 0) < 0 ||
        ReadPlmOutputTbl() < 0) {
      report.Prompt.tell("Can't generate Report Tables. Please rerun Analyze Tower and try again.", {},
                         PromptIcon::Critical);
      return false;
    }
    return FillLoadsReportTbls(win, report);
  } catch (const std::exception&) {
    report.Prompt.tell("Can't generate Report Tables. Please rerun Analyze Tower and try again.", {},
                       PromptIcon::Critical);
    return false;
  }
}

bool FillLoadsReportTbls(frmPelmora& win, ReportContext& report) {
  std::int32_t counted = 0;
  ReadNumberOfLoadingC(&counted);
  const loads_report::RowShading shade = ShadeOutputTblRows;
  std::vector<loads_report::LoadsReader> readers = {loads_report::ReadMastLoadingTbl,
                                                    loads_report::ReadTorvaleLoadingTbl,
                                                    loads_report::ReadDueToTxLinesTbl,
                                                    loads_report::ReadDueToLaddersTbl};
  if (ListLayouts::ShroudLoads(win.prjStandard)) readers.push_back(loads_report::ReadDueToShroudsTbl);
  for (const loads_report::LoadsReader read :
       {loads_report::ReadLoadsPanelPointsTbl, loads_report::ReadPanelLoadingTbl, loads_report::ReadDueToOMTbl,
        loads_report::ReadDueToAntenna, loads_report::ReadOntoReflector, loads_report::ReadDueReflector})
    readers.push_back(read);

  // The count read is one more than the load cases to report: a count of 5 gives 4.
  ReportFill fill{.RepType = 0, .LoadCases = counted - 1};
  fill.TreeOfLoadCase = [&win](std::int16_t n) { AddLoadsRepToTrView(win, n, tvwChild, nullptr); };
  fill.LoadCaseTitle = loadsCaseTitle;
  for (const loads_report::LoadsReader read : readers)
    fill.LoadCaseReaders.push_back([&win, read, &shade](std::int16_t lc) { read(win, lc, shade); });
  fill.Conversion = ReportConversion::PerLoadCase;
  fill.ConvertingLoadCase = "Converting data units ...";
  fill.NumberedConversion = false;
  return FillReport(win, report, fill);
}
