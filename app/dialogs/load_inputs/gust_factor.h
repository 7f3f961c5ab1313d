// The gust effect factor of a tower by its design standard, tower type and height, which the
// project window fills in when the user chooses the standard's gust factor in the load factors.
#pragma once

#include "prompter.h"

#include <cstdint>
#include <string>

namespace modGustFactor {

// Height in feet, or metres when the units code is exactly "M"; standards "G" and "H" (TIA-222)
// and "C12" and "C18" (CSA S37) have a factor, every other code 0. The factor is rounded to two
// decimals, halves to even. A failure shows the standard message and gives 0.
float CalcGustFactor(Prompter& prompter, std::string& standard, std::string& units,
                     std::int16_t& towerType, float& height);

}  // namespace modGustFactor
