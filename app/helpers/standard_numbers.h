// The numbers by which the loading file and the analysis output readers know a design standard.
#pragma once

#include <cstdint>
#include <string_view>

// "U" 1, "G" 2, "C" 3, "A" 4, "I" 5, "C12" 6, "H" 7, "A1170" 8, "C18" 9; 0 for an unknown code.
std::int16_t StandardNumber(std::string_view standard);
