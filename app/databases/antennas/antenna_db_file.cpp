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

std::string ReadPlainText(const std::filesystem::path& path) {
  // A real entry is a type line and a line for each of its few dozen members, some KB: the limit
  // keeps the lines split from an input of the most within some hundred MB.
  constexpr platform::FileKind kEntryFile{"antenna entry", std::uintmax_t{4} << 20};
  return modEncryption::CryptText(platform::WholeFileBytes(path, kEntryFile, 53), kKey);
}

std::vector<Fields> ReadLines(const std::filesystem::path& path) {
  const std::string plain = ReadPlainText(path);
  const std::string_view text(plain);
  std::vector<Fields> lines;
  // Each line split where it lies, without a copy of it first.
  for (std::size_t from = 0;;) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    lines.push_back(SplitAt(text.substr(from, end - from), ','));
    if (end == text.size()) return lines;
    from = end + 1;
  }
}

void WritePlainText(const std::filesystem::path& path, std::string_view plain) {
  if (!platform::ReplaceFileBytes(path, modEncryption::CryptText(plain, kKey))) throw VB::Error(75);
}

const std::string& FieldOr(const Fields& fields, std::size_t index) {
  static const std::string kNone;
  return index < fields.size() ? fields[index] : kNone;
}

}  // namespace AntennaDBFile
