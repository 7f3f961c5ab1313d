#include "ladrix/file_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace ladrix::file_calls {

namespace {

std::atomic<int64_t> calls{0};
std::atomic<int64_t> failing{0};
std::atomic<int> failError{0};
std::atomic<int> lastError{0};

// The call's answer, its error kept when it failed.
template <class R> R noted(R result) {
  if (result < 0) lastError = errno;
  return result;
}

// Counts the call; true when it is the one to fail, errno then set.
bool injectedFailure() {
  const int64_t n = ++calls;
  if (failing.load() == 0 || n != failing.load()) return false;
  errno = failError.load();
  return true;
}

ssize_t writeAll(int fd, const void* data, size_t n, int64_t at) {
  if (injectedFailure()) return -1;
  const auto* src = static_cast<const char*>(data);
  size_t done = 0;
  while (done < n) {
    const ssize_t put = ::pwrite(fd, src + done, n - done, static_cast<off_t>(at + static_cast<int64_t>(done)));
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return -1;
    if (put == 0) {
      errno = ENOSPC;  // a write that makes no progress: nothing more fits
      return -1;
    }
    done += static_cast<size_t>(put);
  }
  return static_cast<ssize_t>(done);
}

int closeFd(int fd) {
  if (injectedFailure()) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return ::close(fd);
}

}  // namespace

ssize_t WriteAll(int fd, const void* data, size_t n, int64_t at) { return noted(writeAll(fd, data, n, at)); }

int Truncate(int fd, int64_t size) { return noted(injectedFailure() ? -1 : ::ftruncate(fd, static_cast<off_t>(size))); }

int Sync(int fd) { return noted(injectedFailure() ? -1 : ::fsync(fd)); }

int Close(int fd) { return noted(closeFd(fd)); }

int Rename(const char* from, const char* to) { return noted(injectedFailure() ? -1 : std::rename(from, to)); }

int SyncPath(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return noted(-1);
  if (Sync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return Close(fd);
}

void FailCall(int64_t n, int error) {
  failError = error;
  failing = n;
  calls = 0;
}

int64_t Calls() { return calls.load(); }

int TakeLastError() { return lastError.exchange(0); }

}  // namespace ladrix::file_calls
