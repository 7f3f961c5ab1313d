/*
 * Replaces a file by swapping names, with one object holding the new file for its lifetime. The
 * constructor settles the real target and leaves an empty, closed file beside it. The content then
 * arrives through CommitBytes, or from a caller writing to the written() path and calling Commit
 * itself. Failures travel as ReplaceError with the errno value, which NotSavedError maps to a
 * Basic error number.
 */
#include "file_replacement.h"

#include "file_test.h"
#include "ladrix/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string systemText(int error) { return std::generic_category().message(error); }

[[noreturn]] void fail(int error, const std::string& reason) { throw ReplaceError(error, reason); }

// The end of a chain of links; the path itself when it is none.
fs::path linkEnd(const fs::path& target) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
  const fs::path end = fs::weakly_canonical(target, ec);
  if (ec) fail(ec.value(), "the link " + platform::FromPath(target) + " cannot be followed (" + ec.message() + ")");
  return end;
}

// A write-protected file: no write bit at all (which binds even the administrator), or none for us.
bool readOnly(const fs::path& file, const struct stat& st) {
  return (st.st_mode & 0222) == 0 || ::access(file.c_str(), W_OK) != 0;
}

}  // namespace

std::string WriteFailureText(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return "the disk is full (" + systemText(error) + ")";
    case EACCES:
    case EPERM: return "no permission to write there (" + systemText(error) + ")";
    case EROFS: return "the disk is read-only (" + systemText(error) + ")";
    case EIO: return "the disk reported an error (" + systemText(error) + ")";
    default: return systemText(error);
  }
}

VB::Error NotSavedError(std::string_view what, const fs::path& file, const ReplaceError& e) {
  int number = 75;
  switch (e.error()) {
    case ENOSPC:
    case EDQUOT: number = 61; break;
    case EACCES:
    case EPERM:
    case EROFS: number = 70; break;
    case ENOENT:
    case ENOTDIR: number = 76; break;
    case EIO: number = 57; break;
    default: break;
  }
  return VB::Error(number, std::string(what) + " " + platform::FromPath(file) + " was not saved: " + e.what());
}

FileReplacement::FileReplacement(const fs::path& target, std::string_view suffix) : target_(linkEnd(target)) {
  // A stat that fails for whatever reason counts as no target yet. A missing folder therefore
  // shows up at the open below as ENOENT, which NotSavedError reports as 76.
  struct stat st {};
  const bool exists = ::stat(target_.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) fail(EINVAL, platform::FromPath(target_) + " is not a regular file");
  // A rename asks for rights on the folder, not on the file it replaces, so without this test a
  // write-protected file would be overwritten.
  if (exists && readOnly(target_, st)) fail(EACCES, "the file " + platform::FromPath(target_) + " is read-only");
  written_ = target_.native() + std::string(suffix);

  struct stat left {};
  // lstat sees a link as a link, so one left under this name fails the regular-file test instead
  // of being judged by what it points to.
  if (::lstat(written_.c_str(), &left) == 0) {
    // Only a file of this user's own can be a leftover of an earlier run; another user's is theirs.
    if (!S_ISREG(left.st_mode) || left.st_uid != ::geteuid())
      fail(EEXIST, platform::FromPath(written_) + " stands in the way of the new file");
    ::unlink(written_.c_str());
  }
  const int fd = ::open(written_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    written_.clear();
    fail(error, "no new file can be made beside " + platform::FromPath(target_) + ": " + WriteFailureText(error));
  }
  // The mask drops the file type: 0100640 becomes 0640. Unlike the mode given to open, fchmod is
  // not cut down by the umask.
  if (exists) ::fchmod(fd, st.st_mode & 07777);  // the new file keeps the old one's mode
  ::close(fd);
}

FileReplacement::~FileReplacement() {
  if (!committed_ && !written_.empty()) ::unlink(written_.c_str());
}

void FileReplacement::CommitBytes(std::string_view bytes) {
  namespace calls = ladrix::file_calls;
  const int fd = ::open(written_.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    fail(error, WriteFailureText(error));
  }
  // Holds the first failure, since the close that follows may change errno.
  int error = 0;
  if (calls::WriteAll(fd, bytes.data(), bytes.size(), 0) < 0) error = errno;
  // The close is made in either case; its failure counts only when the write went through.
  if (calls::Close(fd) != 0 && error == 0) error = errno;
  if (error != 0) fail(error, WriteFailureText(error));
  Commit();
}

void FileReplacement::Commit() {
  namespace calls = ladrix::file_calls;
  // Reads errno before building any text, so it must be called straight after the failing call.
  auto failed = [] {
    const int error = errno;
    fail(error, WriteFailureText(error));
  };
  // Syncing comes before the rename, or a crash could leave the target's name on incomplete bytes.
  if (calls::SyncPath(written_.c_str()) != 0) failed();
  if (calls::Rename(written_.c_str(), target_.c_str()) != 0) failed();
  committed_ = true;
  // A bare name such as "a.txt" has no parent path, so the current folder is synced.
  const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
  calls::SyncPath(folder.c_str());
}

}  // namespace platform
