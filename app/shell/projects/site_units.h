// The county (site) values of a project between metric and imperial units.
#pragma once

#include <string_view>

namespace General {

// The four wind speeds between m/s and mph (0.44704) and the three ice values between mm and
// inches (25.3807): imperial to metric multiplies, metric to imperial divides. Values of -1 or
// less are markers and stay; equal unit letters change nothing.
void ConvertSiteDataUnits(std::string_view from, std::string_view to, float& V_max, float& V_min, float& Vi_max,
                          float& Vi_min, float& depth, float& Ti_max, float& Ti_min);

}  // namespace General
