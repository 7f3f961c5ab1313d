#include "ladrix/record_file.h"

#include "ladrix/file_calls.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace ladrix {

namespace {
// Writes reach the file at the latest once this many blocks are waiting.
constexpr size_t kFlushBlocks = 32;
// The bytes held grow in large steps, at least doubling.
constexpr size_t kGrowthStep = 2 * 1024 * 1024;
// From this size on the allocator maps a block afresh each time, its pages faulted one by one: the
// bytes then take a mapping of their own, in large pages, whether the file is written or read.
constexpr size_t kLargeFile = 32 * 1024 * 1024;

void writeAll(int fd, const char* src, size_t n, int64_t pos) {
  if (file_calls::WriteAll(fd, src, n, pos) < 0) throw RecordFileError("record file write failed");
}
}  // namespace

void RecordFile::Bytes::growTo(size_t n, bool zeroed) {
  if (n > capacity_) {
    size_t want = std::max(n, capacity_ * 2);
    want = (want + kGrowthStep - 1) / kGrowthStep * kGrowthStep;
    if (!data_) mapped_ = wantMapping_ || n >= kLargeFile;
    void* at = nullptr;
    if (mapped_) {
      at = data_ ? ::mremap(data_, capacity_, want, MREMAP_MAYMOVE)
                 : ::mmap(nullptr, want, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (at == MAP_FAILED) at = nullptr;
      if (at) ::madvise(at, want, MADV_HUGEPAGE);  // fewer page faults; only a hint
    } else {
      at = std::realloc(data_, want);
    }
    if (!at) throw RecordFileError("record file too large for memory");
    data_ = static_cast<char*>(at);
    capacity_ = want;
  }
  // A mapping's new pages are zero; the heap's bytes are not.
  if (n > size_ && !mapped_ && zeroed) std::memset(data_ + size_, 0, n - size_);
  size_ = std::max(size_, n);
}

void RecordFile::Bytes::clear() {
  if (mapped_)
    ::munmap(data_, capacity_);
  else
    std::free(data_);
  data_ = nullptr;
  size_ = capacity_ = 0;
  mapped_ = false;
}

RecordFile::~RecordFile() {
  try {
    close();
  } catch (const RecordFileError&) {
    // Only a caller that closes the file itself learns of a failed last write.
  }
}

bool RecordFile::open(const std::string& path, Mode mode) {
  try {
    close();
  } catch (const RecordFileError&) {
    // Callers close a file they wrote before they open another: this one was given up.
  }
  // A file created over an existing one is written over in place and cut to what was written at the
  // flush, not emptied here: its pages are reused, and on ext4 a file emptied and written again is
  // forced to disk when it is closed.
  // Not blocking: a named pipe would wait for a writer before the check below could refuse it.
  const int flags = mode == Mode::Read ? O_RDONLY : (O_RDWR | O_CREAT);
  fd_ = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  mode_ = mode;
  path_ = path;
  bytes_.growInMapping(mode == Mode::Create);
  if (fd_ < 0) return false;
  // Only a regular file holds records: a pipe or a device would block or never end.
  struct stat st {};
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    release();
    return false;
  }
  if (mode == Mode::Read) return load();
  onDisk_ = static_cast<size_t>(st.st_size);
  return true;
}

bool RecordFile::reopen() {
  if (fd_ >= 0) {
    try {
      flush();
    } catch (const RecordFileError&) {
      release();
      return false;
    }
    const bool closed = mode_ == Mode::Read ? ::close(fd_) == 0 : file_calls::Close(fd_) == 0;
    fd_ = -1;
    if (!closed) {
      release();
      return false;
    }
  }
  // Reopening must not empty the file again.
  const int flags = mode_ == Mode::Read ? O_RDONLY : O_RDWR;
  fd_ = ::open(path_.c_str(), flags | O_CLOEXEC);
  return fd_ >= 0 && load();
}

