// Opening a run's report in the user's text editor, after offering to run again when the run
// state says the report no longer matches the data. The inspection edition prints the project's
// tables and opens that print-out instead.
#pragma once

#include "print_out.h"
#include "run_host.h"

#include <functional>
#include <string>
#include <string_view>

// What re-runs a report's program.
enum class ReportReRun { None, Loads, Analysis, CableNetwork };

// The report extension's re-run: ".LOU" the loads, ".MOU"/".GOU" the analysis, ".COU" the
// cable-network analysis, any other none.
ReportReRun ReRunOf(std::string_view extension);

// What opening a run's report in the text editor takes: the run, the editor setting, the cable-network
// re-run and the print-out of the inspection edition.
struct RunReportContext {
  RunContext& Run;
  std::string& TextEditorPath;  // the program-wide editor setting; a missing program resets it
  // The cable-network analysis run (both options off); its result is not used.
  std::function<void(frmPelmora&)> RunCableNetwork;
  // The print-out's application title and version; the folder, title and caption are the run's
  // and the window's.
  Print::PrintContext PrintOut;
};

namespace General {

// The report command. The guyed-mast and cable-network editions open the report of the extension:
// a missing report shows missingMessage (warning); a stale one asks to run again first. The
// inspection edition opens PrintPrj.txt with the project-wide tables, when it was written whole.
void ShowRunReport(frmPelmora& win, RunReportContext& context, std::string_view extension,
                   std::string_view missingMessage);

}  // namespace General
