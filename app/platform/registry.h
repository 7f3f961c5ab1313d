// The per-user settings of the program: keys in sections under an application title, each title
// kept in its own INI file ("<title>.ini") in the user's config folder. Reads of a missing file,
// section or key give the default; a write replaces the file only once the new one is complete.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class Registry {
public:
  // The folder that holds the INI files.
  explicit Registry(std::filesystem::path folder);
  // $XDG_CONFIG_HOME, else ~/.config, with the program's folder inside it.
  static std::filesystem::path UserConfigFolder(std::string_view program);

  std::string GetSetting(std::string_view appName, std::string_view section, std::string_view key,
                         std::string_view defaultValue = {}) const;
  // Makes the folder when it is missing, for the user alone (0700); a folder of earlier runs that
  // others could read becomes the user's alone. Throws std::runtime_error when
  // the file cannot be written, naming the file and the cause; the old file then stays.
  void SaveSetting(std::string_view appName, std::string_view section, std::string_view key, std::string_view value);

private:
  std::filesystem::path file(std::string_view appName) const;
  std::filesystem::path folder_;
};
