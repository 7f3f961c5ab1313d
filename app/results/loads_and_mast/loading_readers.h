// The report readers of the calculated loads that the loading program writes into the loading file:
// each copies one table of load case lc (from 1) from the open loading file (LadrixC) into its sheet
// of the load case's report workbook, then has the sheet shaded. True unless an error ended the read,
// which the reader has shown with the table's title.
#pragma once

#include "reader_engine.h"

#include <cstdint>

class frmPelmora;

// The readers have a namespace of their own: the loading file's flat interface has calls of some of
// their names.
namespace loads_report {

// The mast loading's table, for its rows from other sources.
extern const LoadsTable kMastLoadingTable;

using LoadsReader = bool (*)(frmPelmora& win, std::int32_t lc, const RowShading& shade);

// The mast loading: rows of code "C" into "MAST LOADING CONCENTRATED", the others into "MAST LOADING
// DISTRIBUTED", concentrated shaded first. The TORVALE loading: split alike, the tables' last column
// a whole number, distributed shaded first.
extern const LoadsReader ReadMastLoadingTbl, ReadTorvaleLoadingTbl;
// Tables of a load code and its values, of one kind each. The panel points and panel loading are
// the segment tables of poles (tower types 3 and 4).
extern const LoadsReader ReadDueToTxLinesTbl, ReadDueToLaddersTbl, ReadDueToShroudsTbl, ReadLoadsPanelPointsTbl,
    ReadPanelLoadingTbl, ReadDueToOMTbl;
// The antennas' and reflectors' loads, the individual element loads and the special factors.
extern const LoadsReader ReadDueToAntenna, ReadOntoReflector, ReadDueReflector, ReadIndivElemLoadsTbl,
    ReadOutSpecialFactorTbl;

// The load case's one wind-loading record as a row of "WIND LOADING", unshaded; short1 receives the
// record's first short (its exposure type) when the record was read. A load case without the record
// leaves the sheet as it was.
bool ReadOutWindLoadTbl(frmPelmora& win, std::int32_t lc, std::int16_t& short1);

}  // namespace loads_report
