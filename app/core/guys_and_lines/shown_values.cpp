#include "shown_values.h"

#include "vb_rules.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<double, 10> kPowersOfTen{1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

double shownByText(double value, std::string_view pattern) { return VB::Val(VB::Format(value, pattern)); }

}  // namespace

// Format rounds the 15-digit text of the value; for a single below 1e9 that text lies too close to
// the single (5e-15 of it) to cross a rounding half, which lies at least 3e-12 of it away. A single
// times 10^4 needs 24 + 10 bits, so the product is exact and so is its rounding; the rounded count of
// ten-thousandths divided by 10^4 is the double nearest to the decimal text, as Val reads it.
double ShownAtDecimals(float stored, std::string_view pattern, int decimals) {
  const double value = stored;
  if (!std::isfinite(value)) return 0;
  if (decimals < 0 || decimals > 4 || std::fabs(value) >= 1e9) return shownByText(value, pattern);
  const double scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
  const double count = std::round(value * scale);
  if (count == 0) return value < 0 ? -0.0 : 0.0;  // Format writes "-0.0000" for a small negative
  return count / scale;
}

// The same for 4 significant digits from 1e-6 up to 1e4: the single times 10^n (n at most 9, 5^9
// needing 21 bits) is exact, and a rounding half lies at least 3e-14 of the single away from it.
double ShownAtFourDigits(float stored, std::string_view pattern) {
  const double value = stored;
  if (!std::isfinite(value)) return 0;
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return 0;
  if (magnitude < 1e-6 || magnitude >= 1e4) return shownByText(value, pattern);
  // The power that brings the magnitude to four digits before the point, found by the exact products
  // themselves (cheaper than a logarithm, and never one off).
  std::size_t n = 0;
  double scaled = magnitude;
  while (scaled < 1e3 && n < 9) scaled = magnitude * kPowersOfTen[++n];
  if (scaled < 1e3 || scaled >= 1e4) return shownByText(value, pattern);
  return std::copysign(std::round(scaled) / kPowersOfTen[n], value);
}
