#include "ladrix/trace_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace ladrix {

TraceLog::~TraceLog() { close(); }

bool TraceLog::open(const std::string& path) {
  close();
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

void TraceLog::flush() {
  size_t done = 0;
  while (fd_ >= 0 && done < buf_.size()) {
    const ssize_t put = ::write(fd_, buf_.data() + done, buf_.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      ::close(fd_);
      fd_ = -1;
    } else {
      done += static_cast<size_t>(put);
    }
  }
  buf_.clear();
}

void TraceLog::close() {
  flush();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace ladrix
