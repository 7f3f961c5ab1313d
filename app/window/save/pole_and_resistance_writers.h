// The six pole tables of a pole project (module table row loops) and the resistance tables
// (project-table row loops: the lattice pair, or the pole table).
#pragma once

#include "row_loop.h"

namespace modCreatePlmFile {

// Each runs the module row loop over its sheet; failures leave as save::WriterError.
std::int32_t WritePoleSectionsTbl(const save::SaveRun& run);
std::int32_t WritePoleAssemblyTbl(const save::SaveRun& run);
std::int32_t WritePoleFlangesTbl(const save::SaveRun& run);
std::int32_t WriteFlangeGussetsTbl(const save::SaveRun& run);
std::int32_t WriteHoleInShellTbl(const save::SaveRun& run);
std::int32_t WriteHoleReinforcingTbl(const save::SaveRun& run);

}  // namespace modCreatePlmFile

namespace save {

// The six pole tables in their order: "POLE SECTIONS" first, since the library checks the section
// names of the assembly and hole rows against it. One progress step after each.
void WritePoleTables(const SaveRun& run);
// Lattice towers: "FACTORED LEG AND FACE SHEAR RESISTANCE", "FACTORED MEMBER RESISTANCES";
// poles (tower type 3): "POLE RESISTANCES". Numbers only, in column order.
void WriteResistanceTables(const SaveRun& run);

}  // namespace save
