// Files that no reader may wait on or read without end, for the tests of the readers that refuse
// them: a named pipe that nobody writes, a sparse file of any size that takes no disk, and a file
// that is there but may not be read.
#pragma once

#include <fcntl.h>

#include "file_test.h"
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace platform_test {

// A named pipe that nobody writes: a reader that opens it to wait for a writer would wait for
// good. Should one still wait after a few seconds, the pipe's writing end is opened and closed, so
// that the reader ends and the test fails instead of hanging.
class UnwrittenPipe {
public:
  explicit UnwrittenPipe(std::filesystem::path path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0644) != 0) throw std::runtime_error("no pipe at " + platform::FromPath(path_));
    watch_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      if (ended_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
      waitedOn_ = true;
      while (!done_) {
        // Opened without blocking, the writing end opens only while a reader has the pipe open.
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
        ended_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; });
      }
    });
  }
  ~UnwrittenPipe() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_all();
    watch_.join();
    std::error_code ec;
    std::filesystem::remove(path_, ec);
  }
  UnwrittenPipe(const UnwrittenPipe&) = delete;
  UnwrittenPipe& operator=(const UnwrittenPipe&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // True once a reader had to be freed: it waited on the pipe rather than refusing it.
  bool waitedOn() {
    std::lock_guard lock(mutex_);
    return waitedOn_;
  }

private:
  std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false, waitedOn_ = false;
  std::thread watch_;
};

// A file of that size holding no data: its blocks are never written, so it takes no disk.
inline void MakeSparseFile(const std::filesystem::path& path, std::uintmax_t size) {
  std::ofstream{path, std::ios::binary};
  std::filesystem::resize_file(path, size);
}

// A file at `path` that this user may not open for reading: the file itself with no rights or, for
// root, whom rights do not stop, a link there to a kernel setting that may only be written. False
// when there is none.
inline bool MakeUnreadableFile(const std::filesystem::path& path) {
  const auto refused = [&path] {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    return fd < 0 && errno == EACCES;
  };
  std::ofstream{path} << "kept from the reader";
  std::filesystem::permissions(path, std::filesystem::perms::none);
  if (refused()) return true;
  std::filesystem::remove(path);
  std::error_code ec;
  std::filesystem::create_symlink("/proc/sys/vm/compact_memory", path, ec);
  return !ec && refused();
}

}  // namespace platform_test
