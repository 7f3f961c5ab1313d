/*
 * Builds the path of a project's index file and the element names used in it. IndexPath puts the
 * path together from the escaped name, then returns it only if InsideFolder accepts it.
 */
#include "project_images_index.h"

#include "file_system.h"
#include "file_test.h"
#include "project_names.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace ProjectImages {

bool InsideFolder(const std::filesystem::path& folder, const std::filesystem::path& path) {
  auto within = [](const std::filesystem::path& base, const std::filesystem::path& p) {
    // Empty means no relative form exists, as between an absolute and a relative path; "." is the
    // folder itself, which does not count as inside.
    const auto rel = p.lexically_relative(base);
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
  };
  if (!within(folder.lexically_normal(), path.lexically_normal())) return false;
  std::error_code ec1, ec2;
  // weakly_canonical resolves links in the part that exists and accepts a missing tail, so the
  // index need not exist yet.
  const auto realFolder = std::filesystem::weakly_canonical(folder, ec1);
  const auto realPath = std::filesystem::weakly_canonical(path, ec2);
  return !ec1 && !ec2 && within(realFolder, realPath);
}

std::optional<std::filesystem::path> IndexPath(std::string_view workspace, std::string_view prjName) {
  if (workspace.empty()) return std::nullopt;
  const std::filesystem::path folder = platform::ToPath(workspace);
  const std::string base = MRegistry::EscapePrjName(prjName);
  const std::filesystem::path path = folder / platform::ToPath(base + "_pic") / platform::ToPath(base + ".XML");
  if (!InsideFolder(folder, path)) return std::nullopt;
  return path;
}

std::string TableElementName(std::string_view title) {
  std::string name(title);
  std::replace_if(name.begin(), name.end(), [](char c) { return c == ' ' || c == '(' || c == ')'; }, '_');
  return name;
}

// Asked for by every row a save or an opening keeps a note of: made in one go.
std::string RowElementName(std::int32_t sheetRow) {
  // The longest result, "row-2147483648", takes 14 of the 16 bytes, so to_chars has room for every
  // value.
  char text[16] = {'r', 'o', 'w'};
  return std::string(text, std::to_chars(text + 3, text + sizeof text, sheetRow).ptr);
}

}  // namespace ProjectImages
