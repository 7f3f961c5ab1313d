/*
 * Gives each record of a file a single owner and throws when a different owner claims it.
 */
#include "ladrix/record_owners.h"

namespace ladrix {

void RecordOwners::claim(const RecordFile& file, int32_t record, int64_t owner) {
  const auto at = static_cast<size_t>(file.checkedRecord(record));
  // One extra element lets the record number serve as the index.
  if (owners_.empty()) owners_.assign(static_cast<size_t>(file.recordCount()) + 1, 0);
  if (at >= owners_.size()) throw RecordFileError("record link outside the file");
  int64_t& held = owners_[at];
  // Zero means unclaimed, so owners must be nonzero.
  if (held == 0) held = owner;
  if (held != owner) throw RecordFileError("record shared by two tables or load cases");
}

}  // namespace ladrix
