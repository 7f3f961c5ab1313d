#include "site_value_helpers.h"

#include "vb_rules.h"

#include <cfloat>
#include <cmath>

namespace General {

// Tested before it is converted: the dialog's boxes are mostly empty, and an empty box is no
// failure to recover from.
float ParseSingleOrDefault(std::string_view text, float defaultValue) {
  if (!VB::IsNumeric(text)) return defaultValue;
  const double value = VB::CDbl(text);
  if (std::isnan(value) || std::fabs(value) > FLT_MAX) return defaultValue;  // beyond a single
  return static_cast<float>(value);
}

}  // namespace General
