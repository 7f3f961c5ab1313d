#pragma once
// A benchmark's time on a larger input beside its time on the 1x one, for the benchmarks whose
// argument is the input's factor: linear work keeps the ratio near the factor.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <ctime>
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

// Seconds of wall clock and of processor time (the process's, every thread) of a timed stretch: the
// wall clock counts the waits for the file system and for a loaded machine, the processor time only
// the work.
struct Elapsed {
  double wall = 0;
  double cpu = 0;
};

inline double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Started at its making; elapsed() is the time since, per iteration of the state's loop.
class Stopwatch {
public:
  Elapsed elapsed() const {
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count(), processCpuSeconds() - cpu_};
  }
  Elapsed perIteration(const benchmark::State& state) const {
    const auto n = static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
    const Elapsed e = elapsed();
    return {e.wall / n, e.cpu / n};
  }

private:
  std::chrono::steady_clock::time_point wall_ = std::chrono::steady_clock::now();
  double cpu_ = processCpuSeconds();
};

// The counters wall_ms and cpu_ms of one iteration.
inline void setTimeCounters(benchmark::State& state, Elapsed perIteration) {
  state.counters["wall_ms"] = 1e3 * perIteration.wall;
  state.counters["cpu_ms"] = 1e3 * perIteration.cpu;
}

// The most a linear run may take beside the 1x run, as a multiple of the factor (20 for 16x).
inline constexpr double kLinearTimeSlack = 1.25;

// Records the run's time per iteration (stopwatch started before its loop) under name and its factor
// (state.range(0)); after the 1x run, the counters time_vs_1x and cpu_vs_1x (this run's wall and
// processor time beside the 1x run's), linear_limit_vs_1x and growth_exponent (of the processor
// time: log(time ratio) / log(factor), 1 for linear work).
inline void setTimeRatioCounters(benchmark::State& state, const std::string& name, const Stopwatch& clock) {
  static std::map<std::pair<std::string, int64_t>, Elapsed> perIteration;
  if (state.iterations() == 0) return;
  const int64_t factor = state.range(0);
  const Elapsed run = clock.perIteration(state);
  setTimeCounters(state, run);
  perIteration[{name, factor}] = run;
  const auto one = perIteration.find({name, 1});
  if (factor <= 1 || one == perIteration.end() || one->second.wall <= 0 || one->second.cpu <= 0) return;
  state.counters["time_vs_1x"] = run.wall / one->second.wall;
  state.counters["cpu_vs_1x"] = run.cpu / one->second.cpu;
  state.counters["linear_limit_vs_1x"] = kLinearTimeSlack * static_cast<double>(factor);
  state.counters["growth_exponent"] = std::log(run.cpu / one->second.cpu) / std::log(static_cast<double>(factor));
}

// Times of the runs of one benchmark executable, by the work's name and its size argument
// (state.range(0)), with a measure of the input (its bytes or cells).
struct RunTime {
  Elapsed time;
  double measure = 0;
};
inline std::map<std::pair<std::string, int64_t>, RunTime>& runTimes() {
  static std::map<std::pair<std::string, int64_t>, RunTime> times;
  return times;
}

// Records the run's time per iteration (stopwatch started before its loop) under name, and sets the
// counters vs_baseline and vs_baseline_cpu (this wall and processor time beside the baseline's, a
// run registered before it at the same argument) and, beside the run of the name at its smallest
// argument, growth_exponent and growth_exponent_cpu: log(time ratio) / log(measure ratio), 1 for
// linear work.
inline void setBaselineCounters(benchmark::State& state, const std::string& name, const std::string& baseline,
                                double measure, const Stopwatch& clock) {
  if (state.iterations() == 0) return;
  const int64_t size = state.range(0);
  const Elapsed run = clock.perIteration(state);
  setTimeCounters(state, run);
  auto& times = runTimes();
  times[{name, size}] = {run, measure};
  if (const auto base = times.find({baseline, size}); base != times.end() && base->second.time.wall > 0) {
    state.counters["vs_baseline"] = run.wall / base->second.time.wall;
    if (base->second.time.cpu > 0) state.counters["vs_baseline_cpu"] = run.cpu / base->second.time.cpu;
  }
  const auto first = times.lower_bound({name, std::numeric_limits<int64_t>::min()});
  if (first == times.end() || first->first.first != name || first->first.second == size) return;
  const RunTime& small = first->second;
  if (small.measure <= 0 || measure <= small.measure) return;
  const double sizes = std::log(measure / small.measure);
  if (small.time.wall > 0) state.counters["growth_exponent"] = std::log(run.wall / small.time.wall) / sizes;
  if (small.time.cpu > 0 && run.cpu > 0)
    state.counters["growth_exponent_cpu"] = std::log(run.cpu / small.time.cpu) / sizes;
}

// Runs work as the state's loop and records it under name beside the baseline's run at the same
// argument, measured in measure (setBaselineCounters).
template <class Work>
void timeBesideBaseline(benchmark::State& state, const std::string& name, const std::string& baseline, double measure,
                        Work&& work) {
  const Stopwatch clock;
  for (auto _ : state) work();
  setBaselineCounters(state, name, baseline, measure, clock);
}

// Times a benchmark without arguments. The run that only does a floor's work (registered before
// the others) sets the time that the later runs of that floor are reported beside, as the counters
// time_vs_bytes (wall clock) and cpu_vs_bytes (processor time).
inline Elapsed& floorTime(const std::string& floor) {
  static std::map<std::string, Elapsed> times;
  return times[floor];
}
template <class Work>
void timedBesideBytes(benchmark::State& state, bool bytesOnly, Work&& work, const std::string& floor = "read") {
  Elapsed& bytes = floorTime(floor);
  const Stopwatch clock;
  for (auto _ : state) work();
  const Elapsed run = clock.perIteration(state);
  setTimeCounters(state, run);
  if (bytesOnly) {
    bytes = run;
    return;
  }
  if (bytes.wall > 0) state.counters["time_vs_bytes"] = run.wall / bytes.wall;
  if (bytes.cpu > 0) state.counters["cpu_vs_bytes"] = run.cpu / bytes.cpu;
}

}  // namespace bench
