/*
 * Reads input files whole, cuts them into lines and words their failures, and writes and
 * recognises the code line. TextLines hands out views into the bytes that FileBytes returned, so
 * that string must outlive both the walker and its lines.
 */
#include "dat_format.h"

#include "file_test.h"
#include "vb_rules.h"

#include <algorithm>

namespace DatFormat {

std::string CodeLine(std::string_view standard, std::int16_t positionFormat) {
  return std::string(standard) + "," + std::to_string(positionFormat);
}

bool IsNewFormatCode(std::string_view code) {
  for (std::string_view c : {"H", "G", "U", "C", "A", "I", "C12", "C18", "A1170"})
    if (code == c) return true;
  return false;
}

std::string FileBytes(const std::string& path, const platform::FileKind& kind) {
  const std::filesystem::path file = platform::ToPath(path);
  platform::WholeFile read = platform::ReadWholeFile(file, kind);
  if (read.bytes) return std::move(*read.bytes);
  const std::string why = read.refusal.empty() ? "cannot be opened or read" : read.refusal;
  throw VB::Error(53, "The file " + platform::FromPath(file.filename()) + " " + why);
}

VB::Error FailureAtLine(const std::exception& e, const std::string& path, std::int32_t line) {
  const auto* error = dynamic_cast<const VB::Error*>(&e);
  const int number = error ? error->number() : 62;
  std::string cause = error ? error->description() : std::string(e.what());
  // Only the standard overflow text is replaced; an error 6 raised with a text of its own keeps
  // it.
  if (number == 6 && cause == VB::ErrorDescription(6)) cause = "a number is out of range";
  return VB::Error(number, "The file " + platform::FromPath(platform::ToPath(path).filename()) + " cannot be read at line " +
                               std::to_string(line) + ": " + cause);
}

std::optional<std::string_view> TextLines::next() {
  // After a last line without a line end at_ is size() + 1, hence >= and not ==. A closing line
  // end adds no empty line: "a\n" gives "a" and then nothing.
  if (at_ >= text_.size()) return std::nullopt;
  const std::size_t end = std::min(text_.find('\n', at_), text_.size());
  std::string_view line = text_.substr(at_, end - at_);
  if (line.ends_with('\r')) line.remove_suffix(1);
  at_ = end + 1;
  return line;
}

}  // namespace DatFormat
