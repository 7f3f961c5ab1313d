// "ANTENNAS OFFSET", "ANTENNA MOUNTS OFFSET", "ANTENNAS", "ANTENNA MOUNTS" (the newer standards)
// and "SHROUDS", by the module row loop. Each OFFSET table has its own offset pair: its polar
// twin is emptied after it was written when that OFFSET table had rows.
#pragma once

#include "save_steps.h"

namespace save {

// The four antenna tables; the polar rows carry the group ids of state.externalMounts.
void WriteAntennaTables(const SaveRun& run, const SaveState& state);
void WriteShroudTable(const SaveRun& run);

}  // namespace save
