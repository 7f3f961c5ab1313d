// The data check of an inspection project: the tower's regions and leg readings, the projected-area
// references, and every cell of the structure and inspection input tables, with the cell marks,
// the table status values, the error logs and the run state. Beside it the rules it applies: the
// mandatory tables of the printed report tables, and the report-list test.
#pragma once

#include "data_check.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class frmPelmora;

// The program's report tables in report order; slot i goes with the window's print flag i.
using ReportTitles = std::array<std::string, 6>;

// True when the project may go on to inspection results and reports. MsgFlag: the logs are
// written, the mandatory tables are required and the failures of the region, projected-area and
// mandatory checks count; the cell checks and the leg readings always count. GuyTblFlag false
// leaves GUY GEOMETRY and the guy tension tables unchecked; of the guy tension tables only the
// project's method's is ever checked. WriteToFl is handed to the cell checks, which do not use it.
// The run state records the check and its result. An unexpected error shows its description and
// ends the check with false, the run state as it was; an error of the row cleaning before it
// reaches the caller.
bool INST_CheckAllTbls(frmPelmora& win, DataCheckContext& context, const ReportTitles& titles, bool WriteToFl,
                       bool MsgFlag, bool GuyTblFlag);

// False when the table is required by a printed report table and has no data (load case 0 the
// project-wide table, n that of load case n). The message is "" for a table that is not
// required, "ERROR: " for one that is, followed by the reason when it fails.
bool INST_CheckMandatoryTbl(frmPelmora& win, const ReportTitles& titles, std::string_view title,
                            std::int16_t loadCase, std::string& msg);

// The title, compared in upper case, is one of the first five report tables whose print flag is set.
bool InRepLst(const frmPelmora& win, const ReportTitles& titles, std::string_view title);

// The last "GUY GEOMETRY" row at that elevation and azimuth: 0 when it has the guy type (trimmed,
// upper case) and diameter, -2 when not; -1 when there is none or the table is not past sheet 2;
// -3 after an error, shown with the window's standard message. Numbers are compared at single
// precision; ignored rows count.
std::int32_t IsInGuyGeomTbl(frmPelmora& win, float azimuth, float elevation, std::string_view guyType,
                            float diameter);
