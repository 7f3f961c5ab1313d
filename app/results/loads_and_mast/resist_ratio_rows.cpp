/*
 * Turns one ratio record into report rows whose kind selects their formats, after shifting the
 * values past the unshown first one and replacing ratios that could not be worked out.
 */
#include "resist_ratio_rows.h"

#include "table_reader.h"

#include <string>

namespace mast_report {

namespace {

constexpr std::size_t kRatioCells = 7;
// Cells of val5 and val8, the two ratios.
constexpr std::size_t kRatioCellA = 3, kRatioCellB = 6;

}  // namespace

std::vector<ReportRow> ResistRatioRows(std::int32_t k, const ResistRatioRecord& rec) {
  if (k < kLegs || k > kHorizontalBracing)
    throw loader::TableReadError("Invalid member kind " + std::to_string(k));
  std::vector<CellValue> cells(kRatioCells);
  // Cell c takes val[c + 1], so cell 3 shows val5 and cell 6 shows val8.
  for (std::size_t c = 0; c < kRatioCells; ++c) cells[c] = rec.val[c + 1];
  for (const std::size_t c : {kRatioCellA, kRatioCellB})
    if (rec.val[c + 1] == kNoRatio) cells[c] = 0.0;
  if (k == kHorizontals || k == kHorizontalBracing) return {{4, cells}};

  // Legs and diagonals give two rows in every case: the first holds val2 alone, the second the
  // other six values. With flag -1 the second row stays but is blank, under its own kind 3.
  const CellValue blank = std::string();
  ReportRow head{1, std::vector<CellValue>(kRatioCells, blank)};
  head.cells[0] = cells[0];
  ReportRow values{2, cells};
  values.cells[0] = blank;
  if (rec.flag == -1) values = {3, std::vector<CellValue>(kRatioCells, blank)};
  return {head, values};
}

}  // namespace mast_report
