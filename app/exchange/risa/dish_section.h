// The dish section of a RISA Tower input: microwave dishes placed on the structure by face and
// offsets.
#pragma once

#include "material_matching.h"

#include <string>

namespace modReadRisaInput {

inline constexpr const char* kDishFailure = "Error : can't parse data from the Dish section: ";
inline constexpr const char* kUnknownAntennaType = "Error : unknown antenna type: ";

// Appends a dish per record to colMicrowave, but for a record whose description begins with "*"
// and one of an unknown type (reported in importErrors); a failure ends the section with its line
// in importErrors, the dishes made before it staying.
void ReadDishSection(WorkCopy& file, MaterialMatching& m, std::string& importErrors);

// A dish's pointing: the adjustment turned from the azimuth it stands at, within 0 to 360.
float DishPointing(float adjustment, float azimuth);

}  // namespace modReadRisaInput
