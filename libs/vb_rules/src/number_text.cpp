/*
 * Tests a text for plain decimal form and splits such a value into sign, whole part and reduced
 * fraction.
 */
#include "number_text.h"

#include "vb_rules.h"

#include <cmath>
#include <numeric>

namespace CommonFunctions {

bool isDecimalText(std::string_view text) {
  if (VB::Like(text, "[+-]*")) text.remove_prefix(1);
  return !text.empty() && text != "." && !VB::Like(text, "*.*.*") &&
         !VB::Like(text, "*[!0-9.]*");
}

std::optional<FractionParts> SplitFraction(std::string_view valueText, int32_t denominator) {
  if (!isDecimalText(valueText)) return std::nullopt;
  try {
    const double v = VB::CDbl(valueText);
    const double magnitude = std::fabs(v);
    FractionParts parts{v < 0, VB::CLng(VB::Fix(magnitude)), 0, denominator};
    parts.numerator = static_cast<int32_t>(
        VB::Val(VB::Format((magnitude - parts.whole) * denominator, "0")));  // halves go up
    // 2.97 in eighths leaves 0.97 * 8 = 7.76, written as "8"; that equals the denominator, so the
    // result is 3 with numerator 0.
    if (parts.numerator == denominator) {
      parts.numerator = 0;
      ++parts.whole;
    }
    if (parts.numerator != 0) {
      const int32_t g = std::gcd(parts.numerator, parts.denominator);
      parts.numerator /= g;
      parts.denominator /= g;
    }
    return parts;
  } catch (const VB::Error&) {
    // A whole part beyond 32 bits ends here, through the error 6 of CLng.
    return std::nullopt;
  }
}

}  // namespace CommonFunctions
