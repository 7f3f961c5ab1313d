#include "record_claims.h"

#include "ladrix/record_file.h"

namespace torvix {

void RecordClaims::claimRun(int64_t table, int64_t first, int64_t last, int64_t unit) {
  // The runs held are disjoint: only the one starting last at or before this one's end can reach it.
  auto next = runs_.upper_bound({table, last});
  if (next != runs_.begin()) {
    const auto& [key, span] = *std::prev(next);
    if (key.first == table && span.last >= first) {
      if (key.second == first && span.last == last && span.unit == unit) return;
      throw ladrix::RecordFileError("two load cases share the records of a table");
    }
  }
  runs_.emplace(std::pair{table, first}, Span{last, unit});
}

void RecordClaims::claimRecord(int32_t table, int64_t record, int32_t unit, int64_t records) {
  if (owners_.empty()) owners_.resize(static_cast<size_t>(records) + 1);
  if (record < 1 || record >= static_cast<int64_t>(owners_.size()))
    throw ladrix::RecordFileError("record outside the file");
  Owner& owner = owners_[static_cast<size_t>(record)];
  if (owner.unit != 0 && (owner.unit != unit || owner.table != table))
    throw ladrix::RecordFileError("two load cases share the records of a table");
  owner = {table, unit};
}

}  // namespace torvix
