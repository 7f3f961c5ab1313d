// The guyed-mast analysis report ("Report Results"): the analysis output's tables read through
// TorvixC into the project-wide report workbook, one report workbook per load case and, when every
// load case converged and there are several, the maxima's, under the guyed-mast results tree. A
// self-supporting tower with guys adds these tables to its open mast report instead.
#pragma once

#include "report_fill.h"

#include <cstdint>
#include <string>

class frmPelmora;

// Builds the report from the window's analysis output (ProjectRunFile(win, ".TVQ")): 0 built; -1
// not built: the output is missing ("Analysis report is not available. ..." told), it could not be
// read or the fill failed (told by LoadTorvaleReport), or an unexpected error was told with the
// standard message.
std::int16_t TorvaleOutTbls(frmPelmora& win, ReportContext& report, bool isAddToMast);

// Opens the output through TorvixC in imperial units with the project's standard number, reads
// its tables and fills the report, with the wait dialog shown throughout. True when built. An
// output that cannot be opened or read is told "Can't generate Report Tables. ..."; the TorvixC
// object and the wait dialog are gone on every path.
bool LoadTorvaleReport(frmPelmora& win, ReportContext& report, const std::string& FullFlN, bool isAddToMast);

// The report of the open output's load cases. A load case of more than kMaxShownIterations gets its
// workbook and title but no tables, and the report no maxima. RepLCNOfItrs takes every load
// case's iterations (element n for load case n). False after an error of its own, told.
bool FillTorvaleReportTbls(frmPelmora& win, ReportContext& report, bool isAddToMast);
