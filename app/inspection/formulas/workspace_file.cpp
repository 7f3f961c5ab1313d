#include "workspace_file.h"

#include "file_test.h"

namespace modOutputReport {

std::optional<std::filesystem::path> FileInWorkspace(std::string_view folder, std::string_view fileName) {
  std::filesystem::path base = platform::ToPath(folder).lexically_normal();
  // A folder given with its closing separator is the same folder.
  if (!base.has_filename()) base = base.parent_path();
  const std::filesystem::path path = (base / platform::ToPath(fileName)).lexically_normal();
  if (!path.has_filename() || path.parent_path() != base) return std::nullopt;
  return path;
}

}  // namespace modOutputReport
