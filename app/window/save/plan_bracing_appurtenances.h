// The members of the plan bracings of an inspection lattice tower's loading file, appended to the
// other-mountings table as discrete appurtenances after its own rows.
#pragma once

#include "row_loop.h"

namespace modCreatePlmFile {

// For each used PLAN BRACING row, the members its type's configuration gives (read from the
// save's program folder), each as one other-mounting row carrying -9000 minus the sheet row.
// Materials are the absolute values of columns 5 to 10; the writes' answers are not looked at.
void CreatePlmF_DAs_For_PlanBracing(const save::SaveRun& run);

}  // namespace modCreatePlmFile
