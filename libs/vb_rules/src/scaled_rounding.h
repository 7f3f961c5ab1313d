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
// exact binary value. m < 2^53, k <= 19 and 1 <= s <= 69 keep it within 128 bits; the result
// must fit 64 bits.
inline std::uint64_t ScaledRounded(std::uint64_t m, int s, int k) {
  const unsigned __int128 n = static_cast<unsigned __int128>(m) * kPow10[k];
  const unsigned __int128 q = n >> s;
  const unsigned __int128 rest = n & ((static_cast<unsigned __int128>(1) << s) - 1);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (s - 1);
  return static_cast<std::uint64_t>(q + ((rest > half || (rest == half && (q & 1))) ? 1 : 0));
}

}  // namespace VB::detail
