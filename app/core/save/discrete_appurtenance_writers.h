// "DISCRETE APPURTENANCES OFFSET", the outrigger members of an inspection project's loading file,
// and the two passes over "DISCRETE APPURTENANCES": table selector 1 with end and centre points
// (and, in pass 1, the members of the external-mount lists), selector 2 as entered.
#pragma once

#include "save_steps.h"

namespace save {

void WriteDiscreteAppurtenanceTables(const SaveRun& run, const SaveState& state);

}  // namespace save
