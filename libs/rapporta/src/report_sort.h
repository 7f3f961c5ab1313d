// The row sort of the report's tables.
#pragma once

#include "report_array.h"

#include <cstdint>
#include <vector>

struct SortKey {
  int16_t column;
  int32_t order;  // 1 ascending, any other value descending
};

inline constexpr int32_t kNumericColumn = 0;
inline constexpr int32_t kTextColumn = 1;

// Sorts rows 1 to the upper row bound by the keys, the first the major key; column
// kinds are given per column index from 0. A numeric column compares its cells as single values
// and comes back in general number form, an empty cell below every number. Rows with equal keys
// keep their order; column 0 stays where it was. A cell of a numeric column that is not a number
// shows the error message and leaves the array as it was.
void ArraySort(ReportArray& A, const std::vector<int32_t>& kinds, const std::vector<SortKey>& keys);
