#pragma once
// The .TVQ output file as the reader sees it: a read-only record file whose first failure sticks.
// Once a read has failed (a record outside the file, a damaged link), every later read of the
// object fails too, so a damaged file can never yield rows from a half-understood state.

#include <array>
#include <cstdint>
#include <string>

#include "ladrix/record_file.h"

namespace torvix {

using Record = std::array<uint8_t, ladrix::kRecordSize>;

class OutputFile {
public:
  bool open(const std::string& path) { return file_.open(path, ladrix::RecordFile::Mode::Read); }
  int32_t recordCount() const {
    guard();
    return file_.recordCount();
  }
  // Marks the file failed; the readers call it when they catch a failure.
  void fail() { failed_ = true; }

  template <class T> T at(int64_t position) const {
    T v;
    read(position, &v, sizeof v);
    return v;
  }
  int32_t i32(int64_t position) const { return at<int32_t>(position); }
  float f32(int64_t position) const { return at<float>(position); }
  void read(int64_t position, void* out, size_t n) const;
  // Record n, which must lie inside the file.
  Record record(int64_t n) const;

  // The records of a table chain: entered at the slot's second word and followed through the first
  // word of every record (the backward link), bounded by the record count.
  template <class Visit> void walkTableChain(int32_t last, Visit&& visit) const {
    guard();
    file_.walkChain(last, visit, ladrix::kBackLinkOffset);
  }
  // A chain followed through the second word of every record from its first record.
  template <class Visit> void walkForwardChain(int32_t first, Visit&& visit) const {
    guard();
    file_.walkChain(first, visit, ladrix::kForwardLinkOffset);
  }

  // Throws when the file has failed before.
  void guard() const;
  // A record number taken from the file: throws unless it names a record inside the file.
  int32_t checkedRecord(int64_t n) const;

private:
  ladrix::RecordFile file_;
  bool failed_ = false;
};

}  // namespace torvix
