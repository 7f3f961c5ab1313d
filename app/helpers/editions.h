// The program's three editions, as the edition mode numbers them.
#pragma once

#include <cstdint>

constexpr std::int16_t kGuyedMastEdition = 0;
constexpr std::int16_t kInspectionEdition = 1;
constexpr std::int16_t kCableNetworkEdition = 2;
