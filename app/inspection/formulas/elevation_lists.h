// Small list helpers of the inspection results: a level in a list of elevations, values put in
// the order of their keys.
#pragma once

#include <cstdint>
#include <vector>

namespace modOutputReport {

// Index of the first entry closer than the tolerance (difference taken as a 32-bit float); -1 when none.
std::int32_t FindElevIndex(float elevation, const std::vector<float>& list, float elevTol);

// The first count values in ascending key order, later entries first among equal keys; the rest
// of the values become 0 and the used keys -1. Negative keys are taken as already used. False,
// with nothing changed, when count is beyond either list.
bool SortByRec(std::vector<float>& values, std::vector<std::int32_t>& keys, std::int32_t count);

}  // namespace modOutputReport
