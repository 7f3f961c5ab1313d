// Where the project-images index of a project lies, and how its elements are named.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ProjectImages {

// The node of the project's attachment list, under "/structure".
inline constexpr std::string_view kProjectImagesNode = "ProjectImages";

// The path, made plain, lies inside the folder, made plain: lexically, and once links are followed.
bool InsideFolder(const std::filesystem::path& folder, const std::filesystem::path& path);

// The index of a project: workspace / escaped name + "_pic" / escaped name + ".XML", the escaped
// name being the base name of every file of the project. Nothing when there is no workspace or
// the path would lead outside it (through ".." or a linked folder).
std::optional<std::filesystem::path> IndexPath(std::string_view workspace, std::string_view prjName);

// The element of a table, or of a sheet: its title or name with blanks, "(" and ")" as "_".
std::string TableElementName(std::string_view title);
// The element of a sheet row: "row" + the row number.
std::string RowElementName(std::int32_t sheetRow);

}  // namespace ProjectImages
