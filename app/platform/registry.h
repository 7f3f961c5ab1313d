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
  // $XDG_CONFIG_HOME, else $HOME/.config, else .config in the home folder of the account the program
  // runs as, with the program's folder inside it; never in the shared temporary folder. Empty when
  // none of them is known.
  static std::filesystem::path UserConfigFolder(std::string_view program);

  // Why the folder cannot hold this user's settings: none is known, or it belongs to another user,
  // who could have left settings there to be read. Empty when it can (also while it is still to be
  // made). A refused folder reads as empty, and a write to it throws std::runtime_error; so reads a
  // settings file of another user in the folder.
  std::string Refusal() const;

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
