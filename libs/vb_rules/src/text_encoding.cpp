/*
 * Converts between Windows-1252 bytes and UTF-8 by way of code points. kHigh serves both
 * directions: indexed by byte on the way to Unicode, searched by code point on the way back. The
 * exact conversion is the lossy one followed by a check that it can be undone.
 */
#include "text_encoding.h"

#include <array>

namespace TextEncoding {

namespace {

// Code points of the bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough here: the largest code point FromCp1252 gives is 0x2122.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

char32_t FromCp1252(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : char32_t{byte};
}

char ToCp1252(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<char>(codePoint);
  // The unassigned bytes stand in the table as themselves, so 0x81 also finds its way back.
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == codePoint) return static_cast<char>(0x80 + i);
  return '?';
}

std::string Utf8FromCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const unsigned char b : text) appendUtf8(out, FromCp1252(b));
  return out;
}

std::string Cp1252FromUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    char32_t c = length == 1 ? b : length == 2 ? (b & 0x1F) : length == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; ok && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      ok = (next & 0xC0) == 0x80;
      // Each following byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC, which is byte
      // 0x80.
      c = (c << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back('?');
      // Only one byte is passed over, so a good character right after a broken lead byte is still
      // read.
      ++i;
      continue;
    }
    out.push_back(ToCp1252(c));
    i += length;
  }
  return out;
}

std::optional<std::string> ExactCp1252FromUtf8(std::string_view text) {
  // Back to the same bytes, or a letter was lost (or a sequence was malformed or overlong).
  std::string out = Cp1252FromUtf8(text);
  // The overlong C1 81 decodes to "A", which encodes as the single byte 41 and so differs. A real
  // "?" survives, one put in for a lost letter does not.
  if (Utf8FromCp1252(out) != text) return std::nullopt;
  return out;
}

}  // namespace TextEncoding
