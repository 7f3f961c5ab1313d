// The transit readings copied into a scratch sheet and sorted as the run asks, read back by
// 1-based row number: column 1 the location ID, 2 to 6 elevation, vertical angle, first and
// second reading and face width.
#pragma once

#include "workbook.h"

#include "ladrix/g_structures/inspection_tables.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace modOutputReport {

class SortedTransitReadings {
public:
  // Rebuilt from the rows, descending by sheet column k (2 the elevation, 1 the location ID).
  void Build(const std::vector<g_structures::TransitReadings>& rows, std::int16_t k);
  // The same from the store object the run has open.
  void BuildSortedTransitReadings(std::int16_t k);

  std::int32_t Rows() const { return rows_; }
  // 0 with the row copied into rec; -1 for a row outside the sheet.
  std::int32_t GetTransitReadRow(std::int32_t row, g_structures::TransitReadings& rec) const;
  // The guy sightings (vertical angle above 0) of the location in sheet order; one zero
  // reading when it has none.
  std::int32_t GetGuyReadingsByTrLocID(std::string_view id, std::vector<g_structures::TransitReadings>& list) const;
  // First row at the level; -1 when none.
  std::int32_t FindTransitRowByElev(float elevation, float elevTol) const;

private:
  Workbook book_;
  std::int32_t rows_ = 0;
};

}  // namespace modOutputReport
