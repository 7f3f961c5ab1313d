#include "whole_file.h"

#include "file_test.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "vb_rules.h"

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// The descriptor closed with its reader, however it ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Up to `size` bytes at `into`; the bytes read, 0 at the end, -1 on a failure.
ssize_t readSome(int fd, char* into, std::size_t size) {
  ssize_t got;
  do got = ::read(fd, into, size);
  while (got < 0 && errno == EINTR);
  return got;
}

// Why a file that is there could not be opened or read, in the system's words.
std::string unreadable(int error) { return "cannot be read: " + std::string(std::strerror(error)); }
// Why a file did not open: nothing when it is not there.
std::string unopened(int error) { return error == ENOENT || error == ENOTDIR ? std::string() : unreadable(error); }

// Error `number` for the file: "File not found" without a reason, else the reason after its name.
[[noreturn]] void throwRefused(const std::filesystem::path& file, int number, const std::string& refusal) {
  if (refusal.empty()) throw VB::Error(number);
  throw VB::Error(number, "The file " + platform::FromPath(file.filename()) + " " + refusal);
}

std::string tooLarge(const FileKind& kind) {
  return "is larger than any " + std::string(kind.name) + " file (" + std::to_string(kind.largest >> 20) + " MB)";
}

}  // namespace

WholeFile ReadWholeFile(const std::filesystem::path& file, const FileKind& kind) {
  // Not blocking: a named pipe would wait for a writer before the check below could refuse it.
  const Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (in.fd < 0) return {std::nullopt, unopened(errno)};
  struct stat st {};
  if (::fstat(in.fd, &st) != 0) return {std::nullopt, unreadable(errno)};
  if (!S_ISREG(st.st_mode)) return {std::nullopt, "is not a regular file"};
  if (static_cast<std::uintmax_t>(st.st_size) > kind.largest) return {std::nullopt, tooLarge(kind)};
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t got = readSome(in.fd, bytes.data() + done, bytes.size() - done);
    if (got < 0) return {std::nullopt, unreadable(errno)};
    if (got == 0) {
      bytes.resize(done);  // the file was cut meanwhile
      break;
    }
    done += static_cast<std::size_t>(got);
  }
  // What the file holds beyond its size: one that grew meanwhile, or one that tells none.
  char more[1 << 16];
  for (ssize_t got; (got = readSome(in.fd, more, sizeof more)) != 0;) {
    if (got < 0) return {std::nullopt, unreadable(errno)};
    if (bytes.size() + static_cast<std::size_t>(got) > kind.largest) return {std::nullopt, tooLarge(kind)};
    bytes.append(more, static_cast<std::size_t>(got));
  }
  return {std::move(bytes), {}};
}

std::string WholeFileBytes(const std::filesystem::path& file, const FileKind& kind, int unreadable) {
  WholeFile read = ReadWholeFile(file, kind);
  if (read.bytes) return std::move(*read.bytes);
  throwRefused(file, unreadable, read.refusal);
}

void ThrowUnopened(const std::filesystem::path& file, int number) {
  const Descriptor in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  throwRefused(file, number, in.fd < 0 ? unopened(errno) : std::string());
}

}  // namespace platform
