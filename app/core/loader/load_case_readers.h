// Readers of one load case's tables from the open loading file into the load case's workbook:
// print suppression, extra loadings, member temperature change and fit, the supporting building,
// the support, restraint and special-factor tables. Each takes the 1-based load-case number and
// returns true when the table was read or has nothing for the load case, false after an error it
// showed as the error's description + " (" + title + ")". Rows appended before an error stay.
#pragma once

#include <cstdint>

class frmPelmora;

// Kind 2 the self-supporting flags, 3 the guyed flags, 4 the guyed flags into the analysis table;
// 1 and any other value the loading-calculation flags.
bool ReadSuppressTbl(frmPelmora& win, std::int32_t LCnum, std::int16_t SpType);
// Distributed rows first, pair by pair ("D", the comment split at the first "$"), then the
// concentrated rows ("C").
bool ReadExtraLoadsTbl(frmPelmora& win, std::int32_t LCnum);
bool ReadMemberTempChangeTbl(frmPelmora& win, std::int32_t LCnum);
bool ReadMemberFitTbl(frmPelmora& win, std::int32_t LCnum);
// One row unless the first two values are both 0.
bool ReadSupportingBuildingTbl(frmPelmora& win, std::int32_t LCnum);
bool ReadSupportCondTbl(frmPelmora& win, std::int32_t LCnum);
bool ReadSupportMoveTbl(frmPelmora& win, std::int32_t LCnum);
bool ReadSpringCharacterTbl(frmPelmora& win, std::int32_t LCnum);
bool ReadInitDispTbl(frmPelmora& win, std::int32_t LCnum);
bool ReadGuyDispRestTbl(frmPelmora& win, std::int32_t LCnum);
bool ReadMastRestAtSuppTbl(frmPelmora& win, std::int32_t LCnum);
// "SPECIAL  FACTORS" of the loading file; with isPlm false "SPECIAL FACTORS TABLE" of the guyed-mast
// output (whose reader object the report has created and read) into the report's load-case workbook,
// without comments.
bool ReadSpecialFactorTbl(frmPelmora& win, std::int32_t LCnum, bool isPlm);
