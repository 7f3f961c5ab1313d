// The program's own version, and the number that files and version gates compare: the major,
// minor and revision numbers written one after another in decimal and read as one number.
#pragma once

#include <cstdint>

struct ProgramVersion {
  int Major = 0;
  int Minor = 0;
  int Revision = 0;
};

inline constexpr ProgramVersion kProgramVersion{7, 0, 0};

// 2.1.4 gives 214, 2.10.4 gives 2104.
constexpr std::int32_t VersionNumber(const ProgramVersion& version) {
  auto append = [](std::int32_t number, int part) {
    std::int32_t shift = 10;
    for (int rest = part / 10; rest > 0; rest /= 10) shift *= 10;
    return number * shift + part;
  };
  return append(append(version.Major, version.Minor), version.Revision);
}