bool RecordFile::load() {
  struct stat st {};
  bool loaded = ::fstat(fd_, &st) == 0;
  if (loaded) {
    try {
      bytes_.clear();
      bytes_.growTo(static_cast<size_t>(st.st_size), false);  // every byte is read over below
    } catch (const RecordFileError&) {
      loaded = false;
    }
    size_t done = 0;
    while (loaded && done < bytes_.size()) {
      const ssize_t got = ::pread(fd_, bytes_.data() + done, bytes_.size() - done, static_cast<off_t>(done));
      if (got < 0 && errno == EINTR) continue;
      loaded = got > 0;
      if (loaded) done += static_cast<size_t>(got);
    }
  }
  dirty_.clear();
  dirtyBlocks_ = 0;
  onDisk_ = bytes_.size();
  if (!loaded) release();
  return loaded;
}

void RecordFile::flush() {
  if (fd_ < 0) return;
  writeBlocks();
  if (onDisk_ > bytes_.size()) {
    if (file_calls::Truncate(fd_, static_cast<int64_t>(bytes_.size())) != 0)
      throw RecordFileError("record file write failed");
    onDisk_ = bytes_.size();
  }
}

void RecordFile::writeBlocks() {
  if (fd_ < 0 || dirtyBlocks_ == 0) return;
  for (size_t b = 0; b < dirty_.size();) {
    if (!dirty_[b]) {
      ++b;
      continue;
    }
    size_t e = b;
    while (e < dirty_.size() && dirty_[e]) ++e;
    const size_t from = b * kBlockSize, to = std::min(e * kBlockSize, bytes_.size());
    if (from < to) writeAll(fd_, bytes_.data() + from, to - from, static_cast<int64_t>(from));
    onDisk_ = std::max(onDisk_, to);
    std::fill(dirty_.begin() + static_cast<ptrdiff_t>(b), dirty_.begin() + static_cast<ptrdiff_t>(e), uint8_t{0});
    b = e;
  }
  dirtyBlocks_ = 0;
}

void RecordFile::close() {
  if (fd_ < 0) return release();
  if (mode_ == Mode::Read) return release();
  const char* failure = nullptr;
  try {
    flush();
  } catch (const RecordFileError&) {
    failure = "record file write failed";
  }
  const int fd = fd_;
  fd_ = -1;
  if (file_calls::Close(fd) != 0 && !failure) failure = "record file close failed";
  release();
  if (failure) throw RecordFileError(failure);
}

void RecordFile::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  bytes_.clear();
  dirty_.clear();
  dirtyBlocks_ = 0;
  onDisk_ = 0;
}

void RecordFile::readOutside(int64_t pos, void* out, size_t n) const {
  if (fd_ < 0) throw RecordFileError("record file not open");
  const int64_t end = zeroExtended_ ? int64_t{recordCount()} * kRecordSize : sizeInBytes();
  if (pos < 0 || pos + static_cast<int64_t>(n) > end) throw RecordFileError("read past the end of the record file");
  auto* dst = static_cast<char*>(out);
  const auto at = static_cast<size_t>(pos);
  const size_t held = at < bytes_.size() ? std::min(n, bytes_.size() - at) : 0;
  if (held) std::memcpy(dst, bytes_.data() + at, held);
  std::memset(dst + held, 0, n - held);  // the unwritten tail of the last record reads as zero
}

void RecordFile::writeOutside(int64_t pos, const void* data, size_t n) {
  if (fd_ < 0) throw RecordFileError("record file not open");
  if (pos < 0) throw RecordFileError("record position outside the file");
  if (mode_ != Mode::Create) throw RecordFileError("record file write failed");
  if (n == 0) return;
  const auto at = static_cast<size_t>(pos);
  // A gap reads as zero; on disk it may still hold the bytes of the file created over.
  const size_t from = std::min(at, bytes_.size());
  bytes_.growTo(at + n);
  std::memcpy(bytes_.data() + at, data, n);
  markDirty(from, at + n);
  if (dirtyBlocks_ >= kFlushBlocks) writeBlocks();
}

void RecordFile::markDirty(size_t from, size_t to) {
  const size_t last = (to - 1) / kBlockSize;
  if (dirty_.size() <= last) dirty_.resize(last + 1, 0);
  for (size_t b = from / kBlockSize; b <= last; ++b)
    if (!dirty_[b]) {
      dirty_[b] = 1;
      ++dirtyBlocks_;
    }
}

}  // namespace ladrix
