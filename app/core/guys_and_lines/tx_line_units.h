// Transmission-line names between the unit systems: a name is type letters followed by its
// nominal size (inches in the imperial catalogue, millimetres in the metric one).
#pragma once

#include <string>
#include <string_view>

namespace General {

// Millimetres per inch as the line catalogues count them.
constexpr float kTxLineMmPerInch = 25.3807f;

// Splits a name: the letters of positions 1 and 2, then position 3 unless it is a digit ("I" or
// "i" there instead marks an imperial-only name); the size is read from the digits and points of
// positions 3 to 12.
void ParseTxLineName(std::string_view name, std::string& typeLetters, double& size, bool& imperial);

// The leading part of a name up to the end of its first number: everything before the first digit,
// then digits and points (QRS4.5-50 gives QRS4.5); a name without digits whole.
std::string getTxLineNameComp(std::string_view name);

// The name as it reads in the target units. Names of the source catalogue (exactly, or followed by
// "-"), names holding "#", equal unit codes, imperial-only names and the waveguide families keep
// their text, as does a name without a size; otherwise the size is scaled and written after the
// type letters, or the target catalogue's name of the letters at that size is taken.
std::string ConvTxLineNameUnits(std::string_view userAppDir, std::string_view name,
                                std::string_view fromUnits, std::string_view toUnits);

}  // namespace General
