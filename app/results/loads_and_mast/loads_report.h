// The calculated-loads report ("Report Loads"): the loads that the loading program wrote into the
// project's loading file, one report workbook per load case with the tables of the calculated-loads
// readers, under the calculated-loads results tree.
#pragma once

#include "report_fill.h"

#include <cstdint>
#include <string>

class frmPelmora;

// Builds the report from the window's loading file (ProjectRunFile(win, ".PLM")): 0 built; -1 the
// file is missing ("Loads report is not available. ..." told) or an unexpected error was told with
// the standard message; -2 the report could not be built (LoadLoadsReport told why).
std::int16_t PelmoraOutTbls(frmPelmora& win, ReportContext& report);

// Opens the loading file through LadrixC, reads its output tables and fills the report, with the
// wait dialog shown throughout. True when built. A file that cannot be opened or read is told
// "Can't generate Report Tables. ..."; the LadrixC object and the wait dialog are gone on every path.
bool LoadLoadsReport(frmPelmora& win, ReportContext& report, const std::string& FullFlN);

// The report of load cases 1 to N - 1 of the N that the open loading file counts (the last carries
// no results): the tree, then per load case its workbook, title and calculated-load tables, a metric
// project's workbook converted right after its tables. False after an error of its own, told.
bool FillLoadsReportTbls(frmPelmora& win, ReportContext& report);
