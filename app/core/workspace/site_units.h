// The county (site) values of a project between metric and imperial units.
#pragma once

#include <string_view>

namespace General {

// Converts between "I" and "M" (first letter, any case) in place: the four wind speeds mph <-> m/s
// (0.44704), the three ice and frost lengths in <-> mm (25.3807). A value of -1 or less is a missing
// value and stays; equal systems or another target change nothing.
void ConvertSiteDataUnits(std::string_view from, std::string_view to, float& V_max, float& V_min, float& Vi_max,
                          float& Vi_min, float& depth, float& Ti_max, float& Ti_min);

}  // namespace General
