#pragma once
// A benchmark's time on a larger input beside its time on the 1x one, for the benchmarks whose
// argument is the input's factor: linear work keeps the ratio near the factor.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <map>
#include <string>
#include <utility>

namespace bench {

// Freed memory stays with the allocator for the next run, at every size alike. By default glibc
// hands blocks of a few MB back to the system after each run and faults them in again in the next,
// which on some virtual machines costs more per page than the reading itself, and only the runs
// above some hundred KB pay it. False where the allocator refuses.
inline bool keepFreedMemory() {
  static const bool kept = mallopt(M_MMAP_THRESHOLD, 32 << 20) != 0 && mallopt(M_TRIM_THRESHOLD, 1 << 30) != 0;
  return kept;
}

// The most a linear run may take beside the 1x run, as a multiple of the factor (20 for 16x).
inline constexpr double kLinearTimeSlack = 1.25;

// Records the run's time per iteration under name and its factor (state.range(0)); after the 1x run,
// the counters time_vs_1x (this run's time beside the 1x run's) and linear_limit_vs_1x.
inline void setTimeRatioCounters(benchmark::State& state, const std::string& name,
                                 std::chrono::steady_clock::duration elapsed) {
  static std::map<std::pair<std::string, int64_t>, double> perIteration;
  if (state.iterations() == 0) return;
  const int64_t factor = state.range(0);
  const double seconds = std::chrono::duration<double>(elapsed).count() / static_cast<double>(state.iterations());
  perIteration[{name, factor}] = seconds;
  const auto one = perIteration.find({name, 1});
  if (factor <= 1 || one == perIteration.end() || one->second <= 0) return;
  state.counters["time_vs_1x"] = seconds / one->second;
  state.counters["linear_limit_vs_1x"] = kLinearTimeSlack * static_cast<double>(factor);
}

}  // namespace bench
