// The readers of the inspection result tables that the results generation stores in the loading
// file: each empties its sheet of the project-wide workbook, shows every value as display text
// (two decimals, fractions of an inch, a blank for the missing-value marker -99999), marks a value
// outside its allowed range with "*" in red, sets the sheet's status value (0 with rows, -1
// without) and leaves the sheet protected. The pulse table reader appends its rows as numbers
// and sets the program's pulse parameters from them. True when the reader ran to its end; false
// after an error shown with the table's title.
#pragma once

#include <string>
#include <string_view>

class frmPelmora;

bool ReadTowerVertStrnesTbl(frmPelmora& win);
bool ReadTowerTwistTbl(frmPelmora& win);
// Also computes "MEASURED GUY TENSIONS - AVERAGE BY GUY LEVEL", and puts the measuring and the
// design temperature into the headings of both tables.
bool ReadMesGuyTensTbl(frmPelmora& win);
bool ReadMesTurnGapTbl(frmPelmora& win);
bool ReadGuyPulseSwingTbl(frmPelmora& win);

namespace InspectionTables {

// The first word of the text split at single blanks that contains the fragment; empty when none does.
std::string GetWordContaining(std::string_view text, std::string_view fragment);

}  // namespace InspectionTables
