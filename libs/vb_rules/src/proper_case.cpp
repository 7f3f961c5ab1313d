/*
 * Lowers the whole text, then raises each character that starts it or follows a separator.
 */
#include "proper_case.h"

#include "vb_rules.h"

namespace VB {

std::string ProperCase(std::string_view text) {
  std::string out = LCase(text);
  bool wordStart = true;
  for (char& c : out) {
    if (wordStart) c = UCase(std::string_view(&c, 1))[0];
    wordStart = c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
  }
  return out;
}

}  // namespace VB
