// The number-text test and the whole-and-fraction split of a value, shared by the libraries and
// the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace CommonFunctions {

// An optional sign, then digits with at most one decimal point, at least one digit or a point
// that is not alone.
bool isDecimalText(std::string_view text);

// A value's magnitude as a whole part (toward zero) and a fraction of the denominator, rounded
// with halves away from zero and reduced; a fraction that rounds up to a whole is carried into
// the whole part (numerator 0).
struct FractionParts {
  bool negative = false;
  int32_t whole = 0;
  int32_t numerator = 0;
  int32_t denominator = 1;
};

// Nothing when the value's text is not a decimal number text or does not fit.
std::optional<FractionParts> SplitFraction(std::string_view valueText, int32_t denominator);

}  // namespace CommonFunctions
