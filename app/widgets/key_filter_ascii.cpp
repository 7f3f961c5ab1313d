#include "key_filter_ascii.h"

namespace General {

void FilterKeyAscii(std::int16_t& KeyAscii, std::int16_t Mode) {
  if (KeyAscii == 8) return;
  const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  switch (Mode) {
    case 1:
      if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii = static_cast<std::int16_t>(KeyAscii - 32);
      return;
    case 2:
      if (!digit && KeyAscii != '.') KeyAscii = 0;
      return;
    case 3:
      if (!digit) KeyAscii = 0;
      return;
    default:
      return;
  }
}

}  // namespace General
