/*
 * Turns a stored colour into a Qt one, through the palette or by unpacking its bytes.
 */
#include "windows_colour.h"

QColor WindowsColour(std::int32_t colour, const QPalette& palette) {
  // Signed, 0x80000005 would shift down to -128 and never match 0x80.
  const auto value = static_cast<std::uint32_t>(colour);
  if ((value >> 24) == 0x80) {
    switch (value & 0xFF) {
      case 5: return palette.color(QPalette::Base);         // window
      case 13: return palette.color(QPalette::Highlight);   // highlight
      case 15: return palette.color(QPalette::Button);      // button face
      default: return palette.color(QPalette::Text);        // 8, window text
    }
  }
  return RgbColour(colour);
}

QColor RgbColour(std::int32_t bgr) {
  const auto value = static_cast<std::uint32_t>(bgr);
  // 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
