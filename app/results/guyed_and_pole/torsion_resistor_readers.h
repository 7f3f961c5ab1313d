// The result readers of the torsion-resistor effect tables of the guyed-mast analysis output: per
// load case lc and, as maxima over all load cases, into the workbook of the maxima pseudo load case
// maxLC, one sheet per torsion-resistor level (the sheet's name carries the level's elevation).
// True unless an error ended the read, which the reader has told with the table's title; an output
// whose tables and elevations disagree, or that holds more levels than a report has room for, is
// such an error, told before a row of a level without elevation is written.
#pragma once

#include <cstdint>

class frmPelmora;

namespace guyed_report {

bool ReadEffMembersTbl(frmPelmora& win, std::int32_t lc);
bool ReadEffConOnLegTbl(frmPelmora& win, std::int32_t lc);
bool ReadEffConOnFaceTbl(frmPelmora& win, std::int32_t lc);
bool ReadEffinMastlegTbl(frmPelmora& win, std::int32_t lc);
bool ReadEffinMastDiagTbl(frmPelmora& win, std::int32_t lc);
bool ReadEffinMastHorizTbl(frmPelmora& win, std::int32_t lc);

bool ReadMaxEffInOutrigMembTbl(frmPelmora& win, std::int32_t maxLC);
bool ReadMaxEffInConLegTbl(frmPelmora& win, std::int32_t maxLC);
bool ReadMaxEffInConFaceTbl(frmPelmora& win, std::int32_t maxLC);
bool ReadMaxEffInMastLegTbl(frmPelmora& win, std::int32_t maxLC);
bool ReadMaxEffInMastDiagTbl(frmPelmora& win, std::int32_t maxLC);
bool ReadMaxEffInMastHorizTbl(frmPelmora& win, std::int32_t maxLC);

}  // namespace guyed_report
