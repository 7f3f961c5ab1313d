// The value a stored single shows in a column of the database sheets: VB::Format's text of it under
// the column's pattern, read back by VB::Val. The sheets hold that value, so that 1.2000000477 is 1.2.
#pragma once

#include <string_view>

// Under a pattern of `decimals` places (at most 4, "######0.0000", "#####0.####"): the single
// rounded half away from zero at that place. A non-finite single shows 0.
double ShownAtDecimals(float stored, std::string_view pattern, int decimals);
// Under a pattern of 4 significant digits ("0.000E+0#"). A non-finite single shows 0.
double ShownAtFourDigits(float stored, std::string_view pattern);
