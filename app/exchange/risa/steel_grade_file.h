// The RISA Tower program's steel grade file as one import reads it: read whole at its first use and
// only then, from a regular file up to a size that no grade file comes near, its grades found once.
// A file that is named but cannot be read or is refused is told once, naming it and why, and then
// holds no grades, as a missing one.
#pragma once

#include "risa_lines.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Prompter;

namespace modReadRisaInput {

// The grades of a grade file's text: each "USName" line's value with the line after it.
class SteelGrades {
public:
  explicit SteelGrades(std::string_view text);
  // The line after the first name line whose value names the grade (a number compares as a number),
  // empty when that line is the file's last; nothing when no line names it.
  std::optional<std::string_view> ValuesLine(std::string_view grade) const;

private:
  std::vector<std::pair<RisaValue, std::string>> named_;
};

class SteelGradeFile {
public:
  SteelGradeFile() = default;
  // The file the user's setting names; an empty path names none.
  SteelGradeFile(std::filesystem::path path) : path_(std::move(path)) {}

  // Nothing when no file is named, it is missing, or it could not be read or was refused; the
  // last two are told the first time.
  const SteelGrades* Grades(Prompter& prompter);

private:
  std::filesystem::path path_;
  bool read_ = false;
  std::optional<SteelGrades> grades_;
};

}  // namespace modReadRisaInput
