#include "instance_lock.h"

#include "file_test.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string lockErrorText(int error) { return std::generic_category().message(error); }

// Why the folder may not hold the lock; empty when it may. others: the rights no one but the owner
// may have.
std::string unfitFolder(const fs::path& folder, mode_t others) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return platform::FromPath(folder) + " cannot be reached (" + lockErrorText(errno) + ")";
  if (!S_ISDIR(st.st_mode)) return platform::FromPath(folder) + " is not a folder";
  if (st.st_uid != ::geteuid()) return platform::FromPath(folder) + " belongs to another user (uid " + std::to_string(st.st_uid) + ")";
  if ((st.st_mode & others) != 0) return platform::FromPath(folder) + " is open to other users";
  return {};
}

}  // namespace

std::optional<fs::path> InstanceLockFolder(const char* runtimeDir, const fs::path& userFolder, std::string& why) {
  why.clear();
  std::string runtimeWhy;
  if (runtimeDir && *runtimeDir && fs::path(runtimeDir).is_absolute()) {
    runtimeWhy = unfitFolder(runtimeDir, 077);
    if (runtimeWhy.empty()) return fs::path(runtimeDir);
  }
  if (!userFolder.empty()) {
    const std::string userWhy = unfitFolder(userFolder, 022);
    if (userWhy.empty()) return userFolder;
    why = runtimeWhy.empty() ? userWhy : runtimeWhy + ", and " + userWhy;
  } else {
    why = runtimeWhy.empty() ? "no folder of the user's own is known" : runtimeWhy;
  }
  return std::nullopt;
}

InstanceLock::InstanceLock(fs::path file) : file_(std::move(file)) {
  // Never through a link, and never waiting on a pipe someone put there.
  fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    const int error = errno;
    reason_ = error == ELOOP    ? "the lock " + platform::FromPath(file_) + " is a link"
              : error == EISDIR ? "the lock " + platform::FromPath(file_) + " is a folder"
                                : "the lock " + platform::FromPath(file_) + " cannot be opened (" + lockErrorText(error) + ")";
    return;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    reason_ = "the lock " + platform::FromPath(file_) + " cannot be read (" + lockErrorText(errno) + ")";
  } else if (!S_ISREG(st.st_mode)) {
    reason_ = "the lock " + platform::FromPath(file_) + " is not a regular file";
  } else if (st.st_uid != ::geteuid()) {
    // Made by another user: holding it would let that user decide whether this program starts.
    reason_ = "the lock " + platform::FromPath(file_) + " belongs to another user (uid " + std::to_string(st.st_uid) + ")";
  } else if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Ours;
    return;
  } else if (errno == EWOULDBLOCK) {
    state_ = State::Held;
    reason_ = "the lock " + platform::FromPath(file_) + " is held by another process";
  } else {
    reason_ = "the lock " + platform::FromPath(file_) + " cannot be taken (" + lockErrorText(errno) + ")";
  }
  ::close(fd_);
  fd_ = -1;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);  // the flock goes with the descriptor
}

}  // namespace platform
