// The self-supporting mast's analysis report ("Analysis Results" of tower type 2): the tables the
// mast analysis wrote into the project's .MST file, the project-wide ones in bvRepTbls, one report
// workbook per load case and one more titled "Maximum Results" for the maxima, under the mast
// results tree.
#pragma once

#include "report_fill.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;

// Builds the report from the file the analysis run writes (ProjectRunFile(win, ".MST")): 0 built;
// -1 not built: the file is missing ("Analysis report is not available. ..." told), the report
// could not be built (LoadMastReport told why), or an unexpected error was told with the standard
// message.
std::int16_t MastOutTbls(frmPelmora& win, ReportContext& report);

// Opens the file through SelrixC in imperial units, reads every table and fills the report, with
// the wait dialog shown throughout. True when built. A reader that cannot be made or read is told
// "Can't generate Report Tables. ..." (critical); the SelrixC object and the wait dialog are gone
// on every path. The tables are read whatever their errors; an output that does not fit the
// project (written for another tower, say) fails in table after table, so their errors are told
// once, after the fill, naming the file.
bool LoadMastReport(frmPelmora& win, ReportContext& report, const std::string& FullFlN);

// The one message of the tables an output's errors left out, each error on a line of its own.
std::string UnfitMastOutputMessage(std::string_view file, const std::vector<std::string>& errors);

// The report of the open mast output: the tree, the project-wide tables, per load case its
// workbook, title and tables, then the maxima; a metric project's workbooks converted once all is
// read. False after an error of its own or of the member properties, told.
bool FillMastReportTbls(frmPelmora& win, ReportContext& report);
