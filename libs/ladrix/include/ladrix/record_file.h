#pragma once
// File of 80-byte records numbered from 1. Data records carry a backward link, a forward link and a
// 72-byte payload. The loading file and the analysis output files share this structure.
//
// Every failure throws RecordFileError; callers at a library boundary convert it to their codes.
// Reads treat the file as zero-extended to whole records (a loading file's last record is often written
// only up to the end of its row) unless told to stop at the file's last byte, and every record number
// read from the file is checked before it is used.

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace ladrix {

inline constexpr int32_t kRecordSize = 80;
inline constexpr int32_t kPayloadSize = 72;
inline constexpr int32_t kBackLinkOffset = 0;
inline constexpr int32_t kForwardLinkOffset = 4;
inline constexpr int32_t kPayloadOffset = 8;

class RecordFileError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class RecordFile {
public:
  enum class Mode { Read, Create };

  RecordFile() = default;
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // false when the file cannot be opened; Create starts an empty file over an existing one.
  bool open(const std::string& path, Mode mode);
  // Opens the same path again in the same mode (after an end-of-file failure); what was written
  // reaches the file first.
  bool reopen();
  // From now on a read past the file's last byte fails instead of reading zeros.
  void endAtLastByte() { zeroExtended_ = false; }
  // Writes what the file does not hold yet; throws RecordFileError when a block write fails. A file
  // created over a longer one still holds that one's bytes past what was written.
  void writeBlocks();
  // Writes as well, and the file on disk is then what was written, no more.
  void flush();
  // Flushes a file being written as well and closes it; throws RecordFileError when the last write
  // or the close failed (the descriptor is released either way). The destructor closes too, but
  // can only swallow such a failure.
  void close();
  bool isOpen() const { return fd_ >= 0; }
  bool writable() const { return mode_ == Mode::Create; }
  const std::string& path() const { return path_; }

  int64_t sizeInBytes() const {
    if (fd_ < 0) throw RecordFileError("record file not open");
    return static_cast<int64_t>(bytes_.size());
  }
  // Records present in the file, the last one possibly partial.
  int32_t recordCount() const {
    const int64_t records = (sizeInBytes() + kRecordSize - 1) / kRecordSize;
    return records > INT32_MAX ? INT32_MAX : static_cast<int32_t>(records);
  }

  [[gnu::always_inline]] static int64_t position(int32_t record, int32_t offset) {
    if (record < 1 || offset < 0) throw RecordFileError("record position outside the file");
    return static_cast<int64_t>(record - 1) * kRecordSize + offset;
  }

  // Inside the bytes held, a read or an overwrite is a copy; anything else takes the checked path.
  // Inlined: most reads and writes are of one word, whose copy is then one move.
  [[gnu::always_inline]] void readBytes(int64_t position, void* out, size_t n) const {
    const auto at = static_cast<size_t>(position);
    if (fd_ >= 0 && position >= 0 && n > 0 && n <= bytes_.size() && at <= bytes_.size() - n)
      std::memcpy(out, bytes_.data() + at, n);
    else
      readOutside(position, out, n);
  }
  // A write inside a block already to be written and the room held is a copy as well, past the end
  // too: such a block starts before the end, and a file being written holds zeros past its end (its
  // bytes are a mapping of their own), so a gap reads as zero and reaches the file with the block.
  [[gnu::always_inline]] void writeBytes(int64_t position, const void* data, size_t n) {
    const auto at = static_cast<size_t>(position);
    if (fd_ >= 0 && mode_ == Mode::Create && position >= 0 && n > 0 && n <= bytes_.capacity() &&
        at <= bytes_.capacity() - n && at / kBlockSize == (at + n - 1) / kBlockSize &&
        at / kBlockSize < dirty_.size() && dirty_[at / kBlockSize]) {
      std::memcpy(bytes_.data() + at, data, n);
      bytes_.extendTo(at + n);
      return;
    }
    writeOutside(position, data, n);
  }

  [[gnu::always_inline]] void read(int32_t record, int32_t offset, void* out, size_t n) const {
    readBytes(position(record, offset), out, n);
  }
  [[gnu::always_inline]] void write(int32_t record, int32_t offset, const void* data, size_t n) {
    writeBytes(position(record, offset), data, n);
  }

  template <class T> [[gnu::always_inline]] T get(int32_t record, int32_t offset) const {
    T v;
    read(record, offset, &v, sizeof v);
    return v;
  }
  template <class T> [[gnu::always_inline]] void put(int32_t record, int32_t offset, T v) {
    write(record, offset, &v, sizeof v);
  }

  // A record number taken from the file: throws unless it names a record inside the file.
  int32_t checkedRecord(int32_t record) const {
    if (record < 1 || record > recordCount()) throw RecordFileError("record link outside the file");
    return record;
  }

  // Visits the records of the chain that starts at first, following the link word at linkOffset
  // (forward links unless told otherwise; some files enter a chain at its last record and follow the
  // backward links). A link outside the file or a cycle throws; a first of 0 or less visits nothing.
  template <class Visit>
  void walkChain(int32_t first, Visit&& visit, int32_t linkOffset = kForwardLinkOffset) const {
    if (first <= 0) return;
    const int32_t limit = recordCount();
    int32_t n = checkedRecord(first);
    for (int32_t steps = 0;; ++steps) {
      if (steps >= limit) throw RecordFileError("record chain does not end");
      visit(n);
      const int32_t next = get<int32_t>(n, linkOffset);
      if (next == 0) return;
      n = checkedRecord(next);
    }
  }

  // Writes reach the file in blocks of this size.
  static constexpr size_t kBlockSize = 64 * 1024;

private:
  // The file's bytes. A file being written grows in a mapping of its own, moved by the kernel rather
  // than copied and faulted in large pages, and so does a large file read; a smaller file only read is
  // held in the heap, where the memory of the last file read serves again.
  class Bytes {
  public:
    Bytes() = default;
    ~Bytes() { clear(); }
    Bytes(const Bytes&) = delete;
    Bytes& operator=(const Bytes&) = delete;
    char* data() const { return data_; }
    size_t size() const { return size_; }
    size_t capacity() const { return capacity_; }
    // Takes in bytes just written past the end, within the room held.
    void extendTo(size_t n) { size_ = n > size_ ? n : size_; }
    // Grows to n bytes, the new ones zero unless the caller writes over all of them; throws
    // RecordFileError when memory runs out.
    void growTo(size_t n, bool zeroed = true);
    void clear();
    // Whether the bytes, when next taken afresh after a clear, grow in a mapping.
    void growInMapping(bool mapped) { wantMapping_ = mapped; }

  private:
    char* data_ = nullptr;
    size_t size_ = 0, capacity_ = 0;
    bool mapped_ = false, wantMapping_ = false;
  };

  bool load();
  void release();  // closes the descriptor unchecked and forgets the bytes
  void readOutside(int64_t position, void* out, size_t n) const;
  void writeOutside(int64_t position, const void* data, size_t n);
  void markDirty(size_t from, size_t to);

  int fd_ = -1;
  Mode mode_ = Mode::Read;
  bool zeroExtended_ = true;
  std::string path_;
  // The file's bytes, read once at opening: the object is the only writer of its file while it is
  // open, so reads need no system call. Writes go to this copy and reach the file in blocks: the
  // blocks written since the last flush are marked, and flush writes each run of them at once.
  Bytes bytes_;
  std::vector<uint8_t> dirty_;
  size_t dirtyBlocks_ = 0;
  // The length of the file on disk, which may still be that of the file created over.
  size_t onDisk_ = 0;
};

}  // namespace ladrix
