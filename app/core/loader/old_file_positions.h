// The old-file rule of the ladder and transmission-line tables: a file that the loading-file
// library did not create with its new-option code 1 kept no top position of its own, so a row
// whose bottom distance (column 5) is above 0 shows that distance and the bottom azimuth (column
// 6), without their signs, as its top distance and top azimuth (columns 7 and 8).
#pragma once

#include "table_reader.h"

namespace loader {

void TopPositionFromBottom(ReadContext& context, std::vector<CellValue>& cells);

}  // namespace loader
