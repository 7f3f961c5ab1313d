// Force units: kips of the imperial computations to the kilonewtons a metric project shows.
#pragma once

// 1 kip = 1000 lbf = 4448.2216 N, exact to the digits kept.
inline constexpr double kKNPerKip = 4.4482216;
