// Changing one table in many load cases: ChangeLoadRec changes the table of one load case, by
// replacing values of its data row where they match or by overwriting it with given rows; the
// quick replace drives it over the load cases the user checks in the quick-replace dialog,
// together with their titles, stepped increments and the load factors.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class frmPelmora;
class TableCommandHost;

// Texts by (row, column) from 0; array column c is sheet column c + 1. Callers dimension it one
// row and one column beyond what they fill.
using LoadRecRows = std::vector<std::vector<std::string>>;

// Changes the table tblname of load case LCnum; True when a cell was written.
// Apply mode (isApplyTo): the table's data rows become the rows of origvalues but its spare last
// row and column (numeric texts as numbers), with isAlignWind the load case's wind azimuth going
// into array column 4 of every row that is not blank (and into the caller's array); the sheet
// keeps its blank last row.
// Replace mode: for each array column c, up to and including the top index, whose replacement
// text repvalues[c] is numeric, the table's data row takes its number where origvalues[1][c] is
// empty, "*" or the number the cell holds.
// False, with nothing changed, for a load case outside 1 to PrjNOfLC or without the table (or
// without "WIND LOADING" when aligning). A failure shows the standard message and returns whether
// a cell had been written before it.
bool ChangeLoadRec(frmPelmora& win, std::int16_t LCnum, std::string_view tblname, LoadRecRows& origvalues,
                   const std::vector<std::string>& repvalues, bool isApplyTo, bool isAlignWind);

// What the user left in the quick-replace dialog when it closed (the dialog sets itself up for the
// current load case's table).
struct QuickReplaceAnswers {
  std::string Tag = "0";  // "1" after a confirmed Replace
  std::string txtOrigTitle, txtReptitle;
  bool chkSetDefault = false, chkMatchCase = false, chkAlignWind = false;
  std::vector<bool> Checked;  // the node of load case k at k - 1
  // The find grids (the table, the load factors) and the one-row grids of replacement values,
  // increments and replacement load factors.
  const Workbook* bkWindL = nullptr;
  const Workbook* bkLodFac = nullptr;
  const Workbook* bkRepTo = nullptr;
  const Workbook* bkChangeBy = nullptr;
  const Workbook* bkrepLodFac = nullptr;
};

// Carries the dialog's answers into the checked load cases: their titles (default titles, or the
// original text replaced), then the table through ChangeLoadRec (Quick Replace: the replacement
// values, each above 0 raised by its increment once per load case passed, checked or not; Apply
// To: the find rows), then for "WIND LOADING" under "C18", "C12", "H" and "G" the load factors.
// Each pass that changed a load case says how many; last, every node of the table in the window's
// tree is checked again through the host and its icon redrawn. Nothing unless the Tag reads as 1;
// a failure shows its description and keeps the changes made before it.
void QuickReplaceLCValue(frmPelmora& win, TableCommandHost& host, std::string_view tblname,
                         const QuickReplaceAnswers& answers, bool isApplyTo = false);
