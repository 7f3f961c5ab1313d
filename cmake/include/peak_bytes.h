#pragma once
// The resident memory a piece of work needs at its peak, above what the process held before it:
// the kernel's high-water mark of resident memory is reset (clear_refs "5"), the work runs, and the
// mark is read back. Freed memory the allocator still holds is handed back first, or a run after
// others would find its memory already resident. -1 where the kernel offers neither. For tests and
// benchmarks that bound a reader's memory by its input (link PeakBytes).

#include <malloc.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace peak {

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

}  // namespace peak
