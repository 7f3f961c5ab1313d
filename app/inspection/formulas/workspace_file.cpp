#include "workspace_file.h"

#include "file_test.h"

namespace modOutputReport {

std::optional<std::filesystem::path> FileInWorkspace(std::string_view folder, std::string_view fileName) {
  const std::filesystem::path base = platform::ToPath(folder).lexically_normal();
  const std::filesystem::path path = (base / platform::ToPath(fileName)).lexically_normal();
  if (!path.has_filename() || path.parent_path() != base) return std::nullopt;
  return path;
}

}  // namespace modOutputReport
