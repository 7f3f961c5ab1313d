// Under tower type 3 (a pole) the offset tables of antennas and antenna mounts have no leg
// azimuth and leg offset columns (6 and 7 of a lattice tower's table): the columns after them
// sit two places to the left.
#pragma once

#include <cstdint>

// The column of the table under the tower type that holds the value of the lattice tower's
// column; 0 for the leg columns that a pole's table does not have.
constexpr std::int32_t OffsetTableCol(std::int16_t towerType, std::int32_t latticeCol) {
  if (towerType != 3 || latticeCol < 6) return latticeCol;
  return latticeCol < 8 ? 0 : latticeCol - 2;
}
