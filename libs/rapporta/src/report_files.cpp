#include "report_files.h"

#include "file_test.h"
#include "report_messages.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace modCommon {

bool FolderExists(std::string_view path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(platform::ToPath(path), ec);
}

std::string BytesToHex(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex(bytes.size() * 2, '0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    hex[2 * i] = kDigits[bytes[i] >> 4];
    hex[2 * i + 1] = kDigits[bytes[i] & 0x0F];
  }
  return hex;
}

std::string FileToHex(std::string_view path) {
  if (path.empty()) {
    ShowMessage("Can't find the file", "Error", MessageIcon::Critical);
    return {};
  }
  std::ifstream in(platform::ToPath(path), std::ios::binary);
  if (!General::FileExists(path) || !in.is_open()) {
    ShowMessage("Can't open the file", "Error", MessageIcon::Critical);
    return {};
  }
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  return BytesToHex(bytes);
}

}  // namespace modCommon
