#include "plain_numbers.h"

#include <charconv>
#include <iterator>

namespace {

// The powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kExactIntegers = std::uint64_t{1} << 53;

}  // namespace

namespace General {

bool ReadPlainWhole(std::string_view text, int16_t& value) {
  if (text.empty() || text.size() > 5) return false;
  int v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > 32767) return false;
  value = static_cast<int16_t>(v);
  return true;
}

bool ReadPlainDecimal(std::string_view text, double& value) {
  const bool negative = !text.empty() && text.front() == '-';
  bool digits = false, point = false, exact = true;
  std::uint64_t whole = 0;  // the digits without the point
  size_t decimals = 0;
  for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      decimals += point;
      if (whole >= kExactIntegers / 10) exact = false;
      whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  // Digits and a power of ten that are both exact divide to the correctly rounded value, which is
  // what from_chars gives too.
  if (exact && whole < kExactIntegers && decimals < std::size(kExactPowersOfTen)) {
    const double magnitude = static_cast<double>(whole) / kExactPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
  }
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

}  // namespace General
