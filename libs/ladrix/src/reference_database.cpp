/*
 * Reads whole reference files into memory, either into a caller's string or as a held copy with
 * its descriptor left open. A successful read also keeps the name asked for and the file's status;
 * holds compares both with the present state, so a caller can tell whether the copy still serves.
 * reset drops the copy, and read begins with it, so a failed read leaves nothing held.
 */
#include "ladrix/reference_database.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace ladrix {

namespace {

// A regular file's bytes from an open descriptor, and its status as it was read.
bool readAll(int fd, std::string& bytes, struct stat& st) {
  bytes.clear();
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;  // the file became shorter: what was read is the file
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  return true;
}

}  // namespace

bool ReferenceDatabase::readWhole(const std::string& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool read = readAll(fd, bytes, st);
  ::close(fd);
  return read;
}

bool ReferenceDatabase::read(const std::string& from, const std::string& path) {
  reset();
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0 || !readAll(fd_, bytes_, read_)) {
    reset();
    return false;
  }
  from_ = from;
  return true;
}

// The open descriptor stays with the file first read, so one deleted or replaced by a rename shows
// up as having no links left.
bool ReferenceDatabase::holds(const std::string& from) const {
  struct stat now {};
  return fd_ >= 0 && from == from_ && ::fstat(fd_, &now) == 0 && now.st_nlink > 0 && now.st_size == read_.st_size &&
         now.st_mtim.tv_sec == read_.st_mtim.tv_sec && now.st_mtim.tv_nsec == read_.st_mtim.tv_nsec;
}

void ReferenceDatabase::reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  bytes_.clear();
  from_.clear();
}

}  // namespace ladrix
