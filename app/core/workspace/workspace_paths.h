// Paths in a workspace folder: the path helpers the program shares, the listing of a project's
// files by base name, and the rule that a file built from a project name stays in its folder.
#pragma once

#include "prompter.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mWorkspace {

// Each trims the text and searches back from its next-to-last character, so a trailing separator
// is never the one found. The text after the last "/" or "\" (the whole text without one); the
// text before it (the whole text without one); the text from the last "." on ("" without one).
std::string GetFileNamePart(std::string_view path);
std::string GetFolderPart(std::string_view path);
std::string GetFileExtension(std::string_view fileName);

// The file of that name directly in the folder, as a path that cannot leave it: an empty name,
// "." or "..", a separator or a NUL in the name is refused with a message and gives nothing.
std::optional<std::filesystem::path> WorkspaceFile(Prompter& prompter, std::string_view folder,
                                                   std::string_view fileName);

// The name of the folder's file that equals the name ignoring letter case (the exact name first);
// nothing when there is none.
std::optional<std::string> FindFileIgnoringCase(const std::filesystem::path& folder,
                                                std::string_view name);

// The names of a listing already made, each search of them answering as FindFileIgnoringCase: the
// exact name, else the first in the listing's order that equals it ignoring letter case. The
// upper-cased names are sorted once, so a search costs a binary search and not a pass over all.
class NamesIgnoringCase {
public:
  explicit NamesIgnoringCase(const std::vector<std::string>& files);
  explicit NamesIgnoringCase(std::vector<std::string>&&) = delete;  // it keeps the listing it is given
  std::optional<std::string> Find(std::string_view name) const;

private:
  const std::vector<std::string>& files_;
  std::vector<std::pair<std::string, std::size_t>> byUpper_;  // upper-cased name and position, sorted
};

// The base name's own files in a folder: the names made of the base name (letter case ignored),
// a dot and one extension without a further dot, so "Tower.KRX" and "tower.flg" belong to
// "Tower", while "Tower2.KRX" and "Tower.v2.KRX" do not. Sorted by character code.
std::vector<std::string> BaseNameFiles(const std::filesystem::path& folder, std::string_view baseName,
                                       std::error_code* error = nullptr);

}  // namespace mWorkspace
