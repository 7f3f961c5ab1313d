// The IS 875 (Part 3) risk coefficient k1 by basic wind speed zone and class of structure.
#pragma once

#include <cstdint>

#include "prompter.h"

namespace General {

// Zone positions 0..5 (33, 39, 44, 47, 50, 55 m/s), class positions 0..3 (mean probable design
// life 50, 5, 25, 100 years), as the project dialog lists them. A position outside the table shows
// the standard error message and gives 0.
double CalcISRiskCoeeff(int16_t zone, int16_t structureClass, Prompter& prompter);

}  // namespace General
