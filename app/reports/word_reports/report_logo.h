// The report logo: stored scrambled in the user application folder, so that it is no valid picture
// as it lies there, and unscrambled into a temporary copy only while a report header is built.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class Prompter;
class Registry;

namespace CommonFunctions {

// The stored logos, first choice first.
inline constexpr const char* kStoredLogos[] = {"logohalf.bmp", "logoname.bmp", "logofull.bmp"};
// The unscrambled copy's name: unique, so that no fixed name is taken and none stays behind.
inline constexpr const char* kLogoCopyPattern = "logo_temp-XXXXXX.bmp";
// The value added to each of a stored logo's first three bytes, unless the settings say otherwise.
inline constexpr std::uint8_t kDefaultLogoScramble = 7;
inline constexpr int kScrambledBytes = 3;

// The scramble value of the installation: setting "LogoScramble" of section "Reports" under the
// application title, a number 0 to 255; anything else gives the default.
std::uint8_t LogoScramble(const Registry& settings, std::string_view appTitle);

// The path text of the first stored logo in the folder, or empty when it holds none.
std::string StoredLogo(std::string_view folder);

// Writes the unscrambled copy of the first stored logo of the folder to target, replacing a file
// there. 0 when written; -1 when no stored logo exists (silently) or the work failed (after the
// standard message; a partly written target is removed).
int16_t DecryptLogo(Prompter& prompter, std::string_view folder, const std::filesystem::path& target,
                    std::uint8_t scramble);

}  // namespace CommonFunctions
