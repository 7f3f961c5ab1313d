// Paths of the program's texts and the file test, shared by the libraries and the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A path text of the program, whose separators may be backslashes, as a filesystem path: the
// program's code-page letters become the UTF-8 the file system names files in.
std::filesystem::path ToPath(std::string_view text);
// A path or name of the file system as the program's text; nothing when it is not UTF-8, holds
// a letter the code page lacks, or holds a backslash (which the program's texts take for a
// separator): what comes back names this very file again through ToPath.
std::optional<std::string> ExactFromPath(const std::filesystem::path& path);
// A path that comes in as the file system spells it (an environment variable, an argument, a line
// of a file that names files for the system) as the program's text, as ExactFromPath reads it;
// nothing for a null, an empty or an unreadable one.
std::optional<std::string> FromSystemText(const char* text);
std::optional<std::string> FromSystemText(std::string_view text);
// A path of the program as the file system spells it, for whatever names a file outside the
// program: a line of a hand-over file that an outside program opens.
std::string SystemText(std::string_view text);
// The same for a path made from the program's own text, which always fits; should another come
// in, a letter the code page lacks reads "?".
std::string FromPath(const std::filesystem::path& path);
// A text is the program's already: none of these takes one.
std::optional<std::string> ExactFromPath(std::string_view) = delete;
std::string FromPath(std::string_view) = delete;

}  // namespace platform

namespace General {

// True when the file can be opened for reading; false for a folder or an empty path.
bool FileExists(std::string_view path);

}  // namespace General
