#include "single_text.h"
#include "scaled_rounding.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace VB::detail {

std::optional<std::string> FixedSingleText(float value) {
  if (!std::isfinite(value) || value == 0) return std::nullopt;
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  if (biased == 0) return std::nullopt;  // subnormal: far below the fixed range
  // |value| = m·2^-s with the 24-bit m; 2^24 and more (no fraction) is left to the formatter.
  const std::uint64_t m = (bits & 0x7FFFFF) | 0x800000;
  const int s = 150 - biased;
  if (s <= 0 || s > 63) return std::nullopt;
  // Seven digits R = round(|value|·10^(6-x)) with 10^6 <= R < 10^7 give the decimal exponent x;
  // the estimate from the binary exponent (log10 2 ~ 78913/2^18) is off by one at most.
  int x = ((23 - s) * 78913) >> 18;
  std::uint64_t digits = 0;
  for (int tries = 0;; ++tries) {
    if (x < -5 || x > 6 || tries > 3) return std::nullopt;
    digits = ScaledRounded<std::uint64_t>(m, s, 6 - x);
    if (digits >= kPow10[7]) {
      ++x;
    } else if (digits < kPow10[6]) {
      --x;
    } else {
      break;
    }
  }
  // %G writes the fixed form for exponents -4 to 6, with 6 - x decimals and no trailing zeros.
  if (x < -4) return std::nullopt;
  char text[16];
  char* at = text;
  if (value < 0) *at++ = '-';
  char seven[7];
  for (int i = 6; i >= 0; --i, digits /= 10) seven[i] = static_cast<char>('0' + digits % 10);
  int last = 6;
  while (last > x && seven[last] == '0') --last;  // trailing zeros of the fraction go
  if (x < 0) {
    *at++ = '0';
    *at++ = '.';
    for (int i = -1; i > x; --i) *at++ = '0';
    for (int i = 0; i <= last; ++i) *at++ = seven[i];
  } else {
    for (int i = 0; i <= x; ++i) *at++ = seven[i];
    if (last > x) {
      *at++ = '.';
      for (int i = x + 1; i <= last; ++i) *at++ = seven[i];
    }
  }
  return std::string(text, at);
}

}  // namespace VB::detail
