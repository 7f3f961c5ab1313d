// The sheets of the report view's workbooks, made from the window's table definitions of one
// report kind before the result readers fill them: the project-wide report tables and those of
// one load case (one per torsion-resistor level for the guyed-mast tables that have them).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class frmPelmora;

// The most torsion-resistor levels a report holds per-level sheets for.
constexpr std::int32_t kMaxTorsionResistorLevels = 20;

// The elevations of the open guyed-mast output's torsion-resistor levels as the output stores
// them; none when the output cannot tell them, or holds more levels than a report has room for
// (TooMany).
struct TorsionResistorLevels {
  std::vector<float> Elevations;
  bool TooMany = false;
};
TorsionResistorLevels ReadTorsionResistorLevels();

// Unless isAddToMast, bvRepTbls becomes a new workbook. Every definition after the first of
// report kind reptype that is not per load case gets its sheet (unless isAddToMast finds it
// already there), without the comments column. A failure shows the standard message; the sheets
// made before it stay.
void AddInputTblsToLoadsRep(frmPelmora& win, std::int32_t reptype, std::string_view standard,
                            std::int16_t twrtype, std::string_view units, bool isAddToMast);

// Unless isAddToMast, the report workbooks are made to number LCnum, the last of them new (the
// report grid shows it for load case 1). Every per-load-case definition of report kind reptype
// from "WIND LOADING" on gets its sheet in load case LCnum's report workbook, one per
// torsion-resistor level of the open guyed-mast output for the per-level ones, unless a sheet of
// that name is there already; the workbook then shows its first table. An output with more
// levels than kMaxTorsionResistorLevels is told and gets no per-level sheets. Errors reach the
// caller.
void AddLoadCaseToLoadsRep(frmPelmora& win, std::int32_t reptype, std::int16_t LCnum,
                           std::string_view standard, std::int16_t twrtype, std::string_view units,
                           bool isAddToMast);
