// What the tests of the loading-file writers give the save driver: no tables of the other
// families, and header-file tables with wide limits for the tables a checked file writes.
#pragma once

#include "hed/hed_encoder.h"
#include "load_cases_only_steps.h"

#include <cstdint>
#include <vector>

namespace save_test {

// A table of a header file: kind 1 a text column (no limits), 2 real, 3 integer; the numbers
// between -100000 and 100000.
inline hed::Entry WideTable(int number, const char* title, std::vector<std::uint8_t> kinds) {
  hed::Entry e{.tableNumber = number, .columnKinds = kinds, .headingLines = {title}, .format = "(f10.2)"};
  for (auto k : kinds) {
    e.upperLimits.push_back(k == 1 ? "!" : "100000");
    e.lowerLimits.push_back(k == 1 ? "!" : "-100000");
  }
  return e;
}

}  // namespace save_test
