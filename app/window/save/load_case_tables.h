// The tables of one load case in the order the loading file holds them, and the fill of a loading
// file's empty load-case tables from the project-wide tables.
#pragma once

#include "save_steps.h"

#include <cstdint>

class frmPelmora;
class Workbook;

namespace save {

// Load case n from its workbook: the wind-loading record, print suppression, extra loadings,
// exposure factors, member tables and supporting building, supports, displacements and
// restraints, special factors. The static load case of a project save (the last one, titled
// "&STATIC&") gets the record of constants and whatever tables the project-wide workbook holds.
void WriteLoadCaseTables(const SaveRun& run, SaveState& state, std::int32_t n, Workbook& book);

}  // namespace save

// Every empty table of every load case (sheets from 2 on) that the project-wide workbook holds
// with data receives that table; a copied "EXTRA LOADINGS" points every load at the load case's
// wind azimuth, a copied wind exposure table brings the project-wide exposure choices. The driver
// puts the load cases and choices back after the write.
void FillEmptyLCTblsFromGen(frmPelmora& win);
