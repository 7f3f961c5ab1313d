/*
 * Opens the report of a run, or in the inspection edition a fresh print-out of the project's
 * tables. Outside that edition, the report file must exist before anything is asked. The extension
 * then picks the run state to look at and the program to offer again. A "No" goes on to the old
 * report.
 */
#include "run_reports.h"

#include "editions.h"
#include "guyed_pre_run.h"
#include "loads_run.h"
#include "path_helpers.h"
#include "pelmora.h"
#include "run_state.h"
#include "vb_rules.h"
#include "view_in_editor.h"

namespace {

constexpr const char* kLoadsChanged =
    "The project data has changed since loads were calculated.To see the updated report run 'Calculate Loads' "
    "again.Press \"Yes\" to calculate loads.Press \"No\" to see the old report.";
constexpr const char* kAnalysisChanged =
    "The project data was changed since the analysis were last run.To see the updated report run analysis "
    "again.Press \"Yes\" to run the analysis.Press \"No\" to see the old report.";

}  // namespace

// The extension is upper-cased first, so ".lou" counts as ".LOU".
ReportReRun ReRunOf(std::string_view extension) {
  const std::string ext = VB::UCase(extension);
  if (ext == ".LOU") return ReportReRun::Loads;
  if (ext == ".MOU" || ext == ".GOU") return ReportReRun::Analysis;
  if (ext == ".COU") return ReportReRun::CableNetwork;
  return ReportReRun::None;
}

namespace General {

void ShowRunReport(frmPelmora& win, RunReportContext& context, std::string_view extension,
                   std::string_view missingMessage) {
  RunContext& run = context.Run;
  if (win.catalogue().EditionMode() == kInspectionEdition) {
    Print::PrintContext print = context.PrintOut;
    print.UserAppDir = run.Folders.UserAppDir;
    print.ProjectTitle = win.txtPrjTitle;
    print.Caption = win.prjName;
    if (Print::PrintGeneralTables(win, print, run.Prompt))
      Print::ViewFileInEditor(Print::PrintFilePath(print), context.TextEditorPath, run.Prompt);
    return;
  }
  std::string name = win.prjName;
  General::AddFileExtension(name, extension);
  const std::string path = win.PrjWorkspace + "/" + name;
  if (!General::FileExists(path)) {
    run.Prompt.tell(missingMessage, {}, PromptIcon::Exclamation);
    return;
  }
  // These flags are the state before any re-run. The cases below read them afresh after a run,
  // since the run changes them.
  const TrackFlags flags = GetTrackFlags(win);
  const auto ask = [&](const char* question) {
    return run.Prompt.ask(question, PromptButtons::YesNo, PromptIcon::Question) == PromptAnswer::Yes;
  };
  switch (ReRunOf(extension)) {
    case ReportReRun::Loads:
      // The question comes last in the condition, so a current report opens without one. Loads
      // that were calculated but failed count as stale too.
      if ((!flags.HadLoadCalc || !flags.LoadCalcIsOk) && ask(kLoadsChanged)) {
        RunLoadsCalculation(win, run, false);
        if (!GetTrackFlags(win).DataIsOk) return;
      }
      break;
    case ReportReRun::Analysis:
      if (!flags.HadAnalysisRun && ask(kAnalysisChanged)) {
        RunAnalysis(win, run, false);
        if (!GetTrackFlags(win).HadAnalysisRun) return;
      }
      break;
    case ReportReRun::CableNetwork:
      // An empty std::function throws when called, hence the test. The flags aren't read again
      // here: the report opens whatever the run gave.
      if (!flags.HadAnalysisRun && ask(kAnalysisChanged) && context.RunCableNetwork) context.RunCableNetwork(win);
      break;
    case ReportReRun::None:
      break;
  }
  Print::ViewFileInEditor(path, context.TextEditorPath, run.Prompt);
}

}  // namespace General
