// The cross-section area of a member from its shape code (as the loading-file library's shape
// lookup gives it) and the four dimensions of its shape: A height or diameter, B width, C wall,
// web or leg thickness, D flange thickness.
#pragma once

#include <cstdint>

namespace General {

// Codes 1 solid round, 2 pipe, 3 bar, 4 plate, 5 angle, 6 channel, 7 tee, 8 wide flange; any
// other code gives 0. For codes 1 to 4 a zero dimension takes the value of its partner, and two
// zero dimensions give -1.
float CalcSectionArea(std::int32_t shapeCode, float a, float b, float c, float d);

}  // namespace General
