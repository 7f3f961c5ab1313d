/*
 * Finds and changes single values in sectioned text by splitting the file into lines and scanning
 * them from the top, tracking whether the current section is the wanted one. Nothing is kept
 * between calls, so Read and Write each load the file afresh. Write edits the list of lines, joins
 * it again and hands the whole text over for replacement.
 */
#include "profile_file.h"

#include "file_replacement.h"
#include "file_system.h"
#include "vb_rules.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

// Strips carriage returns as well as spaces and tabs. A blank text gives an empty string, which
// Write relies on to recognise blank lines.
std::string trimmedName(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return std::string(s.substr(b, e - b + 1));
}

bool sameName(std::string_view a, std::string_view b) { return VB::StrComp(a, b, VB::Compare::Text) == 0; }

struct ProfileLines {
  std::vector<std::string> lines;
  std::string lineEnd;  // empty when the file has no line end
};

// A missing file gives no lines and no line end, so Read finds nothing and Write starts from an
// empty list.
ProfileLines readProfileLines(const std::filesystem::path& path) {
  ProfileLines file;
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    const bool crlf = !line.empty() && line.back() == '\r';
    if (crlf) line.pop_back();
    // The first line break decides for the file: "a\r\nb\n" gives "\r\n". A last line without a
    // break has end equal to the text's size and decides nothing.
    if (file.lineEnd.empty() && end < text.size()) file.lineEnd = crlf ? "\r\n" : "\n";
    file.lines.push_back(std::move(line));
    // A text that ends in a break yields no extra empty line ("a\nb\n" gives two lines), so
    // repeated writes don't make the file grow.
    start = end + 1;
  }
  return file;
}

bool sectionLine(const std::string& line, std::string& name) {
  const std::string t = trimmedName(line);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
  name = trimmedName(std::string_view(t).substr(1, t.size() - 2));
  return true;
}

// Splits at the first "=", so values may hold more of them: "a = b=c" gives key "a" and value "
// b=c", its leading space kept.
bool keyLine(const std::string& line, std::string& key, std::string& value) {
  const auto eq = line.find('=');
  if (eq == std::string::npos) return false;
  key = trimmedName(std::string_view(line).substr(0, eq));
  value = line.substr(eq + 1);
  return !key.empty();
}

}  // namespace

ProfileFile::ProfileFile(std::filesystem::path path, std::string_view newFileLineEnd)
    : path_(std::move(path)), newFileLineEnd_(newFileLineEnd) {}

std::optional<std::string> ProfileFile::Read(std::string_view section, std::string_view key) const {
  std::string current, k, v;
  bool inSection = false;
  for (const std::string& line : readProfileLines(path_).lines) {
    if (sectionLine(line, current)) {
      inSection = sameName(current, section);
      continue;
    }
    if (inSection && keyLine(line, k, v) && sameName(k, key)) return v;
  }
  return std::nullopt;
}

void ProfileFile::Write(std::string_view section, std::string_view key, std::string_view value) const {
  // A break inside the value would be read back as further lines, so it is refused before the file
  // is touched.
  if (value.find_first_of("\r\n") != std::string_view::npos) throw std::runtime_error("A setting holds one line");
  ProfileLines file = readProfileLines(path_);
  std::vector<std::string>& lines = file.lines;
  std::string current, k, v;
  bool inSection = false, done = false;
  // Index at which a new key is inserted; -1 while the section hasn't been found. With "[A]",
  // "x=1", "", "[B]" it ends at 2, before the blank line.
  std::ptrdiff_t sectionEnd = -1;
  for (std::size_t i = 0; i < lines.size() && !done; ++i) {
    if (sectionLine(lines[i], current)) {
      inSection = sameName(current, section);
      if (inSection && sectionEnd < 0) sectionEnd = static_cast<std::ptrdiff_t>(i) + 1;
      continue;
    }
    if (!inSection) continue;
    // Blank lines at a section's end stay between it and the next one.
    if (!trimmedName(lines[i]).empty()) sectionEnd = static_cast<std::ptrdiff_t>(i) + 1;
    if (keyLine(lines[i], k, v) && sameName(k, key)) {
      lines[i] = k + "=" + std::string(value);
      done = true;
    }
  }
  if (!done) {
    const std::string entry = std::string(key) + "=" + std::string(value);
    if (sectionEnd < 0) {
      lines.push_back("[" + std::string(section) + "]");
      lines.push_back(entry);
    } else {
      lines.insert(lines.begin() + sectionEnd, entry);
    }
  }
  // Each line is written with this one ending, so mixed endings become uniform and the last line
  // gets one too.
  const std::string& lineEnd = file.lineEnd.empty() ? newFileLineEnd_ : file.lineEnd;
  std::string text;
  for (const std::string& line : lines) text += line + lineEnd;
  try {
    platform::ReplaceFileBytesOrThrow(path_, text);
  } catch (const platform::ReplaceError& e) {
    throw platform::NotSavedError("The settings file", path_, e);
  }
}
