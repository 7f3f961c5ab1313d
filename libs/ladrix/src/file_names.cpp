#include "ladrix/file_names.h"

#include <strings.h>

#include <optional>
#include <system_error>

namespace ladrix {

std::string FindIgnoringCase(const std::filesystem::path& folder, std::string_view name) {
  const std::string wanted(name);
  std::optional<std::string> found;
  std::error_code ec;
  const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string candidate = it->path().filename().string();
    if (strcasecmp(candidate.c_str(), wanted.c_str()) == 0 && (!found || candidate < *found))
      found = std::move(candidate);
  }
  return found ? *found : wanted;
}

}  // namespace ladrix
