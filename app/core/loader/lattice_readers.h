// Readers of the lattice tower geometry: panel geometry, plan bracing, member materials per
// section and lattice elements, from the open loading file into the project-wide workbook.
// ReadMastGeometryTbl with isPlm false reads the mast geometry of the mast analysis output
// (SelrixC) into the report workbook instead.
//
// ReadMastGeometryTbl, ReadPlanBracingTbl and ReadPanelPropTbl trap no errors: an error (a title
// missing from the catalogue, a failed call) ends them at once and reaches the calling loader as
// an exception (TableReadError for their own); otherwise they return true. ReadTrussLegTbl shows
// its errors and returns false.
#pragma once

#include "table_reader.h"

#include <string_view>

class frmPelmora;

bool ReadMastGeometryTbl(frmPelmora& win, bool isPlm);
bool ReadPlanBracingTbl(frmPelmora& win);
// The loaders pass "LATTICE MAST MATERIALS" as the title.
bool ReadPanelPropTbl(frmPelmora& win, std::string_view tblname);
bool ReadTrussLegTbl(frmPelmora& win);

namespace loader {

extern const TableDecl kPanelGeometryTable;
extern const TableDecl kMastOutputGeometryTable;
extern const TableDecl kPlanBracingTable;
// Member references read "TC" + number for a tower component, "LE" + number for a lattice
// element, the number alone for any other reference kind.
extern const TableDecl kMastMaterialsTable;
extern const TableDecl kLatticeElementsTable;

}  // namespace loader
