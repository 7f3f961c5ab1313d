#include "import_input.h"

#include "text_helpers.h"
#include "vb_rules.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace modImportTsTowerFile {

TsTowerInput::TsTowerInput(std::string text) : text_(std::move(text)) {
  const std::string_view all(text_);
  // The next CR and the next LF, each looked for again only once passed.
  std::size_t cr = all.find('\r'), lf = all.find('\n');
  std::size_t start = 0;
  while (start < all.size()) {
    if (cr < start) cr = all.find('\r', start);
    if (lf < start) lf = all.find('\n', start);
    const std::size_t end = std::min({cr, lf, all.size()});
    if (end > start && all[start] == '*') starred_.push_back(lines_.size());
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
  // Only the lines that begin with the head's star can begin with the head; the lines passed over
  // are not copied, but the last becomes current when the file ends first.
  const std::size_t from = next_;
  for (auto at = std::lower_bound(starred_.begin(), starred_.end(), next_); at != starred_.end(); ++at)
    if (BeginsWithHead(lineAt(*at), head)) {
      next_ = *at;
      nextLine();
      return;
    }
  next_ = lines_.size();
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

namespace {

// Whether a text without blanks at its ends holds a tab or a run of blanks.
bool needsCompacting(std::string_view text) {
  if (text.find('\t') != std::string_view::npos) return true;
  for (std::size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1))
    if (at + 1 < text.size() && text[at + 1] == ' ') return true;
  return false;
}

}  // namespace

void RecordFields::Split(std::string_view line) {
  // The blanks compacted as General::CompactBlanks does: those at both ends gone, then each tab a
  // blank and each run of blanks one.
  const std::size_t first = line.find_first_not_of(' ');
  const std::string_view trimmed =
      first == std::string_view::npos ? std::string_view() : line.substr(first, line.find_last_not_of(' ') + 1 - first);
  ends_.clear();
  std::size_t kept = 0;
  if (!needsCompacting(trimmed)) {
    // Most records: nothing to compact, the backquotes found as they stand.
    text_.assign(trimmed);
    kept = text_.size();
    for (std::size_t at = 0; at < kept; ++at)
      if (text_[at] == '`') ends_.push_back(at);
  } else {
    text_.resize(trimmed.size());
    char* const out = text_.data();
    for (const char c : trimmed) {
      if (c == ' ' || c == '\t') {
        if (kept == 0 || out[kept - 1] != ' ') out[kept++] = ' ';
      } else {
        if (c == '`') ends_.push_back(kept);
        out[kept++] = c;
      }
    }
    text_.resize(kept);
  }
  // Cut as the shared split cuts: a backquote at the end gives no empty last field, an empty line
  // one empty field, and more than 32768 fields is an overflow (error 6).
  if (ends_.empty() || ends_.back() + 1 < kept) ends_.push_back(kept);
  if (ends_.size() > 32768) throw VB::Error(6);
}

std::vector<std::string> SplitRecord(std::string_view line) {
  const RecordFields split(line);
  std::vector<std::string> fields;
  fields.reserve(split.size());
  for (std::size_t i = 0; i < split.size(); ++i) fields.emplace_back(split[i]);
  return fields;
}

const std::string& Field(const std::vector<std::string>& fields, std::size_t i) {
  if (i >= fields.size()) throw VB::Error(9);
  return fields[i];
}

std::string_view Field(const RecordFields& fields, std::size_t i) {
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
