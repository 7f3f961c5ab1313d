// The exposure-factor tables of a load case: their titles by the load case's exposure formula,
// and the exposure type that the load case's wind loading gives.
#pragma once

#include <cstdint>
#include <string_view>

class frmPelmora;

namespace ExposureTables {

inline constexpr std::string_view Ice = "EXPOSURE FACTORS ICE (Kiz)";
inline constexpr std::string_view CeKiz = "EXPOSURE FACTORS (Ce, Kiz)";
inline constexpr std::string_view WindQh = "EXPOSURE FACTORS WIND (Qh FORMULA)";
inline constexpr std::string_view WindExponential = "EXPOSURE FACTORS WIND (EXPONENTIAL FORMULA)";
inline constexpr std::string_view WindPolynomial = "EXPOSURE FACTORS WIND (POLYNOMIAL FORMULA)";
inline constexpr std::string_view WindDirect = "EXPOSURE FACTORS WIND (DIRECT)";

// The wind table of an exposure formula: 0 Qh, 1 exponential, 2 polynomial, 3 direct; empty for
// any other formula.
std::string_view WindTitle(std::int32_t formula);
bool IsWindTitle(std::string_view title);
// The ice, (Ce, Kiz) and four wind tables.
bool IsExposureTitle(std::string_view title);

// Column 6 of the last row of load case n's "WIND LOADING", as a 16-bit whole number. The
// workbook's active sheet is the same afterwards. A missing table or load case is an error.
std::int16_t LoadCaseExposureType(frmPelmora& win, std::int16_t loadCase);

}  // namespace ExposureTables
