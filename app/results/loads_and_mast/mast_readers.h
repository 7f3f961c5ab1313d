// The report readers of the self-supporting mast's analysis output, over the open mast output
// reader (SelrixC): the member properties into bvRepTbls, load case n's displacements, antenna
// rotations, member forces and foundation loads into its report workbook, and the maxima over all
// load cases into the workbook of load case maxLc (the load cases' count + 1). Each is true when
// it ran to its end, also for a table without rows (then its sheet is left alone); after an error
// it tells the error's description + " (" + the table's title + ")" and gives false, the rows
// appended before it staying. A row the sheet does not take is passed over.
#pragma once

#include "reader_engine.h"

#include <cstdint>

class frmPelmora;

namespace mast_report {

// Traps no error: one reaches the report fill, which stops.
bool ReadMemberPropertiesTbl(frmPelmora& win);

bool ReadMastDisplacemntTbl(frmPelmora& win, std::int32_t n, const loads_report::RowShading& shade);
bool ReadAntennaRotTbl(frmPelmora& win, std::int32_t n, const loads_report::RowShading& shade);
// Member kind k: 1 legs, 2 diagonals, 3 horizontals, 4 horizontal bracing, the tables of a
// four-legged tower being their " 4LEG" kin; unshaded. Any other kind gives false and does nothing.
bool ReadMastForcesTbl(frmPelmora& win, std::int32_t k, std::int32_t n);
bool ReadIndivFoundationLoadsTbl(frmPelmora& win, std::int32_t n, const loads_report::RowShading& shade);
bool ReadTotalFoundationLoadsTbl(frmPelmora& win, std::int32_t n, const loads_report::RowShading& shade);

bool ReadMaxMastDisplacemntTbl(frmPelmora& win, std::int32_t maxLc, const loads_report::RowShading& shade);
bool ReadMaxAntennaRotationMSTTbl(frmPelmora& win, std::int32_t maxLc, const loads_report::RowShading& shade);
bool ReadMaxTenMastMembTbl(frmPelmora& win, std::int32_t maxLc, const loads_report::RowShading& shade);
bool ReadMaxCompMastMembTbl(frmPelmora& win, std::int32_t maxLc, const loads_report::RowShading& shade);
// Member kind k as for the forces; any other kind gives true and does nothing.
bool ReadMSTMaxForceResistRatioTbl(frmPelmora& win, std::int32_t maxLc, std::int32_t k,
                                   const loads_report::RowShading& shade);
bool ReadMaxIndivFoundationLoadTbl(frmPelmora& win, std::int32_t maxLc, const loads_report::RowShading& shade);
bool ReadMaxTotalFoundationLoadTbl(frmPelmora& win, std::int32_t maxLc, const loads_report::RowShading& shade);

}  // namespace mast_report
