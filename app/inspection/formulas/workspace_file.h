// A file of the results in the workspace folder, refused when its name would lead out of it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace modOutputReport {

// The folder's file of that name; nothing for an empty name or one that leaves the folder.
std::optional<std::filesystem::path> FileInWorkspace(std::string_view folder, std::string_view fileName);

}  // namespace modOutputReport
