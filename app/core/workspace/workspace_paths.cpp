/*
 * Splits path texts at their last separator or dot, builds paths for files directly in a workspace
 * folder, and finds or filters the names in a folder. The three text helpers share one backward
 * search that passes over the final character. FindFileIgnoringCase lists the folder and searches
 * that listing through NamesIgnoringCase, which keeps only a reference to it beside an index of
 * upper-cased names and positions. The listing must therefore outlive the index and stay
 * unchanged.
 */
#include "workspace_paths.h"

#include "file_system.h"
#include "file_test.h"
#include "vb_rules.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace mWorkspace {

namespace {

// The 0-based position of the last separator before the last character, or npos.
std::size_t lastSeparatorBeforeEnd(const std::string& text, std::string_view separators) {
  // An empty text would make size() - 1 wrap round to a huge index.
  if (text.size() < 2) return std::string::npos;
  // The test comes before the decrement, so the search starts at size - 2 and still reaches 0: in
  // "C:\Jobs\" it starts at 6, passes over the end separator at 7 and gives 2.
  for (std::size_t i = text.size() - 1; i-- > 0;)
    if (separators.find(text[i]) != std::string_view::npos) return i;
  return std::string::npos;
}

}  // namespace

std::string GetFileNamePart(std::string_view path) {
  const std::string text = VB::Trim(path);
  const std::size_t at = lastSeparatorBeforeEnd(text, "/\\");
  return at == std::string::npos ? text : text.substr(at + 1);
}

std::string GetFolderPart(std::string_view path) {
  const std::string text = VB::Trim(path);
  const std::size_t at = lastSeparatorBeforeEnd(text, "/\\");
  return at == std::string::npos ? text : text.substr(0, at);
}

std::string GetFileExtension(std::string_view fileName) {
  const std::string text = VB::Trim(fileName);
  const std::size_t at = lastSeparatorBeforeEnd(text, ".");
  return at == std::string::npos ? std::string() : text.substr(at);
}

std::optional<fs::path> WorkspaceFile(Prompter& prompter, std::string_view folder,
                                      std::string_view fileName) {
  // The explicit length 3 keeps the NUL in the set; without it the literal would end there.
  const bool leaves = fileName.empty() || fileName == "." || fileName == ".." ||
                      fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
  if (leaves) {
    prompter.tell("The name \"" + std::string(fileName) +
                      "\" cannot be used for a file of the workspace folder.",
                  "Input Error!", PromptIcon::Critical);
    return std::nullopt;
  }
  return platform::ToPath(folder) / platform::ToPath(fileName);
}

std::optional<std::string> FindFileIgnoringCase(const fs::path& folder, std::string_view name) {
  const std::vector<std::string> files = platform::FolderFiles(folder);
  return NamesIgnoringCase(files).Find(name);
}

NamesIgnoringCase::NamesIgnoringCase(const std::vector<std::string>& files) : files_(files) {
  byUpper_.reserve(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) byUpper_.emplace_back(VB::UCase(files[i]), i);
  // Pairs sort by name and then by position, so among equal names the first in the listing comes
  // first, which Find relies on.
  std::sort(byUpper_.begin(), byUpper_.end());
}

std::optional<std::string> NamesIgnoringCase::Find(std::string_view name) const {
  // Names equal ignoring case are those whose upper-cased texts are equal: UCase keeps the length.
  const std::string upper = VB::UCase(name);
  auto it = std::lower_bound(byUpper_.begin(), byUpper_.end(), upper,
                             [](const auto& entry, const std::string& key) { return entry.first < key; });
  if (it == byUpper_.end() || it->first != upper) return std::nullopt;
  const std::size_t first = it->second;  // the lowest position of the equal names
  for (; it != byUpper_.end() && it->first == upper; ++it)
    if (files_[it->second] == name) return files_[it->second];
  return files_[first];
}

std::vector<std::string> BaseNameFiles(const fs::path& folder, std::string_view baseName,
                                       std::error_code* error) {
  std::vector<std::string> own;
  for (auto& file : platform::FolderFiles(folder, error)) {
    // The length test keeps the index in range and demands an extension: for "Tower", the name
    // "Tower." has 6 characters and is skipped.
    if (file.size() <= baseName.size() + 1 || file[baseName.size()] != '.') continue;
    if (VB::StrComp(std::string_view(file).substr(0, baseName.size()), baseName, VB::Compare::Text) != 0)
      continue;
    if (file.find('.', baseName.size() + 1) != std::string::npos) continue;
    own.push_back(std::move(file));
  }
  return own;
}

}  // namespace mWorkspace
