// The tower loads section of a RISA Tower input: antennas, mounts and other discrete loads given by
// their projected areas and weights, made into discrete appurtenances with projected-area records.
#pragma once

#include "material_matching.h"

#include <string>

namespace modReadRisaInput {

inline constexpr const char* kTowerLoadsFailure = "Error : can't parse data from the TowerLoads section: ";

// Five projected-area records of one load, one per ice case; the id they share, which follows the
// last id in use. A failure is reported in the standard message and gives the last id added, or 0.
int16_t AddAntennaCaAa(MaterialMatching& m, float length, const IceCases& weights, const IceCases& frontAreas,
                       const IceCases& sideAreas, const std::string& comment);

// Appends the loads to colDiscreteApp, as many rows as the load count says; a failure ends the
// section with its line in importErrors, the loads made before it staying.
void ReadTowerLoadsSection(WorkCopy& file, MaterialMatching& m, std::string& importErrors);

}  // namespace modReadRisaInput
