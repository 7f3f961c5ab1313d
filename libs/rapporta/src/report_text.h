// The library's text and number helpers: blank cleaning, the split, integers and fractions as
// text, and the colour-table index of a colour.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace modCommon {

// Trims, turns tabs and NUL characters into blanks, makes every run of blanks one blank and trims
// again; the result is also left in the argument.
std::string NormalizeBlanks(std::string& text);

std::string IntToText(int16_t value);
std::string LngToText(int32_t value);

// The value as a whole part and a reduced fraction of the denominator: "2-1/2" with the dash,
// "2  1/2" without; a value below 1 has two blanks before its fraction ("  3/8"), a whole value
// none ("3"). Empty when the value's text is not a number text.
std::string FractionText(std::string_view valueText, int32_t denominator, bool dash);
std::string FractionText(double value, int32_t denominator, bool dash);
std::string FractionText(float value, int32_t denominator, bool dash);

// 1 for black (0), 2 for every other colour: the document's colour table holds the two.
int32_t ColorIndexOf(int32_t rgbColor);

}  // namespace modCommon

// Pieces 0 to n-1 of the text at the separator, after NormalizeBlanks when clean is set; the
// caller's text stays as it is. Blank separators and separators longer than one character as in
// General::SplitPieces.
void SplitText(std::string_view text, std::string_view separator, std::vector<std::string>& pieces,
               bool clean = false);
