// The rows that one record of a self-supporting mast's maximum force/resistance ratios gives in its
// report table: legs and diagonals over two rows, horizontals and internal bracing in one.
#pragma once

#include "mast_force_rows.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mast_report {

// One ratio record as the mast output gives it: val[0] is val1 ... val[7] val8 (val1 is not shown).
struct ResistRatioRecord {
  std::int32_t flag = 0;  // -1: the member has no second row of values
  std::array<double, 8> val{};
};

// The value the analysis writes for a ratio it could not work out; the report shows 0 in its place.
inline constexpr double kNoRatio = 9999.0;

// The record's rows in order for member kind k (1 to 4); any other kind is a loader::TableReadError.
std::vector<ReportRow> ResistRatioRows(std::int32_t k, const ResistRatioRecord& rec);

}  // namespace mast_report
