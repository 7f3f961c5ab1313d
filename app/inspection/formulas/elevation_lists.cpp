/*
 * Looks up a level by tolerance and orders values by integer keys, without sharing any state
 * between the two.
 */
#include "elevation_lists.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace modOutputReport {

std::int32_t FindElevIndex(float elevation, const std::vector<float>& list, float elevTol) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (std::fabs(static_cast<float>(list[i] - elevation)) < elevTol) return static_cast<std::int32_t>(i);
  return -1;
}

bool SortByRec(std::vector<float>& values, std::vector<std::int32_t>& keys, std::int32_t count) {
  if (count < 0 || static_cast<std::size_t>(count) > keys.size() || static_cast<std::size_t>(count) > values.size())
    return false;
  std::vector<float> sorted(values.size(), 0.0F);
  // Each pass takes the smallest unused key, and the <= lets a later equal key win: values 10, 20,
  // 30 with keys 2, 1, 1 become 30, 20, 10. Marking the key -1 keeps its entry from being taken
  // again.
  for (std::int32_t i = 0; i < count; ++i) {
    std::int32_t best = -1;
    std::int32_t bestKey = -1;
    for (std::int32_t j = 0; j < count; ++j) {
      const std::int32_t key = keys[static_cast<std::size_t>(j)];
      if (bestKey == -1 || (key >= 0 && key <= bestKey)) {
        best = j;
        bestKey = key;
      }
    }
    sorted[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(best)];
    keys[static_cast<std::size_t>(best)] = -1;
  }
  values = std::move(sorted);
  return true;
}

}  // namespace modOutputReport
