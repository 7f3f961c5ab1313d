// The result readers of the guyed-mast and pole analysis output (TorvixC) for the mast tables, the
// forces and their maxima over all load cases: each copies one table of the open output into its
// report sheet (project-wide into bvRepTbls, per load case lc into the load case's report workbook,
// maxima into the workbook of the maxima pseudo load case maxLC). True unless an error ended the
// read, which the reader has told with the table's title.
#pragma once

#include "result_reader_frame.h"

#include <cstdint>

class frmPelmora;

namespace guyed_report {

// The mast loading's two tables, for its rows from other sources.
extern const ResultTable kTvqMastLoadingTable;

// Per load case.
bool ReadMastLoadingTVQTbl(frmPelmora& win, std::int32_t lc);
bool ReadGuyDisplacementsTbl(frmPelmora& win, std::int32_t lc);
bool ReadLegLoadsTbl(frmPelmora& win, std::int32_t lc);
bool ReadFaceShearsTbl(frmPelmora& win, std::int32_t lc);
bool ReadAntennaRotationTbl(frmPelmora& win, std::int32_t lc);
bool ReadGuyForcesAtMastTbl(frmPelmora& win, std::int32_t lc);
bool ReadGuyForcesAtAnchorTbl(frmPelmora& win, std::int32_t lc);
bool ReadAnchorLoadsTbl(frmPelmora& win, std::int32_t lc);
// isWind: the pole rows with respect to the wind direction; the title follows the tower type.
bool ReadMastDeformationsTbl(frmPelmora& win, std::int32_t lc, bool isWind);
bool ReadInternalMastForcesTbl(frmPelmora& win, std::int32_t lc, bool isWind);

// Project-wide.
bool ReadMastDataTbl(frmPelmora& win);
// "GUY MATERIAL PROPERTIES", then "TVQ GUY GEOMETRY" from the same records.
bool ReadGuyMaterialPropTbl(frmPelmora& win);

// Maxima over all load cases.
bool ReadMaxMastDeformationsTbl(frmPelmora& win, std::int32_t maxLC, bool isPole);
bool ReadMaxPoleDeformationsWindTbl(frmPelmora& win, std::int32_t maxLC);
bool ReadMaxAntennaRotationTbl(frmPelmora& win, std::int32_t maxLC);
bool ReadMaxInternalMastForcesTbl(frmPelmora& win, std::int32_t maxLC, bool isWind);
bool ReadMaxGuyForcesAtMastTbl(frmPelmora& win, std::int32_t maxLC);
bool ReadMaxGuyForcesAtAnchorTbl(frmPelmora& win, std::int32_t maxLC);
bool ReadMaxAnchorLoadsTbl(frmPelmora& win, std::int32_t maxLC);
bool ReadMaxLegLoadsFaceShersTbl(frmPelmora& win, std::int32_t maxLC);
bool ReadMaxResistRatioTbl(frmPelmora& win, std::int32_t maxLC);

}  // namespace guyed_report
