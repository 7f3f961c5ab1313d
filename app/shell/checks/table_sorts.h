// The sorts that some checks make of the table they check: the rows stay sorted afterwards, as
// the user then sees them.
#pragma once

#include "workbook.h"

#include <cstdint>
#include <initializer_list>

class frmPelmora;
class TableCommandHost;

// Sorts the data rows of the sheet (below the heading rows to the last row, every column) by the
// key columns ascending, in place. A table whose keys are numbers already in that order is left
// as it is. A sort of the table on screen takes an undo snapshot first, as the row commands do.
// The sheet becomes active. True when the sort ran.
bool SortDataRows(frmPelmora& win, TableCommandHost& host, Workbook& book, std::int32_t sheet, std::initializer_list<std::int32_t> keys);
