// File and folder services of the platform: the program's path texts (either separator) as
// filesystem paths, the temporary folder, folder listings, guarded folder removal and file copy.
#pragma once

#include "file_test.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

// The user's temporary folder with a trailing separator; "/" when the system names none.
std::string TempFolder();

// Names of the regular files, and of the subfolders, directly in a folder, sorted by character
// code; empty when the folder is missing or unreadable, with the reason in error when given.
std::vector<std::string> FolderFiles(const std::filesystem::path& folder,
                                     std::error_code* error = nullptr);
std::vector<std::string> Subfolders(const std::filesystem::path& folder,
                                    std::error_code* error = nullptr);

// Removes a folder with everything in it, read-only entries included; links inside are removed,
// never followed. Refuses (false, nothing touched) an empty path, the root, the home folder or a
// folder above it, anything that is not a folder, and a path that passes through a symbolic link.
// True when the folder existed and is gone.
bool RemoveFolderTree(const std::filesystem::path& folder);

// Copies a file's bytes to a destination that is created or emptied first. False on any failure.
bool CopyFileBytes(const std::filesystem::path& source, const std::filesystem::path& destination);

// Writes the text into a new file beside target and renames it over target once complete, so
// that target is either the old file or the whole new one. A failure throws (a file error) and
// leaves target as it was.
void ReplaceFileText(const std::filesystem::path& target, std::string_view text);

}  // namespace platform
