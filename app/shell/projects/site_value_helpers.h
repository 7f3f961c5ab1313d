// The helpers of the site values: unit conversion of the county values and the number parser
// with a default.
#pragma once

#include <string_view>

namespace General {

// Converts between "I" and "M" (first letter, any case) in place: the four speeds mph <-> m/s
// (0.44704), the three lengths in <-> mm (25.3807). A value of -1 or less is a missing value and
// stays; equal systems or another target change nothing.
void ConvertSiteDataUnits(std::string_view fromUnits, std::string_view toUnits, float& speed1, float& speed2,
                          float& speed3, float& speed4, float& length1, float& length2, float& length3);

// The text as a single, or the default when it is not a number.
float ParseSingleOrDefault(std::string_view text, float defaultValue);

}  // namespace General
