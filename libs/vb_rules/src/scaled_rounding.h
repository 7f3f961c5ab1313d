// Exact decimal scaling of a binary value m·2^-s, shared by the fixed-form number writers.
#pragma once

#include <cstdint>

namespace VB::detail {

inline constexpr std::uint64_t kPow10[] = {1ull,
                                           10ull,
                                           100ull,
                                           1000ull,
                                           10000ull,
                                           100000ull,
                                           1000000ull,
                                           10000000ull,
                                           100000000ull,
                                           1000000000ull,
                                           10000000000ull,
                                           100000000000ull,
                                           1000000000000ull,
                                           10000000000000ull,
                                           100000000000000ull,
                                           1000000000000000ull,
                                           10000000000000000ull,
                                           100000000000000000ull,
                                           1000000000000000000ull,
                                           10000000000000000000ull};

// m·2^-s times 10^k rounded to a whole number, halves to even, as the digit writers round the
// exact binary value, worked in the whole-number type Wide, which must hold m·10^k (a Single's
// m < 2^24 with k <= 11 and s <= 63 fit 64 bits; a Double's m < 2^53 with k <= 19 and s <= 69
// take 128); the result must fit 64 bits.
template <class Wide>
std::uint64_t ScaledRounded(std::uint64_t m, int s, int k) {
  const Wide n = static_cast<Wide>(m) * kPow10[k];
  const Wide q = n >> s;
  const Wide rest = n & ((static_cast<Wide>(1) << s) - 1);
  const Wide half = static_cast<Wide>(1) << (s - 1);
  return static_cast<std::uint64_t>(q + ((rest > half || (rest == half && (q & 1))) ? 1 : 0));
}

}  // namespace VB::detail
