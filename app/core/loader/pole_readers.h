// Readers of the tubular pole tables: assembly, sections, flanges, flange gussets, access holes in
// the shell and their reinforcing, from the open loading file into the project-wide workbook; with
// isPlm false the assembly, section, flange and gusset readers read the pole analysis output of
// TorvixC into the report workbook instead. ReadPoleGeometryTbl reads the pole geometry of the
// analysis output only. True when read or empty, false after an error they showed.
#pragma once

#include "table_reader.h"

class frmPelmora;

bool ReadPoleGeometryTbl(frmPelmora& win);
bool ReadPoleAssemblyTbl(frmPelmora& win, bool isPlm);
bool ReadPoleSectionTbl(frmPelmora& win, bool isPlm);
bool ReadPoleFlangesTbl(frmPelmora& win, bool isPlm);
bool ReadFlangeGussetsTbl(frmPelmora& win, bool isPlm);
bool ReadAcHoleInShellTbl(frmPelmora& win);
bool ReadHoleReinforcTbl(frmPelmora& win);

namespace loader {

// The assembly has its own record in the analysis output, with the computed base elevation
// (column 2) beside the one given (column 8) and the threads as a 32-bit integer.
extern const TableDecl kPoleAssemblyTable;
extern const TableDecl kPoleAssemblyOutputTable;
extern const TableDecl kPoleSectionsTable;
extern const TableDecl kPoleFlangesTable;
extern const TableDecl kFlangeGussetsTable;
extern const TableDecl kHoleInShellTable;
extern const TableDecl kHoleReinforcingTable;
// The pole geometry output under this standard: elevation rows, property rows and section rows,
// each with its own cells and its own row of column kinds; "POLE_GEOMETRY" under "U".
TableDecl PoleGeometryTable(std::string_view standard);

}  // namespace loader
