// The in-place sort of an array's elements, shared by the libraries and the program.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace CommonFunctions {

// Sorts elements 0 to last (all when last is negative), ascending or, with descending, largest
// first; texts compare by character code.
template <class T>
void QuickSortArray(std::vector<T>& values, bool descending, long last = -1) {
  const size_t end = last < 0 ? values.size() : std::min(values.size(), size_t(last) + 1);
  if (descending)
    std::sort(values.begin(), values.begin() + end, std::greater<>());
  else
    std::sort(values.begin(), values.begin() + end, std::less<>());
}

}  // namespace CommonFunctions
