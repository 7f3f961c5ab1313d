#include "antenna_db_file.h"

#include "file_system.h"
#include "vb_rules.h"

#include <fstream>
#include <iterator>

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
  std::ifstream in(path, std::ios::binary);
  if (!in) throw VB::Error(53);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw VB::Error(57);
  return modEncryption::CryptText(bytes, kKey);
}

std::vector<Fields> ReadLines(const std::filesystem::path& path) {
  std::vector<Fields> lines;
  for (const auto& line : SplitAt(ReadPlainText(path), '\n')) lines.push_back(SplitAt(line, ','));
  return lines;
}

void WritePlainText(const std::filesystem::path& path, std::string_view plain) {
  if (!platform::ReplaceFileBytes(path, modEncryption::CryptText(plain, kKey))) throw VB::Error(75);
}

const std::string& FieldOr(const Fields& fields, std::size_t index) {
  static const std::string kNone;
  return index < fields.size() ? fields[index] : kNone;
}

}  // namespace AntennaDBFile
