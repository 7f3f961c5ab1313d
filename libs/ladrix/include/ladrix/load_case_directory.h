#pragma once
// The load-case directory that loading files and analysis output files share: a first part of entries
// in the file's header records, then continuation records of 19 entries, each linked from the link word
// of the one before (the first from the header) and holding the link to the next in bytes 76 to 79.
// An entry is the record number of a load case's block.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "ladrix/record_file.h"

namespace ladrix {

inline constexpr int32_t kContinuationEntries = 19;
inline constexpr int32_t kContinuationLink = 76;

struct LoadCaseDirectory {
  int64_t firstEntryByte;    // file byte of case 1's entry
  int32_t baseEntries;       // entries before the continuation records
  int64_t continuationByte;  // file byte of the link to the first continuation record
};

// The continuation records of one file's directory, found once and kept: a file of thousands of cases
// is walked link by link only as far as a look-up needs, never again from the start.
class LoadCaseIndex {
public:
  explicit LoadCaseIndex(LoadCaseDirectory directory) : directory_(directory) {}

  // The record number of case lc's block, 0 when the directory holds none (lc below 1, or past the last
  // continuation record). A continuation link outside the file or a chain that comes round to a
  // record it passed (itself included) throws.
  int32_t block(const RecordFile& file, int32_t lc);
  // The last continuation record, 0 when there is none.
  int32_t lastContinuation(const RecordFile& file);
  // Forgets what was found, for a writer that has changed the links.
  void reset();
  // A writer has linked a new continuation record, of no link of its own, behind the last one
  // (lastContinuation just walked the chain to its end): it is kept as the last without walking
  // the chain again. A record the chain already holds is a chain that does not end: then all is
  // forgotten, for the next walk to meet it.
  void appended(int32_t record);

  const LoadCaseDirectory& directory() const { return directory_; }

private:
  // Follows links until index records are known or the chain ends; false when it ended first.
  bool reach(const RecordFile& file, size_t index);

  LoadCaseDirectory directory_;
  bool started_ = false;
  int32_t next_ = 0;  // the link behind the last known record; 0 or below ends the chain
  std::vector<int32_t> records_;
  std::unordered_set<int32_t> seen_;
};

}  // namespace ladrix
