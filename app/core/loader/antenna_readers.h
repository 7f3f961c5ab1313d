// Readers of the shrouds, panel antennas, antenna mounts, microwave parabolic antennas and passive
// reflectors, the last four also in their offset forms, from the open loading file into the
// project-wide workbook. Under the window's tower type 3 (a pole) the offset tables leave out the
// leg azimuth and leg offset, and the later columns move two places to the left. True when read or
// empty, false after an error they showed.
#pragma once

#include "table_reader.h"

class frmPelmora;

bool ReadShroudsTbl(frmPelmora& win);
bool ReadPanelAntennasTbl(frmPelmora& win);
bool ReadPanelAntennasOffTbl(frmPelmora& win);
bool ReadAntennaMountTbl(frmPelmora& win);
bool ReadAntennaMountOffTbl(frmPelmora& win);
bool ReadAntennasTbl(frmPelmora& win);
bool ReadAntennasOffsetTbl(frmPelmora& win);
bool ReadReflectorsTbl(frmPelmora& win);
bool ReadReflectorsOffsetTbl(frmPelmora& win);

namespace loader {

extern const TableDecl kShroudsTable;
extern const TableDecl kPanelAntennasTable;
// The mounts show the antennas' first columns without the mount and pipe identifiers.
extern const TableDecl kAntennaMountsTable;
const TableDecl& PanelAntennasOffsetTable(bool poleLayout);
const TableDecl& AntennaMountsOffsetTable(bool poleLayout);
extern const TableDecl kMicrowaveAntennasTable;
const TableDecl& MicrowaveAntennasOffsetTable(bool poleLayout);
extern const TableDecl kReflectorsTable;
const TableDecl& ReflectorsOffsetTable(bool poleLayout);

}  // namespace loader
