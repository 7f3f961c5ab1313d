// The microwave parabolic antennas (dishes) and the passive reflectors, each an offset pair
// written by the project-table row loop.
#pragma once

#include "row_loop.h"

#include <string>

namespace save {

// The antenna type as the file holds it: trimmed, then blank-padded or cut to six characters.
std::string DishType(const std::string& cell);

void WriteDishAndReflectorTables(const SaveRun& run);

}  // namespace save
