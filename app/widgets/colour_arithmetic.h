// Colour values (0x00BBGGRR, red in the low byte) and OLE colours (a colour value, or a system
// colour written 0x800000nn), with the arithmetic the tab strip derives its shades by.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

using ColourValue = int32_t;

constexpr ColourValue SysColour(int index) {
  return static_cast<ColourValue>(0x80000000u | static_cast<uint32_t>(index));
}

// System-colour indices the widgets name.
namespace SystemColour {
constexpr ColourValue AppWorkspace = SysColour(0x0C), Window = SysColour(0x05),
                      WindowText = SysColour(0x08), Highlight = SysColour(0x0D),
                      ButtonFace = SysColour(0x0F), ButtonShadow = SysColour(0x10),
                      GrayText = SysColour(0x11), Highlight3D = SysColour(0x14),
                      DarkShadow3D = SysColour(0x15), Light3D = SysColour(0x16),
                      InfoBackground = SysColour(0x18);
}  // namespace SystemColour

// The desktop's colour for each system-colour index; the Qt layer fills it from the palette.
struct SystemColours {
  static constexpr int kCount = 31;
  std::array<ColourValue, kCount> values{};
};

constexpr ColourValue RGB(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

// A plain colour value as it is; a system colour through the table; anything else -1.
ColourValue TranslateColor(ColourValue ole, const SystemColours& colours);

// Channel 1 red, 2 green, 3 blue; 0 for another channel or a value outside 0..0xFFFFFF.
int16_t GetRGB(ColourValue colour, int channel);

// alpha/255 of the first colour and the rest of the second, both translated first.
ColourValue AlphaBlend(ColourValue first, ColourValue second, int alpha, const SystemColours& colours);
// amount/100 (amount below 100) or amount/1000 of the first colour; colours as given.
ColourValue LightenColor(ColourValue first, ColourValue second, int amount);
// Adds the amount to each channel (blue in proportion when asked), clamped to 0..255.
ColourValue ShiftColor(ColourValue ole, int amount, bool proportionalBlue, const SystemColours& colours);
// Adds fraction x 255 to each channel, clamped on the side the fraction moves to.
ColourValue ShiftColorEx(ColourValue colour, float fraction);

// A two-colour ramp over a width x height block: direction 0 left to right, 1 top to bottom, 2 and
// 3 diagonal; the second colour at the start, the first at the end; another direction paints
// black. Colours are cut to 24 bits, not translated. Empty when width or height is below 1.
class GradientRamp {
public:
  GradientRamp(int width, int height, ColourValue first, ColourValue second, int direction);
  bool empty() const { return colours_.empty(); }
  // The colour of column x of the row, both counted from the block's top-left corner.
  ColourValue at(int x, int row) const { return colours_[start_ + row * rowStep_ + x * xStep_]; }
  // Each row is one colour (a vertical ramp, or black): a painter fills a row at once.
  bool plainRows() const { return xStep_ == 0; }

private:
  std::vector<ColourValue> colours_;
  int start_ = 0, rowStep_ = 0, xStep_ = 0;
};
