// Readers of the cable-network tables from the open cable-network file (VirududC, after
// ReadQuarvent): the four network tables into the project-wide workbook, and per load case lc the
// environmental loads with the load factors (one wind record), the extra loads on nodes and
// elements and the prescribed displacements, into the load case's workbook (win.bvLCTbls[lc - 1]).
// True when read or empty, false after an error they showed with the table's title.
#pragma once

#include "table_reader.h"

#include <cstdint>

class frmPelmora;

bool ReadNetworkNodesTbl(frmPelmora& win);
// kind 1: NODES ON MAST; otherwise NODES AT ANCHORS.
bool ReadNodesRestraintsTbl(frmPelmora& win, std::int16_t kind);
bool ReadCableElementsTbl(frmPelmora& win);
// ENVIRONMENTAL LOADS, then (after its row) LOAD FACTORS, from the load case's wind record; no
// wind record: true and no row in either table.
bool ReadQuarventWindLoadTbl(frmPelmora& win, std::int32_t lc);
bool ReadQuarventLoadFactTbl(frmPelmora& win, std::int32_t lc);
bool ReadExtNodalLoadsTbl(frmPelmora& win, std::int32_t lc);
bool ReadExtElementLoadsTbl(frmPelmora& win, std::int32_t lc);
// kind 1: PRESCRIBED DISPLACEMENT OF MAST ANCHORS; otherwise PRESCRIBED DISPLACEMENT OF ANCHORS.
bool ReadSupportDiplacementTbl(frmPelmora& win, std::int32_t lc, std::int16_t kind);

namespace loader {

extern const TableDecl kNetworkNodesTable;
extern const TableDecl kNodesOnMastTable;
extern const TableDecl kNodesAtAnchorsTable;
extern const TableDecl kCableElementsTable;
extern const TableDecl kEnvironmentalLoadsTable;
extern const TableDecl kLoadFactorsTable;
extern const TableDecl kExtraLoadsOnNodesTable;
extern const TableDecl kExtraLoadsOnElementsTable;
extern const TableDecl kMastAnchorDisplacementTable;
extern const TableDecl kAnchorDisplacementTable;

}  // namespace loader
