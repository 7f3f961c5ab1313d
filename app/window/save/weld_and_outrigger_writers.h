// The weld tables and the outrigger table of the project-wide workbook, each one project-table
// row loop (row_loop.h) with its column mapping.
#pragma once

#include "row_loop.h"

namespace save {

// "WELD GROUPS" and "WELD LINES", in that order.
void WriteWeldTables(const SaveRun& run);
// "DESCRIPTION OF OUTRIGGER": lattice towers only (tower type below 3); a pole visits nothing.
void WriteOutriggerTable(const SaveRun& run);

}  // namespace save
