// "LINEAR PROJECTED AREA", "DISCRETE PROJECTED AREA" and the ladder pair ("LADDER GEOMETRY
// OFFSET", "LADDER GEOMETRY"), by the project-table row loop.
#pragma once

#include "row_loop.h"

namespace save {

void WriteProjectedAreaTables(const SaveRun& run);
void WriteLadderTables(const SaveRun& run);

}  // namespace save
