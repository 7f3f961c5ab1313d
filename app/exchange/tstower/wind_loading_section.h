// The wind load cases of a TsTower import: one per wind direction without ice, then one per
// direction with ice, from the design code, the directions, the load factors and the wind and
// ice values of the file.
#pragma once

#include "import_input.h"
#include "tstower_import.h"

#include <string>
#include <string_view>

namespace modImportTsTowerFile {

// The design code of the file's two code numbers; "C" for a pair it has none for.
std::string_view DesignCodeOf(double first, double second);

// The three sections must follow each other in this order: project control data, user defined
// factors, design standard data. A step of 0 or less gives the first direction alone.
void WindLoadings(TsTowerInput& file, TsTowerImport& import, std::string& errors);

}  // namespace modImportTsTowerFile
