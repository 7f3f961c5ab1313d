// Readers of the material and connection tables of a lattice tower: material types and
// properties (also from a pole analysis output), member connections, lap splices, tower
// components, bolt and weld lines and groups, the latticed frame. Each reads the open loading file
// into the project-wide workbook and returns true when the table was read or is empty, false after
// an error it showed. With isPlm false the two material readers read the pole analysis output of
// TorvixC into the report workbook, without comment texts.
#pragma once

#include "table_reader.h"

class frmPelmora;

bool ReadMatTypesGTbl(frmPelmora& win, bool isPlm);
bool ReadMatPropertTbl(frmPelmora& win, bool isPlm);
bool ReadMemberConnectTbl(frmPelmora& win);
bool ReadLapSpliceTbl(frmPelmora& win);
bool ReadTowerComponentsTbl(frmPelmora& win);
bool ReadBoltLinesTbl(frmPelmora& win);
bool ReadBoltGroupsTbl(frmPelmora& win);
bool ReadWeldLinesTbl(frmPelmora& win);
bool ReadWeldGroupsTbl(frmPelmora& win);
bool ReadLattFrameTbl(frmPelmora& win);

namespace loader {

// "MATERIAL TYPES" of a project of this standard and tower type: one column less, without the
// sixth value, for "C" and a "U" lattice (the code compared exactly).
const TableDecl& MaterialTypesTable(std::string_view standard, std::int16_t towerType);
extern const TableDecl kMaterialPropertiesTable;
extern const TableDecl kMemberConnectionsTable;
extern const TableDecl kLapSpliceTable;
extern const TableDecl kTowerComponentsTable;
extern const TableDecl kBoltLinesTable;
extern const TableDecl kBoltGroupsTable;
extern const TableDecl kWeldLinesTable;
extern const TableDecl kWeldGroupsTable;
extern const TableDecl kLatticedFrameTable;

}  // namespace loader
