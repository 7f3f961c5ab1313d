// "Analyze Tower" for every tower kind, and for a self-supporting tower carrying guys the guyed
// pre-run whose guy forces at the mast become extra concentrated loads of the tower's load cases.
#pragma once

#include "guy_loads.h"
#include "run_host.h"

#include <array>
#include <cstdint>
#include <vector>

class Workbook;

// The guy loads of the last guyed pre-run go into the window's GuyLoadingRecs by load case (an
// entry in the order of a loading-file row: elevation, attachment radius, attachment azimuth,
// direction 180 or 270, horizontal force, vertical force, 0, 0); the loading-file writer adds
// them to the loading files until the store is emptied.

// The guy-forces row of the guyed-mast output that the loads are made of.
struct GuyForceAtMast {
  float Elevation, Azimuth, ForceX, ForceY, Vertical;
};

// Adds the loads of one guy-forces row found at a GUY GEOMETRY row of that attachment radius and
// azimuth. A load beyond kMaxGuyConcLoads is error 9.
void AddGuyLoads(GuyConcLoadSet& set, const GuyForceAtMast& row, float radius, float azimuth);


namespace General {

// The "Analyze Tower" command: the tower's analysis, first as a guyed mast when a self-supporting
// tower has a live guy. TempShift as for RunAnalysisProgram.
bool RunAnalysis(frmPelmora& win, RunContext& run, bool LoadsFirst, float TempShift = 0);

// The programs of such a run looked for (RequireAnalysisPrograms); a missing one is told as the
// run's failure. Whether they are all there.
bool AnalysisProgramsFound(const frmPelmora& win, RunContext& run, bool LoadsFirst);

}  // namespace General
