#include "registry.h"

#include "file_system.h"
#include "profile_file.h"

#include <cstdlib>

Registry::Registry(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path Registry::UserConfigFolder(std::string_view program) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  std::filesystem::path base = xdg && *xdg ? std::filesystem::path(xdg)
                               : home && *home ? std::filesystem::path(home) / ".config"
                                               : std::filesystem::temp_directory_path();
  return base / std::string(program);
}

std::filesystem::path Registry::file(std::string_view appName) const {
  // A title is a file name inside the folder, never a path out of it.
  std::string name(appName);
  for (char& c : name)
    if (c == '/' || c == '\\' || c == '\0') c = '_';
  if (name.empty() || name == "." || name == "..") name = "_";
  return folder_ / (name + ".ini");
}

std::string Registry::GetSetting(std::string_view appName, std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
  return ProfileFile(file(appName)).Read(section, key).value_or(std::string(defaultValue));
}

void Registry::SaveSetting(std::string_view appName, std::string_view section, std::string_view key,
                           std::string_view value) {
  // The folder is the user's alone: others read nothing of the settings.
  std::error_code ec;
  platform::MakePrivateFolders(folder_, ec);
  platform::KeepFolderPrivate(folder_);
  ProfileFile(file(appName)).Write(section, key, value);
}
