// Readers of the transmission lines and the discrete appurtenances (the other mountings), each in
// its polar and its offset form, from the open loading file into the project-wide workbook.
//
// The transmission-line readers show their errors and return false. The two discrete-appurtenance
// readers trap no errors: a title missing from the catalogue, a cell beyond its columns or an
// element count above 32767 ends them and reaches the calling loader as a TableReadError; rows
// appended before stay. Otherwise they return true.
#pragma once

#include "table_reader.h"

#include <string_view>

class frmPelmora;

// std: the project's standard. Outside "G", "H", "C12", "C18" and "A1170", for a tower type other
// than 3, column 11 shows the line's second integer and an old file's lines take their top
// position from their bottom position.
bool ReadTXLineTbl(frmPelmora& win, std::string_view std);
// Column 11 outside "G", "H", "C12" and "C18" (so also under "A1170") for a lattice tower; a pole
// (tower type 3) shows neither the leg azimuth and offset nor column 11.
bool ReadTXLineOffsetTbl(frmPelmora& win, std::string_view std);
// tblname: "DISCRETE APPURTENANCES" or "DISCRETE APPURTENANCES OFFSET", the title looked up. A
// polar record gives as many equal rows as its element count.
bool ReadOtherMountTbl(frmPelmora& win, std::string_view tblname);
bool ReadOtherMountOffsetTbl(frmPelmora& win, std::string_view tblname);

namespace loader {

extern const TableDecl kTxLinesTable;
const TableDecl& TxLinesOffsetTable(bool poleLayout);
extern const TableDecl kMountsTable;
const TableDecl& MountsOffsetTable(bool poleLayout);

}  // namespace loader
