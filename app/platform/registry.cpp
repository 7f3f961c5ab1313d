#include "registry.h"

#include "file_system.h"
#include "file_test.h"
#include "profile_file.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The home folder of the account the program runs as; empty when the system knows none.
fs::path accountHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir ||
      *found->pw_dir != '/')
    return {};
  return fs::path(found->pw_dir);
}

}  // namespace

Registry::Registry(fs::path folder) : folder_(std::move(folder)) {}

fs::path Registry::UserConfigFolder(std::string_view program) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // Never the shared temporary folder, where another user could leave settings to be read.
  fs::path base;
  if (xdg && *xdg) base = xdg;
  else if (home && *home) base = fs::path(home) / ".config";
  else if (fs::path account = accountHome(); !account.empty()) base = account / ".config";
  return base.empty() ? base : base / std::string(program);
}

std::string Registry::Refusal() const {
  if (folder_.empty()) return "no folder of the user's own is known for the settings";
  struct stat st {};
  if (::stat(folder_.c_str(), &st) == 0 && st.st_uid != ::geteuid())
    return "the settings folder " + platform::FromPath(folder_) + " belongs to another user (uid " + std::to_string(st.st_uid) +
           ")";
  return {};
}

fs::path Registry::file(std::string_view appName) const {
  // A title is a file name inside the folder, never a path out of it.
  std::string name(appName);
  for (char& c : name)
    if (c == '/' || c == '\\' || c == '\0') c = '_';
  if (name.empty() || name == "." || name == "..") name = "_";
  return folder_ / (name + ".ini");
}

std::string Registry::GetSetting(std::string_view appName, std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
  const fs::path path = file(appName);
  struct stat st {};
  // A file another user left in the folder (while others could write there) is not this user's.
  if (!Refusal().empty() || (::stat(path.c_str(), &st) == 0 && st.st_uid != ::geteuid()))
    return std::string(defaultValue);
  return ProfileFile(path).Read(section, key).value_or(std::string(defaultValue));
}

void Registry::SaveSetting(std::string_view appName, std::string_view section, std::string_view key,
                           std::string_view value) {
  if (const std::string refused = Refusal(); !refused.empty())
    throw std::runtime_error("The settings were not saved: " + refused);
  // The folder is the user's alone: others read nothing of the settings.
  std::error_code ec;
  platform::MakePrivateFolders(folder_, ec);
  platform::KeepFolderPrivate(folder_);
  ProfileFile(file(appName)).Write(section, key, value);
}
