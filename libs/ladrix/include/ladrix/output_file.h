#pragma once
// An analysis output file as its readers see it: a read-only record file that ends at its last byte and
// stays failed after its first failed access. Once a read has failed (a record outside the file, a damaged link), every later
// read of the object fails too, so a damaged file never yields rows from a half-understood state; the
// readers' return codes rely on that.

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "ladrix/load_case_directory.h"
#include "ladrix/record_file.h"

namespace ladrix {

using Record = std::array<uint8_t, kRecordSize>;

// The value of type T at byte offset of bytes.
template <class T> T valueAt(const void* bytes, size_t offset) {
  T v;
  std::memcpy(&v, static_cast<const char*>(bytes) + offset, sizeof v);
  return v;
}

class OutputFile {
public:
  // A table slot: the first and the last record of its chain.
  struct Slot {
    int32_t first, last;
    bool empty() const { return first == 0 || last == 0; }
  };

  // false when the file cannot be opened, which leaves the object failed.
  bool open(const std::string& path);
  bool failed() const { return failed_; }
  // Marks the file failed, for a reader that finds the file's content damaged.
  void markFailed() const { failed_ = true; }
  [[noreturn]] void fail(const char* why) const;
  // Throws when the file has failed before.
  void guard() const;

  int32_t recordCount() const;
  // Byte position of offset inside record n, n taken from the file: fails for n < 1.
  int64_t at(int64_t record, int32_t offset = 0) const;
  // A record number taken from the file: fails unless it names a record inside the file.
  int32_t checkedRecord(int64_t n) const;
  void read(int64_t position, void* out, size_t n) const;
  template <class T> T get(int64_t position) const {
    T v;
    read(position, &v, sizeof v);
    return v;
  }
  // Record n, which must lie inside the file.
  Record record(int64_t n) const;
  // The positive record number at position; missing when it is 0 or below or cannot be read.
  int32_t headerPointer(int64_t position, int32_t missing) const;
  Slot slotAt(int64_t position) const { return {get<int32_t>(position), get<int32_t>(position + 4)}; }

  // The records of a table chain entered at its last record and followed through the backward links,
  // bounded by the record count; a last of 0 visits nothing, a negative one fails.
  template <class Visit> void walkBack(int32_t last, Visit&& visit) const {
    guard();
    if (last < 0) fail("record position before the start of the file");
    checked([&] { file_.walkChain(last, visit, kBackLinkOffset); });
  }
  // The records of a chain followed through the forward links from first; a first of 0 or less visits
  // nothing.
  template <class Visit> void walkForward(int32_t first, Visit&& visit) const {
    checked([&] { file_.walkChain(first, visit, kForwardLinkOffset); });
  }

  // The record number of case lc's block, 0 when the directory holds none. The file has one directory:
  // the first call's layout is kept with what the look-ups find.
  int32_t loadCaseBlock(const LoadCaseDirectory& directory, int32_t lc) const;

private:
  // Runs op on the file, which must not have failed before; a failure of op leaves the file failed.
  template <class Op> decltype(auto) checked(Op&& op) const {
    guard();
    try {
      return op();
    } catch (const RecordFileError&) {
      failed_ = true;
      throw;
    }
  }

  RecordFile file_;
  mutable bool failed_ = false;
  mutable std::optional<LoadCaseIndex> loadCases_;
};

}  // namespace ladrix
