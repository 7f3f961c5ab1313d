#include "fixed_pattern_text.h"
#include "scaled_rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace VB::detail {

namespace {

constexpr int kMostDecimals = 4;
constexpr int kMostWhole = 20;

// The magnitude's `significant` digits R (10^(significant-1) <= R < 10^significant) and their
// number of decimals, or false outside the range.
bool significantDigits(double magnitude, int significant, std::uint64_t& digits, int& decimals) {
  if (!(magnitude >= 1e-5 && magnitude < 1e15)) return false;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);  // the sign bit is clear
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int s = 1075 - biased;  // within 3 to 69 over the range
  // The decimal exponent x from the binary one (log10 2 ~ 78913/2^18), off by one at most and
  // kept within the range's -5 to 14.
  int x = std::clamp(((biased - 1023) * 78913) >> 18, -5, 14);
  for (int tries = 0;; ++tries) {
    decimals = significant - 1 - x;
    if (decimals < 0 || decimals > 19 || tries > 3) return false;
    digits = ScaledRounded<unsigned __int128>(m, s, decimals);
    if (digits >= kPow10[significant]) {
      ++x;
    } else if (digits < kPow10[significant - 1]) {
      --x;
    } else {
      return true;
    }
  }
}

}  // namespace

std::optional<std::string> FixedPatternText(double value, int significant, const PlainPattern& pattern) {
  const int k = pattern.decimals;
  if (k > kMostDecimals || pattern.minWhole > kMostWhole || std::isnan(value)) return std::nullopt;
  std::uint64_t scaled = 0;  // the value times 10^k, rounded
  if (value != 0) {
    std::uint64_t digits = 0;
    int decimals = 0;
    if (!significantDigits(std::fabs(value), significant, digits, decimals)) return std::nullopt;
    if (decimals > k) {
      const std::uint64_t unit = kPow10[decimals - k];
      scaled = digits / unit + (digits % unit >= unit / 2 ? 1 : 0);
    } else {
      scaled = digits * kPow10[k - decimals];
    }
  }
  // Written right to left into a buffer that holds the longest text: a sign, 20 whole digits or
  // the pattern's zeros, the point and the decimals.
  char text[1 + kMostWhole + 1 + kMostDecimals];
  char* at = std::end(text);
  if (pattern.point) {
    for (int i = 0; i < k; ++i, scaled /= 10) *--at = static_cast<char>('0' + scaled % 10);
    *--at = '.';
  } else {
    scaled /= kPow10[k];
  }
  const char* const wholeEnd = at;
  for (; scaled > 0; scaled /= 10) *--at = static_cast<char>('0' + scaled % 10);
  while (wholeEnd - at < pattern.minWhole) *--at = '0';
  if (value < 0) *--at = '-';
  return std::string(at, std::end(text));
}

}  // namespace VB::detail
