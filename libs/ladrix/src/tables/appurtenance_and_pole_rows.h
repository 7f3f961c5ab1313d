#pragma once
// Row helpers shared by the discrete appurtenance and pole tables.

#include <cstring>

#include "table_pattern.h"
#include "tables/structure_shared.h"

namespace ladrix::appurtenance {

// The first n characters of text into out, which holds n + 1 bytes and was zeroed.
inline void copyText(char* out, const char* text, size_t n) {
  if (text) std::memcpy(out, text, strnlen(text, n));
}

// A stored text of n bytes read as the characters before its first NUL, zeros behind.
inline void cutAtNul(char* text, size_t n) {
  const size_t length = strnlen(text, n);
  std::memset(text + length, 0, n - length);
}

}  // namespace ladrix::appurtenance
