/*
 * Gathers the result lines in memory and puts them in the workspace in one replacement at the
 * close, and turns numbers into text and back independently of the regional settings. OpenCSVfile
 * has to come first, since it sets the prompter, the pending file and CsvOn that the other calls
 * rely on. With no file open, writing and closing do nothing, so callers need not test for one.
 */
#include "results_csv.h"

#include "file_replacement.h"
#include "file_test.h"
#include "prompter.h"
#include "workspace_file.h"
#include "vb_rules.h"

#include <charconv>
#include <clocale>
#include <cstring>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace modOutputReport {

namespace {

std::string WithPoint(std::string text) {
  // The text follows the C library's numeric locale, which the windowing toolkit sets from the
  // user's region; a decimal comma would split the number into two CSV fields.
  const char* point = std::localeconv()->decimal_point;
  if (point != nullptr && std::strcmp(point, ".") != 0 && *point != '\0') {
    // The locale's point may be longer than one byte, hence the replace by its length: "12,5"
    // becomes "12.5".
    const std::size_t at = text.find(point);
    if (at != std::string::npos) text.replace(at, std::strlen(point), ".");
  }
  return text;
}

}  // namespace

std::string ResultNumberText(float value) { return WithPoint(VB::CStr(value)); }

std::string ResultNumberText(double value) { return WithPoint(VB::CStr(value)); }

double ResultNumberValue(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // from_chars accepts neither leading blanks nor a plus sign, so both are removed first. It stops
  // at the first character that does not fit: " +12.5 m" gives 12.5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end != text.data() ? value : 0.0;
}

std::string NumberFields(std::initializer_list<float> values) {
  std::string line;
  for (const float v : values) {
    // The line is empty only before the first value, so 1, 2.5 and 3 give "1,2.5,3" without a
    // leading comma.
    if (!line.empty()) line += ',';
    line += ResultNumberText(v);
  }
  return line;
}

namespace {

void tellNotWritten(Prompter& prompter, const std::string& file, std::string_view reason) {
  prompter.tell("The inspection results file " + file + " could not be written (" + std::string(reason) +
                    "). The results are stored in the project without it.",
                {}, PromptIcon::Exclamation);
}

}  // namespace

ResultsCsv::ResultsCsv() = default;
// Defined here because the unique_ptr needs the complete FileReplacement type to delete it, and
// the header only declares that class.
ResultsCsv::~ResultsCsv() = default;

bool ResultsCsv::OpenCSVfile(Prompter& prompter, std::string_view workspace, std::string_view escapedName) {
  // A file still pending from an earlier opening is dropped without being committed, and its lines
  // with it.
  file_.reset();
  text_.clear();
  prompter_ = &prompter;
  const std::string name = std::string(escapedName) + ".csv";
  const std::optional<fs::path> path = FileInWorkspace(workspace, name);
  if (!path) {
    tellNotWritten(prompter, name, "it would lie outside the workspace folder");
  } else {
    try {
      file_ = std::make_unique<platform::FileReplacement>(*path, ".part");
    } catch (const platform::ReplaceError& e) {
      tellNotWritten(prompter, platform::FromPath(*path), e.what());
    }
  }
  CsvOn = file_ != nullptr;
  return CsvOn;
}

void ResultsCsv::CloseCSVfile() {
  if (!file_) return;
  // Moved out before the commit, so file_ is empty even if the commit fails and a second close
  // returns at once.
  const std::unique_ptr<platform::FileReplacement> file = std::move(file_);
  try {
    file->CommitBytes(text_);
  } catch (const platform::ReplaceError& e) {
    tellNotWritten(*prompter_, platform::FromPath(file->target()), e.what());
  }
  text_.clear();
}

void ResultsCsv::PrintBlankLines(std::int16_t count) {
  for (std::int16_t i = 0; i < count; ++i) WriteLine(" ");
}

void ResultsCsv::WriteLine(std::string_view line) {
  // Both are tested because CsvOn stays true after a close, when there is no longer a file to
  // write for.
  if (!CsvOn || !file_) return;
  text_ += line;
  text_ += "\r\n";
}

}  // namespace modOutputReport
