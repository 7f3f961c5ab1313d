// Readers of the linear and discrete projected areas, the outrigger descriptions and the ladders
// in their polar and offset forms, from the open loading file into the project-wide workbook.
// True when read or empty, false after an error they showed.
#pragma once

#include "table_reader.h"

#include <string_view>

class frmPelmora;

bool ReadLinearByCaAaTbl(frmPelmora& win);
bool ReadAntennaByCaAaTbl(frmPelmora& win);
bool ReadDesOutriggerTbl(frmPelmora& win);
// std: the project's standard; under any but "G" and "H" (case ignored) an old file's ladders take
// their top position from their bottom position.
bool ReadLadderTbl(frmPelmora& win, std::string_view std);
// The window's tower type 3 (a pole) leaves out the leg azimuth and leg offset.
bool ReadLadderOffsetTbl(frmPelmora& win);

namespace loader {

extern const TableDecl kLinearAreaTable;
extern const TableDecl kDiscreteAreaTable;
extern const TableDecl kOutriggerTable;
extern const TableDecl kLadderTable;
const TableDecl& LadderOffsetTable(bool poleLayout);

}  // namespace loader
