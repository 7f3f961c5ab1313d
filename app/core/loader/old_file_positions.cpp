/*
 * Gives rows of old files top cells taken from the bottom ones; a cell that holds no number counts
 * as 0, so an empty distance changes nothing.
 */
#include "old_file_positions.h"

#include <cmath>

namespace loader {

namespace {

double number(const CellValue& cell) {
  const auto* d = std::get_if<double>(&cell);
  return d ? *d : 0.0;
}

}  // namespace

void TopPositionFromBottom(ReadContext& context, std::vector<CellValue>& cells) {
  if (context.NewOption() == 1) return;
  if (number(cells[4]) > 0) {
    cells[6] = std::fabs(number(cells[4]));
    cells[7] = std::fabs(number(cells[5]));
  }
}

}  // namespace loader
