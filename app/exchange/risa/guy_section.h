// The guy section of a RISA Tower input: each guy level's cables to their anchors, its torque arm
// as an outrigger, and its pull-off shape on the horizontals of the section ending at the level.
#pragma once

#include "material_matching.h"

#include <string>

namespace modReadRisaInput {

inline constexpr const char* kGuyFailure = "Error : can't parse data from the Guy section: ";
inline constexpr const char* kCandelabraNote = "Note : There is Candelabra on the tower that has not been imported.";

// Appends three or six guys a level to colGuyGeometry and a level's torque arm to colOutrigger;
// a failure, or a record count beyond the records of the file, ends the section with its line in
// importErrors, what was made before it staying.
void ReadGuySection(WorkCopy& file, MaterialMatching& m, std::string& importErrors);

}  // namespace modReadRisaInput
