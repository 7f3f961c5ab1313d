// The program's Windows-1252 byte text and Unicode: code points byte by byte, and UTF-8 for the
// files that hold Unicode text (the XML documents). Conversions happen at those boundaries only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TextEncoding {

// The code point of a Windows-1252 byte; the five bytes the code page leaves unassigned keep
// their own value (C1 controls).
char32_t FromCp1252(unsigned char byte);
// The byte of a code point, or "?" for one outside Windows-1252.
char ToCp1252(char32_t codePoint);

std::string Utf8FromCp1252(std::string_view text);
// A malformed UTF-8 sequence gives "?" for each of its bytes.
std::string Cp1252FromUtf8(std::string_view text);
// The Windows-1252 text whose UTF-8 is exactly the given bytes; nothing when they are not UTF-8 or
// hold a letter outside the code page.
std::optional<std::string> ExactCp1252FromUtf8(std::string_view text);

}  // namespace TextEncoding
