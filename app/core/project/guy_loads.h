// The guy forces that the guyed pre-run of a self-supporting tower with guys finds at the mast,
// kept as concentrated loads per load case until a loading file is written.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// One concentrated load: the eight values of an "EXTRA LOADINGS" row, columns 2 to 9.
struct GuyConcLoad {
  std::array<float, 8> values{};
};

inline constexpr std::int16_t kMaxGuyConcLoads = 100;

// One load case's loads: entries 1 to count (entry 0 holds nothing).
struct GuyConcLoadSet {
  std::int16_t count = 0;
  std::array<GuyConcLoad, kMaxGuyConcLoads + 1> entries{};
};

// By load-case number; element 0 holds no load case, so one element means empty.
using GuyLoadingRecords = std::vector<GuyConcLoadSet>;
