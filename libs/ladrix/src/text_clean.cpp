// Text arguments cleaned to their field widths, and the field codec of the table pattern.

#include <algorithm>
#include <cctype>
#include <cstring>

#include "table_pattern.h"

namespace {
// The first n characters of text (at most length of them), blanks behind, no terminator.
size_t padText(const char* text, size_t length, char* paddedOut, size_t n) {
  // A null text counts as empty and a longer one is cut at n.
  length = text ? std::min(length, n) : 0;
  std::memset(paddedOut, ' ', n);
  // memcpy must not get a null pointer even for zero bytes.
  if (length) std::memcpy(paddedOut, text, length);
  return length;
}
}  // namespace

// upperOut needs n + 1 bytes and paddedOut n, neither overlapping text, and n must not be
// negative. With n = 6, "ab " gives "AB" in upperOut and "ab" with four blanks in paddedOut.
void CLadrix::StrClean(const char* text, char* upperOut, char* paddedOut, int32_t n) {
  const size_t width = static_cast<size_t>(n);
  const size_t length = padText(text, text ? std::strlen(text) : 0, paddedOut, width);
  std::memset(upperOut, 0, width + 1);
  if (length) std::memcpy(upperOut, text, length);
  for (size_t i = 0; i < length; ++i) upperOut[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(upperOut[i])));
  // Only blanks at the end go; leading and inner ones stay.
  for (size_t i = length; i > 0 && upperOut[i - 1] == ' '; --i) upperOut[i - 1] = '\0';
}

// Takes blanks off the end of text; leading ones stay.
void CLadrix::LTrim(char* text) { rtrim(text, ' '); }

char* CLadrix::rtrim(char* text, char c) {
  for (size_t i = std::strlen(text); i > 0 && text[i - 1] == c; --i) text[i - 1] = '\0';
  return text;
}

namespace ladrix {

// Fixed widths are copied with constant sizes: these run for every field of every row.
int32_t encodeFields(Fields fields, const void* record, char* payload) {
  const auto* rec = static_cast<const char*>(record);
  int32_t length = 0;
  for (const auto& f : fields) {
    char* to = payload + f.payload;
    const char* from = rec + f.record;
    int32_t width = 0;
    switch (f.type) {
      case FieldType::Int16: width = 2; std::memcpy(to, from, 2); break;
      case FieldType::Int32:
      case FieldType::Float: width = 4; std::memcpy(to, from, 4); break;
      case FieldType::Byte: width = 1; *to = *from; break;
      case FieldType::Text:
        width = f.width;
        // The record's text ends at its first NUL or at the field width, so a full field needs no
        // terminator here.
        padText(from, strnlen(from, static_cast<size_t>(f.width)), to, static_cast<size_t>(f.width));
        break;
    }
    // The result is the furthest field end, not a sum, so fields may come in any order and gaps
    // count; bytes in a gap keep what payload held.
    length = std::max(length, f.payload + width);
  }
  return length;
}

void decodeFields(Fields fields, const char* payload, void* record) {
  auto* rec = static_cast<char*>(record);
  for (const auto& f : fields) {
    char* to = rec + f.record;
    const char* from = payload + f.payload;
    switch (f.type) {
      case FieldType::Int16: std::memcpy(to, from, 2); break;
      case FieldType::Int32:
      case FieldType::Float: std::memcpy(to, from, 4); break;
      case FieldType::Byte: *to = *from; break;
      case FieldType::Text:
        std::memcpy(to, from, static_cast<size_t>(f.width));
        // The record's field must have width + 1 bytes. Padding is kept: "AB" in a field of 4
        // comes back as "AB" and two blanks.
        to[f.width] = '\0';
        break;
    }
  }
}

}  // namespace ladrix
