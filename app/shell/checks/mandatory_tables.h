// The tables that a project must fill.
#pragma once

#include <cstdint>
#include <string>

class frmPelmora;

// True when the table passes: it is not mandatory, or it holds data. Load case 0 tests the
// project-wide table, n the table of load case n, which always passes; for an empty wind
// exposure table of a load case of exposure type 3 the title becomes the wind table of the
// project-wide formula. The message is "" for a table that is not mandatory, else "ERROR: " and
// the reason of a failure. Errors reach the caller.
bool CheckMandatoryTbl(frmPelmora& win, std::string& title, std::int16_t& loadCase, std::string& msg);
