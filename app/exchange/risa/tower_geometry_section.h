// The tower geometry section of a RISA Tower input: runs of equal tower sections, from the top
// down, made into the lattice panels of the model with their member material types.
#pragma once

#include "material_matching.h"

#include <string>

namespace modReadRisaInput {

inline constexpr const char* kTowerGeometryFailure = "Error : can't parse data from the TowerGeometry section: ";
inline constexpr const char* kUnsupportedPanel = "Error : unsupported material type ";

// Appends the panels to colMastGeometry and colMastMaterials; a failure ends the section with
// its line in importErrors, the panels made before it staying.
void ReadTowerGeometrySection(WorkCopy& file, MaterialMatching& m, std::string& importErrors);

}  // namespace modReadRisaInput
