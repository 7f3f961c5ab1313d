// Display names of the design standard codes and the tower type codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace General {

// "G" gives "TIA-222-G", "A1170" "AS_NZS 1170", ...; the code is compared exactly, an unknown one
// gives an empty text.
std::string GetStandardName(std::string_view code);

// 0 and 1 "Guyed Lattice", 2 "Self Supporting Lattice", 3 "Tubular Pole", else empty.
std::string GetTowerTypeName(int16_t code);

}  // namespace General
