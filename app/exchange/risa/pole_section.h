// The pole section of a RISA Tower input: the base plate and the pole's sections, from the
// bottom up, made into the joints and sections of a tubular pole.
#pragma once

#include "material_matching.h"

#include <string>

namespace modReadRisaInput {

inline constexpr const char* kPoleFailure = "Error : can't parse data from the Pole section: ";

// Appends one joint and one section per record to colPoleAssembly and colPoleSections, each
// section with a material type of its own; a failure ends the section with its line in
// importErrors, the joints and sections made before it staying.
void ReadAntennaPoleSection(WorkCopy& file, MaterialMatching& m, std::string& importErrors);

}  // namespace modReadRisaInput
