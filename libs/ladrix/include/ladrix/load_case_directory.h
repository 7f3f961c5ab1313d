#pragma once
// The load-case directory that loading files and analysis output files share: a first part of entries
// in the file's header records, then continuation records of 19 entries, each linked from the link word
// of the one before (the first from the header) and holding the link to the next in bytes 76 to 79.
// An entry is the record number of a load case's block.

#include <cstdint>

#include "ladrix/record_file.h"

namespace ladrix {

inline constexpr int32_t kContinuationEntries = 19;
inline constexpr int32_t kContinuationLink = 76;

struct LoadCaseDirectory {
  int64_t firstEntryByte;    // file byte of case 1's entry
  int32_t baseEntries;       // entries before the continuation records
  int64_t continuationByte;  // file byte of the link to the first continuation record
  // A chain of continuation records that runs into itself fails as soon as a record comes round again;
  // otherwise only once the walk has taken as many steps as the file has records, so that a case in
  // reach before then is still found.
  bool failOnRevisit = false;
};

// The record number of case lc's block, 0 when the directory holds none (lc below 1, or past the last
// continuation record). A continuation link outside the file or a directory that does not end throws.
int32_t loadCaseBlock(const RecordFile& file, const LoadCaseDirectory& directory, int32_t lc);

}  // namespace ladrix
