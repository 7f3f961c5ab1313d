#include "import_input.h"

#include "text_helpers.h"
#include "vb_rules.h"
#include "whole_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace modImportTsTowerFile {

TsTowerInput::TsTowerInput(std::string text) : text_(std::move(text)) {
  if (text_.size() >= UINT32_MAX) throw VB::Error(7);  // beyond the index's room, and any input's
  const std::string_view all(text_);
  // The next CR and the next LF, each looked for again only once passed.
  std::size_t cr = all.find('\r'), lf = all.find('\n');
  std::size_t start = 0;
  while (start < all.size()) {
    if (cr < start) cr = all.find('\r', start);
    if (lf < start) lf = all.find('\n', start);
    const std::size_t end = std::min({cr, lf, all.size()});
    if (end > start && all[start] == '*') starred_.push_back(static_cast<std::uint32_t>(starts_.size()));
    starts_.push_back(static_cast<std::uint32_t>(start));
    if (end == all.size()) break;
    start = end + 1;
    if (all[end] == '\r' && start < all.size() && all[start] == '\n') ++start;
  }
  starts_.push_back(static_cast<std::uint32_t>(all.size()));
}

std::string_view TsTowerInput::lineAt(std::size_t i) const {
  // A line holds no CR or LF: what ends it before the next one begins is its line end.
  std::size_t end = starts_[i + 1];
  if (end > starts_[i] && text_[end - 1] == '\n') --end;
  if (end > starts_[i] && text_[end - 1] == '\r') --end;
  return std::string_view(text_).substr(starts_[i], end - starts_[i]);
}

TsTowerInput TsTowerInput::FromFile(const std::filesystem::path& path) {
  // A real input holds a few MB at the most.
  constexpr platform::FileKind kInputFile{"TsTower input", std::uintmax_t{64} << 20};
  return TsTowerInput(platform::WholeFileBytes(path, kInputFile, 53));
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
  for (auto at = std::lower_bound(starred_.begin(), starred_.end(), static_cast<std::uint32_t>(next_));
       at != starred_.end(); ++at)
    if (BeginsWithHead(lineAt(*at), head)) {
      next_ = *at;
      nextLine();
      return;
    }
  next_ = lineCount();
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

constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kLow = 0x7F7F7F7F7F7F7F7FULL, kHigh = 0x8080808080808080ULL;

// Eight characters, the first in the lowest byte.
std::uint64_t word(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

// The high bit of every byte of w that is c: a byte is 0 after the xor exactly when neither its
// low seven bits (which cannot carry out of the byte when 7F is added) nor its high bit are set.
std::uint64_t bytesOf(std::uint64_t w, char c) {
  const std::uint64_t y = w ^ (kOnes * static_cast<unsigned char>(c));
  return ~(((y & kLow) + kLow) | y) & kHigh;
}

// Whether a text without blanks at its ends holds a tab or a run of blanks.
bool needsCompacting(std::string_view text) {
  if (text.find('\t') != std::string_view::npos) return true;
  for (std::size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1))
    if (at + 1 < text.size() && text[at + 1] == ' ') return true;
  return false;
}

// The backquotes of a text, eight characters at a time, written from ends (room for one a
// character); their count.
std::size_t backquotes(std::string_view text, std::size_t* ends) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += 8) {
    char tail[8] = {};  // the last word padded with NULs, which are no backquotes
    const char* p = text.data() + at;
    if (text.size() - at < 8) p = static_cast<const char*>(std::memcpy(tail, p, text.size() - at));
    for (std::uint64_t quotes = bytesOf(word(p), '`'); quotes != 0; quotes &= quotes - 1)
      ends[count++] = at + static_cast<std::size_t>(std::countr_zero(quotes)) / 8;
  }
  return count;
}

}  // namespace

void RecordFields::Split(std::string_view line) {
  // The blanks compacted as General::CompactBlanks does: those at both ends gone, then each tab a
  // blank and each run of blanks one.
  const std::size_t first = line.find_first_not_of(' ');
  const std::string_view trimmed =
      first == std::string_view::npos ? std::string_view() : line.substr(first, line.find_last_not_of(' ') + 1 - first);
  if (ends_.size() <= trimmed.size()) ends_.resize(trimmed.size() + 1);
  std::size_t kept = 0;
  if (!needsCompacting(trimmed)) {
    // Most records: nothing to compact, the backquotes found as they stand.
    count_ = backquotes(trimmed, ends_.data());
    text_.assign(trimmed);
    kept = text_.size();
  } else {
    count_ = 0;
    text_.resize(trimmed.size());
    char* const out = text_.data();
    for (const char c : trimmed) {
      if (c == ' ' || c == '\t') {
        if (kept == 0 || out[kept - 1] != ' ') out[kept++] = ' ';
      } else {
        if (c == '`') ends_[count_++] = kept;
        out[kept++] = c;
      }
    }
    text_.resize(kept);
  }
  // Cut as the shared split cuts: a backquote at the end gives no empty last field, an empty line
  // one empty field, and more than 32768 fields is an overflow (error 6).
  if (count_ == 0 || ends_[count_ - 1] + 1 < kept) ends_[count_++] = kept;
  if (count_ > 32768) throw VB::Error(6);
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
