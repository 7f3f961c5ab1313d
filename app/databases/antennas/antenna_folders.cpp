#include "antenna_folders.h"

#include "file_test.h"

namespace AntennaDatabases {

std::string DatabaseFolder(const AntennaDatabaseFolders& folders, std::int32_t kind, bool isUserDatabase) {
  const char* programFolder = kind == kAntennaKind ? "AntennasDB" : kind == kMountKind ? "AntennaMountsDB" : nullptr;
  if (!programFolder) return {};
  if (isUserDatabase) return kind == kAntennaKind ? folders.UserAntennaDBDir : folders.UserAntMountDBDir;
  return platform::FromPath(platform::ToPath(folders.UserAppDir) / programFolder);
}

std::string_view RootWord(std::int32_t kind) { return kind == kMountKind ? "Antenna Mount" : "Antenna"; }

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace AntennaDatabases
