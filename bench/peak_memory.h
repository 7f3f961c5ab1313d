#pragma once
// The peak memory of a benchmark's work as its counters (peak_bytes.h measures it).

#include "peak_bytes.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

using peak::peakBytesOf;

// The counters peak_MB and peak_ratio: one more run's peak, and that beside the bytes of the file and
// of its log together.
template <class Work> void setPeakCounters(benchmark::State& state, int64_t fileAndLogBytes, Work&& work) {
  const int64_t peak = peakBytesOf(work);
  if (peak < 0) return;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_ratio"] = static_cast<double>(peak) / static_cast<double>(fileAndLogBytes);
}

}  // namespace bench
