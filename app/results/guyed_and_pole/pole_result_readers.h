// The result readers of the pole analysis output's own tables (TorvixC): shell stresses, loads onto
// the foundation, flange, weld and bolt tables and the extreme fibre stresses in lap splices, per
// load case lc and as maxima over all load cases into the workbook of lc (the maxima pseudo load
// case for a maximum). True unless an error ended the read, which the reader has told with the
// table's title.
#pragma once

#include <cstdint>

class frmPelmora;

namespace guyed_report {

// isRatio: the stress ratios in place of the stresses.
bool ReadShellStressesTbl(frmPelmora& win, std::int32_t lc, bool isRatio);
bool ReadMaxShellStressTbl(frmPelmora& win, std::int32_t maxLC, bool isRatio);
// isWind: with respect to the wind direction in place of NORTH-EAST-DOWN.
bool ReadPoleFoundationTbl(frmPelmora& win, std::int32_t lc, bool isWind);
bool ReadMaxPoleFoundationTbl(frmPelmora& win, std::int32_t maxLC, bool isWind);
// isMaximum: the maxima over all load cases into the workbook of lc.
bool ReadFlangeStressTbl(frmPelmora& win, std::int32_t lc, bool isMaximum);
bool ReadFlangeWeldStressTbl(frmPelmora& win, std::int32_t lc, bool isMaximum);
bool ReadFlangeBoltForcesTbl(frmPelmora& win, std::int32_t lc, bool isMaximum);
bool ReadExtremeFibreStressTbl(frmPelmora& win, std::int32_t lc, bool isMaximum);

}  // namespace guyed_report
