/*
 * Makes a readable copy of the stored logo: StoredLogo picks the file, and DecryptLogo reads it
 * whole, takes the scramble value off its first bytes and writes the result to the target. The
 * helpers report failure by throwing, and DecryptLogo turns that into one message and -1. The
 * scramble value is passed in; LogoScramble reads it from the settings.
 */
#include "report_logo.h"

#include "file_test.h"
#include "prompter.h"
#include "registry.h"
#include "standard_error.h"
#include "whole_file.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace CommonFunctions {

std::uint8_t LogoScramble(const Registry& settings, std::string_view appTitle) {
  const std::string text = VB::Trim(settings.GetSetting(appTitle, "Reports", "LogoScramble"));
  if (text.empty() || !VB::IsNumeric(text)) return kDefaultLogoScramble;
  const double value = VB::Val(text);
  // The range and whole-number tests make the cast exact: "7.5" and "300" both give the default.
  if (value < 0 || value > 255 || value != VB::Int(value)) return kDefaultLogoScramble;
  return static_cast<std::uint8_t>(value);
}

namespace {

std::vector<char> readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) platform::ThrowUnopened(path);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Reaching the end of the file is normal; only a real read error sets bad, and the bytes are
  // then incomplete.
  if (in.bad()) throw VB::Error(57);
  return bytes;
}

void unscramble(std::vector<char>& bytes, std::uint8_t scramble) {
  // The stored bytes are read into an array of three: a shorter file leaves it out of range.
  if (bytes.size() < kScrambledBytes) throw VB::Error(9);
  for (int i = 0; i < kScrambledBytes; ++i) {
    // Plain char may be signed, so bytes above 127 would compare as negative. A stored 73 with
    // scramble 7 becomes 66.
    const auto stored = static_cast<unsigned char>(bytes[i]);
    if (stored < scramble) throw VB::Error(6);  // a byte cannot go below zero
    bytes[i] = static_cast<char>(stored - scramble);
  }
}

void writeWholeFile(const std::filesystem::path& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw VB::Error(75);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the test because buffered bytes may be written only now, and a full disk shows
  // up only then.
  out.close();
  if (!out) {
    // No half-written copy stays behind.
    std::error_code ignored;
    // With an error code, a failed removal does not throw in place of error 61.
    std::filesystem::remove(path, ignored);
    throw VB::Error(61);
  }
}

}  // namespace

std::string StoredLogo(std::string_view folder) {
  for (const char* name : kStoredLogos) {
    const std::string candidate = std::string(folder) + "\\" + name;
    if (General::FileExists(candidate)) return candidate;
  }
  return {};
}

int16_t DecryptLogo(Prompter& prompter, std::string_view folder, const std::filesystem::path& target,
                    std::uint8_t scramble) {
  const std::string chosen = StoredLogo(folder);
  if (chosen.empty()) return -1;
  try {
    // The target is opened only after reading and unscrambling have succeeded, so a bad stored
    // logo leaves an existing target as it was.
    std::vector<char> bytes = readWholeFile(platform::ToPath(chosen));
    unscramble(bytes, scramble);
    writeWholeFile(target, bytes);
    return 0;
  } catch (const std::exception& e) {
    prompter.tell(StandardErrorText(ErrorOf(e), "DecryptLogo", CodeUnit::Module, "CommonFunctions"));
    return -1;
  }
}

}  // namespace CommonFunctions
