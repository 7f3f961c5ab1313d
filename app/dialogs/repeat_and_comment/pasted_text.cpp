/*
 * Text passes only if the filter returns every byte unchanged; empty text passes.
 */
#include "pasted_text.h"

bool PassesKeyFilter(std::string_view text, BoxKeyFilter filter) {
  for (const char ch : text) {
    const auto code = static_cast<std::int16_t>(static_cast<unsigned char>(ch));
    if (code < 32 || filter(code) != code) return false;
  }
  return true;
}
