// The three sections of a save that the driver hands to SaveSteps, in the file's table order:
// the antenna tables of the newer standards, the structure tables (site, lattice geometry,
// materials and connections) and the appurtenance tables between the outriggers and the
// resistances. A program's SaveSteps calls these.
#pragma once

#include "save_steps.h"

namespace save {

void WriteAntennaSection(const SaveRun& run, SaveState& state);
// A pole of standard "H" its hill table; a lattice tower its site tables (the tower location
// when writesTowerLocation), lattice geometry, materials and connections.
void WriteStructureSection(const SaveRun& run, SaveState& state, bool writesTowerLocation);
void WriteAppurtenanceSection(const SaveRun& run, SaveState& state);

}  // namespace save
