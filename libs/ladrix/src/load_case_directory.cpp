#include "ladrix/load_case_directory.h"

#include <unordered_set>

namespace ladrix {

int32_t loadCaseBlock(const RecordFile& file, const LoadCaseDirectory& directory, int32_t lc) {
  if (lc < 1) return 0;
  int32_t word = 0;
  if (lc <= directory.baseEntries) {
    file.readBytes(directory.firstEntryByte + 4 * int64_t{lc - 1}, &word, sizeof word);
    return word;
  }
  int32_t continuation = 0;
  file.readBytes(directory.continuationByte, &continuation, sizeof continuation);
  const int32_t limit = file.recordCount();
  std::unordered_set<int32_t> seen;
  // low: the first load case of the current continuation record.
  for (int64_t low = int64_t{directory.baseEntries} + 1, steps = 0; continuation > 0;
       low += kContinuationEntries, ++steps) {
    if (steps >= limit) throw RecordFileError("load-case directory does not end");
    const int32_t record = file.checkedRecord(continuation);
    if (directory.failOnRevisit && !seen.insert(record).second)
      throw RecordFileError("load-case directory does not end");
    if (lc < low + kContinuationEntries) return file.get<int32_t>(record, static_cast<int32_t>(4 * (lc - low)));
    continuation = file.get<int32_t>(record, kContinuationLink);
  }
  return 0;
}

}  // namespace ladrix
