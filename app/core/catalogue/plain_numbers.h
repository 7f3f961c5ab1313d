// The numbers of the catalogue files in their plain forms, read without the general conversions
// every form passes through: what Val and CDbl give for them, to the last bit.
#pragma once

#include <cstdint>
#include <string_view>

namespace General {

// Digits alone, within 16 bits; false for any other text.
bool ReadPlainWhole(std::string_view text, int16_t& value);

// Digits with a leading minus and one point at most, which Val and CDbl hand to from_chars as
// they are; false for any other text and for a value from_chars cannot give.
bool ReadPlainDecimal(std::string_view text, double& value);

}  // namespace General
