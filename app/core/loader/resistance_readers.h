// Readers of the transmission line clusters, the pole resistances and the factored resistances of
// a lattice tower. The two factored readers are dual source: with isPlm false the leg and face
// shear table comes from the guyed-mast output (TorvixC) and the member table from the mast output
// (SelrixC), into the report workbook without comment texts. True when read or empty, false after
// an error they showed.
#pragma once

#include "table_reader.h"

class frmPelmora;

bool ReadTXLineClusterTbl(frmPelmora& win);
bool ReadPoleResistancesTbl(frmPelmora& win);
bool ReadFactoredLegTbl(frmPelmora& win, bool isPlm);
bool ReadFactoredMemberTbl(frmPelmora& win, bool isPlm);

namespace loader {

extern const TableDecl kTxLineClustersTable;
extern const TableDecl kPoleResistancesTable;
extern const TableDecl kLegFaceShearTable;
// The input table's definition (report type 0) and the mast output's (report type 2), which the
// catalogue may hold under the same title; the output row fills the record's ten values only.
extern const TableDecl kFactoredMemberTable;
extern const TableDecl kFactoredMemberOutputTable;

}  // namespace loader
