// The titles of the inspection guy formula tables whose pick lists show a partner table's rows.
#pragma once

#include <string_view>

namespace FormulaTitles {
inline constexpr std::string_view k51 = "[5_1] GUY  TENSION AT BOTTOM FROM AVERAGE GUY TENSION";
inline constexpr std::string_view k52 = "[5_2] AVERAGE GUY TENSION FROM GUY TENSION AT BOTTOM";
inline constexpr std::string_view k53 = "[5_3] GUY TENSION AT TOP FROM AVERAGE TENSION";
inline constexpr std::string_view k54 = "[5_4] GUY TENSION AT BOTTOM FROM KNOWN PULSE";
inline constexpr std::string_view k55 = "[5_5] GUY PULSE FROM KNOWN TENSION AT BOTTOM";
}  // namespace FormulaTitles
