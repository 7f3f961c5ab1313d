// The leg readings of an inspection project: every elevation of "TRANSIT READINGS" must have one
// reading per tower leg.
#pragma once

#include <cstdint>
#include <string>

class frmPelmora;

// True when the readings are complete. A sheet below 2 is replaced by the table's sheet. The
// readings are taken by elevation, highest first, ignored rows passed over, each elevation's
// count against the legs of the tower at it; a table of one row passes uncounted. On failure the
// message and the sheet row of the first reading of the elevation that follows an incomplete one
// (the row after the table's last when the last elevation is incomplete), column 2. The table
// keeps its order. An error answers false with its description as the message.
bool CheckLegRead(frmPelmora& win, std::string& msg, std::int16_t& sheet, std::int32_t& row, std::int16_t& col);

// As CheckLegRead, but the table is left sorted by elevation, highest first, and a table of one
// row is counted like any other.
bool CheckLegRead2(frmPelmora& win, std::string& msg, std::int16_t& sheet, std::int32_t& row, std::int16_t& col);
