/*
 * Sorts transit readings by laying them out in a workbook sheet, and rebuilds records from its
 * cells on request. One of the two build calls has to come first; until then there are no rows and
 * the lookups find nothing. Row numbers are positions after the sort, not the store's order, and
 * hold only until the next build.
 */
#include "sorted_transit_readings.h"

#include "mast_lookups.h"
#include "text_helpers.h"

#include "ladrixc/ladrixc.h"
#include "vb_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

using g_structures::TransitReadings;

namespace modOutputReport {

void SortedTransitReadings::Build(const std::vector<TransitReadings>& rows, std::int16_t k) {
  book_ = Workbook();
  book_.SetSheet(1);
  rows_ = static_cast<std::int32_t>(rows.size());
  for (std::int32_t r = 1; r <= rows_; ++r) {
    const TransitReadings& rec = rows[static_cast<std::size_t>(r - 1)];
    book_.SetTextRC(r, 1, std::string_view(rec.ID, sizeof rec.ID));
    const std::array<float, 5> values = {rec.value1, rec.value2, rec.value3, rec.value4, rec.value5};
    // The five values go to columns 2 to 6, the same columns GetTransitReadRow reads back, so the
    // two have to change together.
    for (std::size_t c = 0; c < values.size(); ++c)
      book_.SetNumberRC(r, static_cast<std::int32_t>(c) + 2, values[c]);
  }
  if (rows_ > 1) {
    // The minus sign asks for descending order: k = 2 gives the key -2.
    const std::array<std::int32_t, 1> keys = {-k};
    book_.Sort(1, 1, rows_, 6, keys);
  }
}

void SortedTransitReadings::BuildSortedTransitReadings(std::int16_t k) {
  Build(StoreRows<TransitReadSize, TransitReadAt, TransitReadings>(), k);
}

std::int32_t SortedTransitReadings::GetTransitReadRow(std::int32_t row, TransitReadings& rec) const {
  if (row < 1 || row > rows_) return -1;
  const std::string id = book_.TextSRC(1, row, 1);
  // The blanks restore the fixed width when the sheet's text is shorter than the field; the min
  // below keeps a longer one from running past it.
  std::memset(rec.ID, ' ', sizeof rec.ID);
  std::memcpy(rec.ID, id.data(), std::min(id.size(), sizeof rec.ID));
  rec.value1 = static_cast<float>(book_.NumberSRC(1, row, 2));
  rec.value2 = static_cast<float>(book_.NumberSRC(1, row, 3));
  rec.value3 = static_cast<float>(book_.NumberSRC(1, row, 4));
  rec.value4 = static_cast<float>(book_.NumberSRC(1, row, 5));
  rec.value5 = static_cast<float>(book_.NumberSRC(1, row, 6));
  return 0;
}

std::int32_t SortedTransitReadings::GetGuyReadingsByTrLocID(std::string_view id,
                                                            std::vector<TransitReadings>& list) const {
  list.assign(1, TransitReadings{});
  const std::string wanted = VB::UCase(General::TrimBlanksTabs(id));
  std::size_t taken = 0;
  for (std::int32_t r = 1; r <= rows_; ++r) {
    if (VB::UCase(General::TrimBlanksTabs(book_.TextSRC(1, r, 1))) != wanted || !(book_.NumberSRC(1, r, 3) > 0))
      continue;
    // The first match overwrites the zero reading put in at the start, so three matches give three
    // entries and none gives one.
    if (taken == list.size()) list.emplace_back();
    GetTransitReadRow(r, list[taken++]);
  }
  return 0;
}

std::int32_t SortedTransitReadings::FindTransitRowByElev(float elevation, float elevTol) const {
  // Takes the first row within the tolerance, not the nearest: with rows at 100.5 and 100 and a
  // tolerance of 1, a search for 100 gives row 1.
  for (std::int32_t r = 1; r <= rows_; ++r)
    if (std::fabs(static_cast<float>(book_.NumberSRC(1, r, 2)) - elevation) < elevTol) return r;
  return -1;
}

}  // namespace modOutputReport
