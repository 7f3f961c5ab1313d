#pragma once
// A benchmark's time on a larger input beside its time on the 1x one, for the benchmarks whose
// argument is the input's factor: linear work keeps the ratio near the factor.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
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

// Times of the runs of one benchmark executable, by the work's name and its size argument
// (state.range(0)), with a measure of the input (its bytes or cells).
struct RunTime {
  double seconds = 0;
  double measure = 0;
};
inline std::map<std::pair<std::string, int64_t>, RunTime>& runTimes() {
  static std::map<std::pair<std::string, int64_t>, RunTime> times;
  return times;
}

// Records the run's time per iteration under name, and sets the counters vs_baseline (this time
// beside the baseline's, a run registered before it at the same argument) and, beside the run of
// the name at its smallest argument, growth_exponent: log(time ratio) / log(measure ratio), 1 for
// linear work.
inline void setBaselineCounters(benchmark::State& state, const std::string& name, const std::string& baseline,
                                double measure, std::chrono::steady_clock::duration elapsed) {
  if (state.iterations() == 0) return;
  const int64_t size = state.range(0);
  const double seconds = std::chrono::duration<double>(elapsed).count() / static_cast<double>(state.iterations());
  auto& times = runTimes();
  times[{name, size}] = {seconds, measure};
  if (const auto base = times.find({baseline, size}); base != times.end() && base->second.seconds > 0)
    state.counters["vs_baseline"] = seconds / base->second.seconds;
  const auto first = times.lower_bound({name, std::numeric_limits<int64_t>::min()});
  if (first == times.end() || first->first.first != name || first->first.second == size) return;
  const RunTime& small = first->second;
  if (small.seconds > 0 && small.measure > 0 && measure > small.measure)
    state.counters["growth_exponent"] = std::log(seconds / small.seconds) / std::log(measure / small.measure);
}

// Times a benchmark without arguments. The run that only reads the input's bytes (registered before
// the others) sets the time that the later runs are reported beside, as the counter time_vs_bytes.
inline double& bytesOnlySeconds() {
  static double seconds = 0;  // one for the executable, whichever work is timed
  return seconds;
}
template <class Work>
void timedBesideBytes(benchmark::State& state, bool bytesOnly, Work&& work) {
  double& bytesSeconds = bytesOnlySeconds();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) work();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                         static_cast<double>(state.iterations());
  if (bytesOnly)
    bytesSeconds = seconds;
  else if (bytesSeconds > 0)
    state.counters["time_vs_bytes"] = seconds / bytesSeconds;
}

}  // namespace bench
