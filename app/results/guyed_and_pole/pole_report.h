// The pole analysis report ("Report Results"): the pole analysis output's tables read through
// TorvixC into a new project-wide report workbook, one report workbook per load case and, with
// several load cases, the maxima's, under the pole results tree. Every load case is filled,
// whatever its iterations.
#pragma once

#include "report_fill.h"

#include <cstdint>
#include <string>

class frmPelmora;

// Builds the report from the window's analysis output (ProjectRunFile(win, ".TVQ")): 0 built; -1
// not built, as TorvaleOutTbls.
std::int16_t VandrellOutTbls(frmPelmora& win, ReportContext& report);

// Opens the output through TorvixC as a pole output (standard number 0), reads its tables and fills
// the report; as LoadTorvaleReport.
bool LoadVandrellReport(frmPelmora& win, ReportContext& report, const std::string& FullFlN);

// The report of the open pole output's load cases. RepLCNOfItrs is left as it was. False after an
// error of its own, told.
bool FillVandrellReportTbls(frmPelmora& win, ReportContext& report);
