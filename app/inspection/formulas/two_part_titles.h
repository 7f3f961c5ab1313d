// The inspection formula tables shown as two sheets, "(part 1)" and "(part 2)".
#pragma once

#include <string_view>

namespace FormulaSheet {

// One of the twelve titles of the two parts, exactly as written.
bool IsTwoPartFormulaTbl(std::string_view title);

}  // namespace FormulaSheet
