// "Analyze Tower" for every tower kind, and for a self-supporting tower carrying guys the guyed
// pre-run whose guy forces at the mast become extra concentrated loads of the tower's load cases.
#pragma once

#include "run_host.h"

#include <array>
#include <cstdint>
#include <vector>

class Workbook;

// One guy force at the mast as a concentrated load, in the order of a loading-file row: elevation,
// attachment radius, attachment azimuth, direction (180 or 270), horizontal force, vertical force,
// 0, 0.
using GuyConcLoad = std::array<float, 8>;

// One load case's guy loads; at most 100.
struct GuyConcLoadSet {
  std::vector<GuyConcLoad> Loads;
};

// GuyLoadingRecs: the guy loads of the last guyed pre-run by load case number (slot 0 unused);
// the loading-file writer adds them to every loading file until the store is emptied.
std::vector<GuyConcLoadSet>& GuyLoadingRecs();

// The guy-forces row of the guyed-mast output that the loads are made of.
struct GuyForceAtMast {
  float Elevation, Azimuth, ForceX, ForceY, Vertical;
};

// Adds the loads of one guy-forces row found at a GUY GEOMETRY row of that attachment radius and
// azimuth. A 101st load is error 9.
void AddGuyLoads(GuyConcLoadSet& set, const GuyForceAtMast& row, float radius, float azimuth);

// The first live (neither empty nor ignored) GUY GEOMETRY row whose column 1 is within 0.1 of the
// elevation and column 2 within 0.01 of the azimuth; 0 when none. Sheet 0: no such table.
std::int32_t FindGuyGeometryRow(Workbook& book, std::int32_t sheet, double elevation, double azimuth);

namespace General {

// The "Analyze Tower" command: the tower's analysis, first as a guyed mast when a self-supporting
// tower has a live guy. TempShift as for RunAnalysisProgram.
bool RunAnalysis(frmPelmora& win, RunContext& run, bool LoadsFirst, float TempShift = 0);

}  // namespace General
