#include "import_input.h"

#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace modImportTsTowerFile {

TsTowerInput::TsTowerInput(std::string text) : text_(std::move(text)) {
  const std::string_view all(text_);
  std::size_t start = 0;
  while (start < all.size()) {
    std::size_t end = start;
    while (end < all.size() && all[end] != '\r' && all[end] != '\n') ++end;
    lines_.push_back({start, end - start});
    if (end == all.size()) break;
    start = end + 1;
    if (all[end] == '\r' && start < all.size() && all[start] == '\n') ++start;
  }
}

TsTowerInput TsTowerInput::FromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw VB::Error(53);
  // Read whole into a buffer of the file's size; a file that grew meanwhile is read to its end.
  std::error_code unknown;
  const auto size = std::filesystem::file_size(path, unknown);
  std::string bytes(unknown ? 0 : static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (in.good()) {
    char more[1 << 16];
    while (in.read(more, sizeof more) || in.gcount() > 0) bytes.append(more, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) throw VB::Error(53);
  return TsTowerInput(std::move(bytes));
}

void TsTowerInput::rewind() {
  next_ = 0;
  current_.clear();
}

const std::string& TsTowerInput::nextLine() {
  if (atEnd()) throw VB::Error(62);
  current_ = lineAt(next_++);
  return current_;
}

void TsTowerInput::findSection(std::string_view head) {
  if (BeginsWithHead(current_, head)) return;
  // The lines passed over are not copied: only the last, current when the file ends first.
  const std::size_t from = next_;
  for (; !atEnd(); ++next_)
    if (BeginsWithHead(lineAt(next_), head)) {
      nextLine();
      return;
    }
  if (next_ > from) current_ = lineAt(next_ - 1);
  throw VB::Error(62);
}

bool BeginsWithHead(std::string_view line, std::string_view head) {
  if (line.size() < head.size()) return false;
  for (std::size_t i = 0; i < head.size(); ++i) {
    const char c = line[i];
    if (c != head[i] && !(c >= 'a' && c <= 'z' && c - ('a' - 'A') == head[i])) return false;
  }
  return true;
}

std::optional<std::int16_t> ReadCountLine(TsTowerInput& file) {
  const std::string count = FileFunctions::CleanString(file.nextLine(), false);
  if (!VB::IsNumeric(count)) return std::nullopt;
  return Whole(VB::CDbl(count));
}

std::vector<std::string> SplitRecord(std::string_view line) {
  // The blanks compacted as General::CompactBlanks does: those at both ends gone, then each tab a
  // blank and each run of blanks one.
  const std::size_t first = line.find_first_not_of(' ');
  const std::string_view trimmed =
      first == std::string_view::npos ? std::string_view() : line.substr(first, line.find_last_not_of(' ') + 1 - first);
  std::string compact(trimmed.size(), '\0');
  std::size_t kept = 0;
  for (const char c : trimmed)
    if ((c != ' ' && c != '\t') || kept == 0 || compact[kept - 1] != ' ') compact[kept++] = c == '\t' ? ' ' : c;
  const std::string_view text(compact.data(), kept);
  // Cut in one pass as the shared split cuts: a backquote at the end gives no empty last field,
  // an empty line one empty field, and more than 32768 fields is an overflow (error 6).
  std::vector<std::string> fields;
  fields.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '`')) + 1);
  std::size_t start = 0;
  do {
    if (fields.size() > 32767) throw VB::Error(6);
    const std::size_t end = std::min(text.find('`', start), text.size());
    fields.emplace_back(text.substr(start, end - start));
    start = end + 1;
  } while (start < text.size());
  return fields;
}

const std::string& Field(const std::vector<std::string>& fields, std::size_t i) {
  if (i >= fields.size()) throw VB::Error(9);
  return fields[i];
}

double LeadingNumber(std::string_view field) { return VB::Val(field); }

double StrictNumber(std::string_view field) { return VB::CDbl(field); }

std::int16_t Whole(double value) { return VB::CInt(value); }

float TablesOrientation(double fileAngle) {
  auto o = static_cast<float>(fileAngle - 90);
  if (o < 0) o += 360;
  return o;
}

void AppendParseError(std::string& errors, std::string_view message, std::string_view line) {
  errors += message;
  errors += line;
  errors += "\r\n";
}

}  // namespace modImportTsTowerFile
