/*
 * Splits a grade file's text into pairs of grade name and following line, then looks a grade up by
 * a linear search of those pairs. The file is loaded on the first request, and its parsed grades
 * serve the later ones.
 */
#include "steel_grade_file.h"

#include "file_test.h"
#include "prompter.h"
#include "standard_error.h"
#include "vb_rules.h"
#include "whole_file.h"

#include <algorithm>
#include <system_error>

namespace modReadRisaInput {

namespace {

// A real grade file lists some hundred grades in some ten KB.
constexpr platform::FileKind kGradeFile{"RISA Tower steel grade", std::uintmax_t{4} << 20};

// A name line "USName=50" is stored as the number 50, so the grades "50" and "50.0" both match it.
// IsNumeric goes first to keep CDbl from a text grade; stored text must match exactly, case
// included.
bool namesGrade(const RisaValue& value, std::string_view grade) {
  if (const auto* number = std::get_if<double>(&value)) return VB::IsNumeric(grade) && VB::CDbl(grade) == *number;
  return std::get<std::string>(value) == grade;
}

}  // namespace

SteelGrades::SteelGrades(std::string_view text) {
  std::optional<RisaValue> name;  // the name line just before, waiting for its values
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    at = end + 1;
    // Storing comes before the test for a new name: of two name lines in a row, the second is the
    // first one's values and still opens its own pair.
    if (name) named_.emplace_back(std::move(*name), std::string(line));
    name.reset();
    if (line.find("USName") != std::string_view::npos) name = GetValueAfterEqual(line);
  }
  if (name) named_.emplace_back(std::move(*name), std::string());
}

// The view points into named_, so it must not outlive this object.
std::optional<std::string_view> SteelGrades::ValuesLine(std::string_view grade) const {
  for (const auto& [name, values] : named_)
    if (namesGrade(name, grade)) return values;
  return std::nullopt;
}

const SteelGrades* SteelGradeFile::Grades(Prompter& prompter) {
  if (!read_) {
    // Set before any attempt, so that a failure is not tried, or told, again.
    read_ = true;
    std::error_code absent;
    if (path_.empty() || !std::filesystem::exists(path_, absent)) return nullptr;
    const platform::WholeFile file = platform::ReadWholeFile(path_, kGradeFile);
    if (file.bytes) {
      grades_.emplace(*file.bytes);
    } else {
      const std::string why = file.refusal.empty() ? "cannot be opened or read" : file.refusal;
      const VB::Error error(53, "The steel grade file " + platform::FromPath(path_) + " " + why +
                                    "; its grades take the default strengths");
      prompter.tell(StandardErrorText(error, "GetRisaMaterialPropParam", CodeUnit::Module, "modCommon"));
    }
  }
  return grades_ ? &*grades_ : nullptr;
}

}  // namespace modReadRisaInput
