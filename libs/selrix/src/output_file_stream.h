#pragma once
// The output file as the reader uses it: a read-only record file that stays failed after its first
// failed access, so every later read fails too. The readers' return codes and the full read's group
// codes rely on that.

#include <cstdint>
#include <cstring>
#include <string>

#include "ladrix/record_file.h"

namespace selrix {

using ladrix::RecordFileError;

class OutputFileStream {
public:
  bool open(const std::string& path);
  bool failed() const { return failed_; }

  // Byte position of offset inside record n, n taken from the file: fails for n < 1.
  int64_t at(int64_t record, int32_t offset = 0);
  void read(int64_t position, void* out, size_t n);
  template <class T> T get(int64_t position) {
    T v;
    read(position, &v, sizeof v);
    return v;
  }
  int32_t recordCount();

  // Hands each record of the chain entered at first, followed through the first link word of each
  // record until 0, to visit (80 bytes). A link outside the file or a chain longer than the file fails.
  template <class Visit> void walkBack(int32_t first, Visit&& visit) {
    const int32_t limit = recordCount();
    char record[ladrix::kRecordSize];
    for (int32_t n = first, steps = 0; n != 0; ++steps) {
      if (steps >= limit) fail("record chain does not end");
      read(at(n), record, sizeof record);
      visit(static_cast<const char*>(record));
      std::memcpy(&n, record + ladrix::kBackLinkOffset, sizeof n);
    }
  }

  [[noreturn]] void fail(const char* why);

private:
  ladrix::RecordFile file_;
  bool failed_ = false;
};

// The load-case directory: baseEntries entries from firstEntryByte, then continuation records of 19
// entries linked from continuationByte and from byte 76 of each continuation record. The record
// number of case lc's block, 0 when the directory holds none.
struct LoadCaseDirectory {
  int64_t firstEntryByte;
  int32_t baseEntries;
  int64_t continuationByte;
};
int32_t loadCaseBlock(OutputFileStream& file, const LoadCaseDirectory& directory, int32_t lc);

}  // namespace selrix
