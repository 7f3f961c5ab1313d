// For the tests that bound a reader by the bytes it reads: a long input made of one piece, and what
// one reading costs, its time and the resident memory it needs at its peak.
#pragma once

#include "peak_bytes.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace fixtures {

// As many whole pieces as bytes holds.
inline std::string repeatedTo(std::string_view piece, size_t bytes) {
  std::string s;
  while (s.size() + piece.size() <= bytes) s += piece;
  return s;
}

struct ReadingCost {
  double seconds = 0;
  int64_t peakBytes = -1;  // -1 where the kernel cannot tell
};

// The work runs twice, timed the first time and measured the second, so that the code paged in by a
// first call is not taken for the reading's memory; it starts afresh each time.
template <class Work> ReadingCost costOf(Work&& work) {
  ReadingCost cost;
  const auto start = std::chrono::steady_clock::now();
  work();
  cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cost.peakBytes = peak::peakBytesOf(work);
  return cost;
}

}  // namespace fixtures
