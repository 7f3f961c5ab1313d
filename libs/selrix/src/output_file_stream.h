#pragma once
// The output file as the reader uses it: a read-only record file that stays failed after its first
// failed access, so every later read fails too. The readers' return codes and the full read's group
// codes rely on that.

#include <cstdint>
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
    if (failed_) fail("output file stream failed earlier");
    if (first < 0) fail("record position before the start of the file");
    try {
      file_.walkChain(first, [&](int32_t n) {
        char record[ladrix::kRecordSize];
        read(at(n), record, sizeof record);
        visit(static_cast<const char*>(record));
      }, ladrix::kBackLinkOffset);
    } catch (const RecordFileError&) {
      failed_ = true;
      throw;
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
