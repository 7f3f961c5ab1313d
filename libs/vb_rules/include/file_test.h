// Paths of the program's texts and the file test, shared by the libraries and the program.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// A path text of the program, whose separators may be backslashes, as a filesystem path.
std::filesystem::path ToPath(std::string_view text);

}  // namespace platform

namespace General {

// True when the file can be opened for reading; false for a folder or an empty path.
bool FileExists(std::string_view path);

}  // namespace General
