#include "ladrix/file_names.h"

#include <dirent.h>
#include <strings.h>

#include <cstring>
#include <optional>

namespace ladrix {

// Read with readdir: a save looks up several data files in a folder of a hundred entries, and a
// path object per entry cost more than the folder's reading.
std::string FindIgnoringCase(const std::filesystem::path& folder, std::string_view name) {
  const std::string wanted(name);
  std::optional<std::string> found;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return wanted;
  while (const dirent* entry = ::readdir(dir)) {
    const char* candidate = entry->d_name;
    if (std::strcmp(candidate, ".") == 0 || std::strcmp(candidate, "..") == 0) continue;
    if (strcasecmp(candidate, wanted.c_str()) == 0 && (!found || std::string_view(candidate) < *found))
      found = candidate;
  }
  ::closedir(dir);
  return found ? *found : wanted;
}

}  // namespace ladrix
