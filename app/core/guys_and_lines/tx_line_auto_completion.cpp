// Auto completion of the other unit system for transmission lines: the key of a line and the factors
// that convert it.
#include "tx_line_db.h"

#include "tx_line_file.h"
#include "vb_rules.h"

namespace {

constexpr std::int32_t kLineSizeColumn = 3, kLineWeightColumn = 6;
constexpr double kMmPerInch = 25.3807;     // as the line catalogues count it, not 25.4
constexpr double kKgmPerPlf = 1.4882;

bool keepsNominalSize(std::string_view type) {
  const std::string upper = VB::UCase(VB::Trim(type));
  return upper == "EW" || upper == "WR";
}

// Nominal size (unless EW or WR), diameters and weight; the other columns are copied.
double lineFactor(std::int32_t sheet, std::int32_t col, std::string_view type) {
  if (col < kLineSizeColumn || col > kLineWeightColumn || (col == kLineSizeColumn && keepsNominalSize(type))) return 0;
  const double toward = col == kLineWeightColumn ? kKgmPerPlf : kMmPerInch;
  return sheet == 1 ? 1 / toward : toward;
}

}  // namespace

const UnitSheetsKey kTxLineKey{.TypeCol = 2, .SizeCol = kLineSizeColumn, .Factor = lineFactor, .Sort = SortTxLines};

std::int32_t FindRowByKey(Workbook& grid, std::int32_t sheet, std::string_view type, double& size) {
  return FindKeyRow(kTxLineKey, grid, sheet, type, size);
}

void ConvertCell(Workbook& grid, std::int32_t sheet, std::int32_t row, std::int32_t col) {
  ConvertKeyedCell(kTxLineKey, grid, sheet, row, col);
}
