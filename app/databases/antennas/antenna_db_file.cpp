#include "antenna_db_file.h"

#include "file_system.h"
#include "vb_rules.h"
#include "whole_file.h"

#include <algorithm>

namespace modEncryption {

std::string CryptText(std::string_view text, std::string_view key) {
  std::string out(text.size(), '\0');
  if (key.empty()) return std::string(text);
  for (std::size_t i = 0; i < text.size(); ++i)
    out[i] = static_cast<char>(static_cast<unsigned char>(text[i]) ^
                               static_cast<unsigned char>(key[(i + 1) % key.size()]));
  return out;
}

}  // namespace modEncryption

namespace AntennaDBFile {

Fields SplitAt(std::string_view text, char delimiter) {
  Fields pieces;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(delimiter, from);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(from));
      return pieces;
    }
    pieces.emplace_back(text.substr(from, at - from));
    from = at + 1;
  }
}

// A real entry is a type line and a line for each of its few dozen members, some KB.
constexpr platform::FileKind kEntryFile{"antenna entry", std::uintmax_t{4} << 20};
static_assert(kEntryFile.largest < UINT32_MAX, "lines begin at 32-bit offsets");

std::string ReadPlainText(const std::filesystem::path& path) {
  return modEncryption::CryptText(platform::WholeFileBytes(path, kEntryFile, 53), kKey);
}

std::size_t EntryLine::size() const { return static_cast<std::size_t>(std::count(text_.begin(), text_.end(), ',')) + 1; }

std::string_view EntryLine::operator[](std::size_t index) const {
  std::size_t from = 0;
  for (; index > 0; --index) {
    from = text_.find(',', from);
    if (from == std::string_view::npos) return {};
    ++from;
  }
  return text_.substr(from, text_.find(',', from) - from);
}

EntryLines::EntryLines(std::string plain) : text_(std::move(plain)) {
  starts_.reserve(static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1);
  starts_.push_back(0);
  for (std::size_t at = text_.find('\n'); at != std::string::npos; at = text_.find('\n', at + 1))
    starts_.push_back(static_cast<std::uint32_t>(at + 1));
}

EntryLine EntryLines::operator[](std::size_t index) const {
  const std::size_t begin = starts_[index];
  const std::size_t end = index + 1 < starts_.size() ? starts_[index + 1] - 1 : text_.size();
  return EntryLine(std::string_view(text_).substr(begin, end - begin));
}

EntryLines ReadLines(const std::filesystem::path& path) { return EntryLines(ReadPlainText(path)); }

void WritePlainText(const std::filesystem::path& path, std::string_view plain) {
  if (!platform::ReplaceFileBytes(path, modEncryption::CryptText(plain, kKey))) throw VB::Error(75);
}

const std::string& FieldOr(const Fields& fields, std::size_t index) {
  static const std::string kNone;
  return index < fields.size() ? fields[index] : kNone;
}

}  // namespace AntennaDBFile
