// Format's text of a value under a plain pattern ("0.00", "#0.0", "0") in the range where whole
// numbers hold its digits exactly, without the general digit writer.
#pragma once

#include <optional>
#include <string>

namespace VB::detail {

// A one-section pattern of '#' then '0' placeholders, a point maybe and '0' decimals.
struct PlainPattern {
  int minWhole = 0;   // the '0' placeholders of the whole part: its least number of digits
  bool point = false;
  int decimals = 0;
};

// The value rounded first to `significant` digits (halves to even, from its exact binary value)
// and then to the pattern's decimals (halves away from zero), written under the pattern; nothing
// for a value outside 1E-5 to 1E+15 (zero aside) or for more than four decimals
// or twenty whole-number zeros.
std::optional<std::string> FixedPatternText(double value, int significant, const PlainPattern& pattern);

}  // namespace VB::detail
