#pragma once
// The resident memory a piece of work needs at its peak, above what the process held before it:
// the kernel's high-water mark of resident memory is reset (clear_refs "5"), the work runs, and the
// mark is read back. Freed memory the allocator still holds is handed back first, or a run after
// others would find its memory already resident. -1 where the kernel offers neither.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace bench {

// A "VmRSS:"-style line of /proc/self/status, in bytes; -1 when absent.
inline int64_t statusBytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, key.size(), key) == 0) return std::stoll(line.substr(key.size())) * 1024;  // kB
  return -1;
}

template <class Work> int64_t peakBytesOf(Work&& work) {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const int64_t before = statusBytes("VmRSS:");
  work();
  const int64_t peak = statusBytes("VmHWM:");
  return before < 0 || peak < 0 ? -1 : peak - before;
}

// The counters peak_MB and peak_ratio: one more run's peak, and that beside the bytes of the file and
// of its log together.
template <class Work> void setPeakCounters(benchmark::State& state, int64_t fileAndLogBytes, Work&& work) {
  const int64_t peak = peakBytesOf(work);
  if (peak < 0) return;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_ratio"] = static_cast<double>(peak) / static_cast<double>(fileAndLogBytes);
}

}  // namespace bench
