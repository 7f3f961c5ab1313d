#pragma once
// The physical floors the benchmarks are set beside: a file's bytes taken by read() into a buffer
// sized before the clock starts, and the same bytes given to write() over an existing file of their
// size. Neither streams nor copies stand between the program and the system, so a ratio against
// them is against what the machine must do at least.

#include "time_ratio.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bench {

// A buffer as large as the file, made before the timed loop.
inline std::string readyBufferFor(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  return std::string(ec ? 0 : static_cast<std::size_t>(size), '\0');
}

// The file's bytes read into ready (sized by readyBufferFor); the count read, -1 on a failure.
inline std::int64_t readInto(const std::filesystem::path& file, std::string& ready) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  std::size_t done = 0;
  while (done < ready.size()) {
    const ssize_t n = ::read(fd, ready.data() + done, ready.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return static_cast<std::int64_t>(done);
}

namespace detail {
inline bool writeAll(int fd, std::string_view bytes) {
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return ::close(fd) == 0 && done == bytes.size();
}
}  // namespace detail

// The file made, or replaced, with the bytes: before a timed loop writes them over it, or a file a
// benchmark reads. False on a failure.
inline bool readyFile(const std::filesystem::path& file, std::string_view bytes) {
  return detail::writeAll(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644), bytes);
}

// The bytes written over the file in place (made by readyFile beforehand, of their size), as a save
// over an existing file of the same size does: a truncation would cost the floor the freeing and
// the allocation of the file's blocks and flatter every writer beside it. False on a failure.
inline bool writeBytes(const std::filesystem::path& file, std::string_view bytes) {
  return detail::writeAll(::open(file.c_str(), O_WRONLY | O_CLOEXEC), bytes);
}

// Several files, each with a buffer as large as it: the floor of a reader of all of them.
class ReadyFiles {
public:
  void add(const std::filesystem::path& file) { files_.emplace_back(file, readyBufferFor(file)); }
  // Every file's bytes read into its buffer; their total, -1 when one could not be read whole.
  std::int64_t readAll() {
    std::int64_t total = 0;
    for (auto& [file, ready] : files_) {
      const std::int64_t n = readInto(file, ready);
      if (n != static_cast<std::int64_t>(ready.size())) return -1;
      total += n;
    }
    return total;
  }
  std::int64_t bytes() const {
    std::int64_t total = 0;
    for (const auto& f : files_) total += static_cast<std::int64_t>(f.second.size());
    return total;
  }

private:
  std::vector<std::pair<std::filesystem::path, std::string>> files_;
};

// The loop of reading the files' bytes under name (the baseline of that name at the state's
// argument), measured in their bytes.
inline void ReadFilesBytes(benchmark::State& state, ReadyFiles& files, const std::string& name) {
  std::int64_t total = 0;
  timeBesideBaseline(state, name, name, static_cast<double>(files.bytes()), [&] {
    total = files.readAll();
    benchmark::DoNotOptimize(total);
  });
  if (total < 0) state.SkipWithError("a file could not be read");
  state.SetBytesProcessed(state.iterations() * files.bytes());
  state.counters["bytes"] = static_cast<double>(files.bytes());
}

// The loop of reading the file's bytes, each iteration; the work of the reader beside it. Under a
// name, its time is also kept as the baseline of that name at the state's argument
// (setBaselineCounters), measured in the file's bytes.
inline void ReadFileBytes(benchmark::State& state, const std::filesystem::path& file, const std::string& name = {}) {
  std::string ready = readyBufferFor(file);
  std::int64_t size = 0;
  const Stopwatch clock;
  for (auto _ : state) {
    size = readInto(file, ready);
    benchmark::DoNotOptimize(ready.data());
  }
  if (size < 0) state.SkipWithError("the file could not be read");
  state.SetBytesProcessed(state.iterations() * size);
  if (!name.empty()) setBaselineCounters(state, name, name, static_cast<double>(size), clock);
  state.counters["bytes"] = static_cast<double>(size);
}

}  // namespace bench
