// Where the antenna and antenna-mount databases lie: the program's in the user application folder,
// the user's in folders of the settings (with or without a trailing separator).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct AntennaDatabaseFolders {
  std::string UserAppDir;
  std::string UserAntennaDBDir;
  std::string UserAntMountDBDir;
};

namespace AntennaDatabases {

inline constexpr std::int32_t kAntennaKind = 1;
inline constexpr std::int32_t kMountKind = 2;

// The database folder of the kind (1 antenna, 2 antenna mount), the user's or the program's, as
// the setting gives it or built from the user application folder; empty for another kind.
std::string DatabaseFolder(const AntennaDatabaseFolders& folders, std::int32_t kind, bool isUserDatabase);
// "Antenna" or "Antenna Mount".
std::string_view RootWord(std::int32_t kind);

// An entry or group name that stays a single name inside its folder: not empty, no separator of
// either kind, no NUL, not "." or "..".
bool IsPlainName(std::string_view name);

}  // namespace AntennaDatabases
