// The factors from the entry files' imperial units to the metric ones of a metric project.
#pragma once

inline constexpr double kFeetToMetres = 0.3048;
inline constexpr double kInchesToMillimetres = 25.4;
// Pounds per cubic foot to kilograms per cubic metre.
inline constexpr double kPcfToKgPerM3 = 16.018463;
