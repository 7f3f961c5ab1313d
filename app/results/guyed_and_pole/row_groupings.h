// The layouts of the result tables whose rows come in groups: each rule is written once here and
// serves the per-load-case reader and the maxima reader that group their rows alike. A grouping
// sees every record that was copied, numbered j from 1 to the table's row count (a record whose
// copy failed keeps its number and is otherwise not seen), with the record's cells already in the
// row buffer.
#pragma once

#include "result_reader_frame.h"

#include <cstdint>
#include <memory>

namespace guyed_report {

class RowGrouping {
public:
  virtual ~RowGrouping() = default;
  virtual void Row(ResultSheet& sheet, const unsigned char* record, std::int32_t j, std::int32_t n) = 0;
  // After the last record of a table that had rows.
  virtual void End(ResultSheet&) {}
};

// The grouping of a table's layout of one row a record or of groups; LoadCodes has none of its own.
std::unique_ptr<RowGrouping> GroupingOf(const ResultTable& table);

}  // namespace guyed_report
