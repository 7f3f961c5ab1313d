// The error strip's line of a check finding: the strip shows the binary log's message alone, so the
// line names the load case, table, row, column and value the finding concerns.
#pragma once

#include "cross_table_checks.h"

#include <string>

class frmPelmora;

// The message followed by " (" + where + ")" when that fits the binary log's message field, else
// the message alone; also the message alone for a sheet its workbook does not hold.
std::string StripLine(frmPelmora& win, const CheckFinding& f);
