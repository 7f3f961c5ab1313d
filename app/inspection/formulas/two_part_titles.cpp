#include "two_part_titles.h"

#include <algorithm>
#include <array>
#include <string>

namespace FormulaSheet {

bool IsTwoPartFormulaTbl(std::string_view title) {
  static constexpr std::array<std::string_view, 6> kTables = {
      "[5_8] TENSION DUE TO TEMPERATURE CHANGE", "[5_9] ANCHOR LOCATION BY TRANSIT",
      "[5_11] PROPERTIES OF COMPOSITE GUYS",     "[5_12] MAST ALIGNMENT BY TRANSIT",
      "[5_16] TEMPERATURE / TENSION / PULSE CHART", "[5_17] TURNBUCKLE ADJUSTMENT SUMMARY"};
  return std::any_of(kTables.begin(), kTables.end(), [&](std::string_view t) {
    const std::string t1 = std::string(t) + " (part 1)", t2 = std::string(t) + " (part 2)";
    return title == t1 || title == t2;
  });
}

}  // namespace FormulaSheet
