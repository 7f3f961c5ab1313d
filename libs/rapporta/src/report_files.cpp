/*
 * Tests for folders and turns bytes or whole files into upper-case hex text. Both ways to hex end
 * in AppendHex, which adds to the end of the caller's string, so a file can be written into a
 * larger text without a copy in between.
 */
#include "report_files.h"

#include "file_test.h"
#include "report_messages.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace modCommon {

bool FolderExists(std::string_view path) {
  // With the error code a path that cannot be queried gives false instead of an exception.
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(platform::ToPath(path), ec);
}

namespace {

// The two digits of every byte, upper case, side by side.
constexpr std::array<char, 512> kHexPairs = [] {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::array<char, 512> pairs{};
  for (size_t b = 0; b < 256; ++b) {
    pairs[2 * b] = kDigits[b >> 4];
    pairs[2 * b + 1] = kDigits[b & 0x0F];
  }
  return pairs;
}();

void AppendHex(const uint8_t* bytes, size_t count, std::string& out) {
  const size_t at = out.size();
  out.resize(at + 2 * count);
  char* to = out.data() + at;
  // Byte 0x3C is 60, so its digits 3 and C are taken from places 120 and 121.
  for (size_t i = 0; i < count; ++i) std::memcpy(to + 2 * i, &kHexPairs[2 * size_t{bytes[i]}], 2);
}

}  // namespace

std::string BytesToHex(const std::vector<uint8_t>& bytes) {
  std::string hex;
  AppendHex(bytes.data(), bytes.size(), hex);
  return hex;
}

void AppendFileHex(std::string_view path, std::string& out) {
  if (path.empty()) {
    ShowMessage("Can't find the file", "Error", MessageIcon::Critical);
    return;
  }
  std::ifstream in(platform::ToPath(path), std::ios::binary);
  // On either failure out is left as it was, so FileToHex returns an empty string.
  if (!General::FileExists(path) || !in.is_open()) {
    ShowMessage("Can't open the file", "Error", MessageIcon::Critical);
    return;
  }
  // Room for the text of the file's bytes as it stands; a file that grows meanwhile still comes whole.
  std::error_code ec;
  const auto size = std::filesystem::file_size(platform::ToPath(path), ec);
  if (!ec) out.reserve(out.size() + 2 * static_cast<size_t>(size));
  std::array<uint8_t, 1 << 16> block;
  while (in) {
    in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
    // The last read usually comes up short and ends the loop, so gcount sets the length: 70000
    // bytes arrive as 65536 and 4464.
    AppendHex(block.data(), static_cast<size_t>(in.gcount()), out);
  }
}

std::string FileToHex(std::string_view path) {
  std::string hex;
  AppendFileHex(path, hex);
  return hex;
}

}  // namespace modCommon
