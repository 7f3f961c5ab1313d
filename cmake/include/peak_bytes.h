#pragma once
// The resident memory a piece of work needs at its peak, above what the process held before it:
// the kernel's high-water mark of resident memory is reset (clear_refs "5"), the work runs, and the
// mark is read back. Freed memory the allocator still holds is handed back first, or a run after
// others would find its memory already resident. -1 where the kernel offers neither, or under the
// address sanitizer. For tests and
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

// Under the address sanitizer resident memory holds its shadow and the blocks' red zones as well:
// what the work needs cannot be told from it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kResidentMemoryTells = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kResidentMemoryTells = false;
#else
inline constexpr bool kResidentMemoryTells = true;
#endif
#else
inline constexpr bool kResidentMemoryTells = true;
#endif

template <class Work> int64_t peakBytesOf(Work&& work) {
  if (!kResidentMemoryTells) {
    work();
    return -1;
  }
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const int64_t before = statusBytes("VmRSS:");
  work();
  const int64_t peak = statusBytes("VmHWM:");
  return before < 0 || peak < 0 ? -1 : peak - before;
}

}  // namespace peak
