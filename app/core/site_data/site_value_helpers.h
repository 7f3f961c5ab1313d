// The helpers of the site values: unit conversion of the county values and the number parser
// with a default.
#pragma once

#include "site_units.h"

#include <string_view>

namespace General {

// The text as a single, or the default when it is not a number.
float ParseSingleOrDefault(std::string_view text, float defaultValue);

}  // namespace General
