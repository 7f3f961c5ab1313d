// A settings text file of "[section]" lines and "key=value" lines below them, read and written
// line by line: section and key names compare without letter case, every other line (comments,
// blank lines, lines of other sections) is kept as it stands, and a write replaces the file only
// once the new one is complete beside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class ProfileFile {
public:
  // newFileLineEnd ends the lines of a file this object creates; a file that exists keeps the
  // line end of its first line.
  explicit ProfileFile(std::filesystem::path path, std::string_view newFileLineEnd = "\n");

  const std::filesystem::path& Path() const { return path_; }

  // The value of the key's first line in the first section of that name; nothing when the file,
  // the section or the key is missing.
  std::optional<std::string> Read(std::string_view section, std::string_view key) const;
  // Replaces the key's value (the key keeps its stored spelling) or adds the key at the end of its
  // section, the section at the end of the file. The folder must exist. Throws std::runtime_error
  // when the value holds a line break, and VB::Error naming the file and the cause (see
  // platform::NotSavedError) when the file cannot be written; the old file then stays.
  void Write(std::string_view section, std::string_view key, std::string_view value) const;

private:
  std::filesystem::path path_;
  std::string newFileLineEnd_;
};
