// The fixed code lists that table cells are checked against. Each validator answers false on any
// failure.
#pragma once

#include <string_view>

namespace General {

// One character of "ACDSVXZ", after upper-casing.
bool isPanelTypeCode(std::string_view text);
// "O", "M", "W" or "MW", after cleaning (trim, runs of blanks made one) and upper-casing.
bool isPlanBracingCode(std::string_view text);
// One character of "NRL", after upper-casing.
bool isTorsionResistorType(std::string_view text);
// The first three characters after the leading blanks, blank-padded, are one of FIL, PLU, SQU,
// VEE, BEV, "CP " or COM, as given: the caller upper-cases.
bool isWeldLineType(std::string_view text);

}  // namespace General

// Microwave antenna types, upper-cased and cut or blank-padded to six characters: CH, GRID, HP,
// KS, STD, STD+R.
bool IsAntennaType(std::string_view text);
// Passive reflector types by the first character as typed: E or R.
bool IsReflectorType(std::string_view text);
// Projected-area shapes: "F" or "R" as typed, after trimming and collapsing blanks and tabs.
bool IsFlatOrRoundShape(std::string_view text);
