#include "plain_numbers.h"

#include <charconv>

namespace {

// The powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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
  const char* at = text.data();
  const char* const end = at + text.size();
  const bool negative = at != end && *at == '-';
  at += negative;
  std::uint64_t whole = 0;  // the digits without the point; past 19 of them it wraps, unused
  auto digitsFrom = [&] {
    const char* const from = at;
    for (; at != end && *at >= '0' && *at <= '9'; ++at) whole = whole * 10 + static_cast<std::uint64_t>(*at - '0');
    return static_cast<size_t>(at - from);
  };
  size_t digits = digitsFrom();
  size_t decimals = 0;
  if (at != end && *at == '.') {
    ++at;
    decimals = digitsFrom();
    digits += decimals;
  }
  if (at != end || digits == 0) return false;
  // Up to 15 digits and a power of ten, both exact, divide to the correctly rounded value, which
  // is what from_chars gives too.
  if (digits <= 15) {
    const double magnitude = static_cast<double>(whole) / kExactPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
  }
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

}  // namespace General
