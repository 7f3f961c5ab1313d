// The temporary sections table of the export: the lattice geometry split into sections of about
// 6.096 m, one row each, held as single-precision values while the export runs.
#pragma once

#include "prompter.h"
#include "workbook.h"

#include <cstdint>

namespace modExportToTsTower {

// Adds the empty table as the workbook's last sheet: 0, or -1 after the error message.
std::int16_t CreateMastGeomSect(Workbook& book, Prompter& prompter);
// Fills it from "LATTICE PANEL GEOMETRY"; a failing row ends the fill with the error message.
void BreakMastGeomToSect(Workbook& book, Prompter& prompter);
void DeleteMastGeomSect(Workbook& book);

}  // namespace modExportToTsTower
